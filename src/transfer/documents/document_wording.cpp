/*
 * Holds the fixed text of the specification as compile-time tables of finished lines and hands
 * each table out as a span. The document builder passes the lines to DocumentPager, which adds the
 * line ends, so no string here carries one. Nothing wraps or measures the text: indents and line
 * breaks are printed as typed. The length of a page table is part of the page layout, because the
 * builder sets its line counter to a fixed value after writing one; the assertions below hold
 * these lengths.
 */
#include "transfer/documents/document_wording.h"

#include <array>

namespace planka::transfer::wording {

namespace {

constexpr auto kPageOne = std::to_array<std::string_view>({
    "    GENERAL",
    "    -------",
    "    It is the intent of this specification to secure an automatic transfer",
    "    switch that has been prototype tested, factory tested, production tested",
    "    and tested again at the site, that is of the current commercial design",
    "    of its manufacturer, and that comes with all of the accessories required",
    "    for a complete installation as shown on the plans.  The automatic",
    "    transfer switch shall conform to the applicable requirements of NEMA",
    "    Standard ICS 2-447 and of UL-1008, and it shall be listed by Underwriters",
    "    Laboratories, Inc. as follows:",
    "",
    "        For use in emergency systems in accordance with Articles 517 and 700",
    "        of the National Electric Code.",
    "",
    "        Rated in amperes for total system transfer, including the control of",
    "        motors, electric discharge lamps, electric heating and tungsten-",
    "        filament lamp load.  Switches rated above 400 amperes shall be",
    "        suitable for 30 percent tungsten-filament lamp load or for 400",
    "        amperes of such load, whichever is higher.",
    "",
    "    SUBMITTAL: The submittal shall include specification sheets that show",
    "    all standard and optional accessories to be supplied, schematic wiring",
    "    diagrams, dimension drawings, and interconnection wiring diagrams that",
    "    identify by terminal number each required connection between the",
    "    generator set, the automatic transfer switch and the remote annunciator",
    "    panel.",
    "",
    "    TESTING: Certified laboratory test data on an automatic transfer switch",
    "    of the same design and rating shall be furnished to confirm the",
    "    following switching abilities:",
    "",
    "        Overload and endurance tests in accordance with Tables 21.2 and 23.2",
    "        of UL-1008.",
    "",
    "        Temperature rise tests made after the overload and endurance tests,",
    "        to confirm that the temperature of the contacts, the coils and the",
    "        other current-carrying parts stays within the limits of the",
    "        standard.",
    "",
    "        No welding of contacts, and the switch shall remain operable to the",
    "        alternate source after the withstand current tests.",
    "",
    "        Dielectric tests at 1960 volts rms, made after the withstand current",
    "        test.",
    "",
    "    All production units should be subjected to the following factory tests:",
    "",
    "        A complete functional test of the automatic transfer switch at the",
    "        factory, checking each of its components, the sequence of operation,",
    "        the transfer time, and the voltage, frequency and time delay",
    "        settings, so that the switch is shipped ready to be put into",
    "        service.",
    "",
    "        A dielectric strength test in accordance with NEMA Standard",
    "        ICS 1-109.05.",
});
static_assert(kPageOne.size() == 55);

// Line 19 ends after "withstand the " and the sentence goes on at line 20: no single withstand
// current fits a specification of several switches, so none is printed there.
constexpr auto kPageTwo = std::to_array<std::string_view>({
    "    The control panel shall meet the voltage surge withstand test of IEEE",
    "    Standard 472-1974 (ANSI C37.90a-1974), and the switch shall pass the",
    "    impulse withstand voltage test in accordance with NEMA Standard",
    "    ICS 1-109.",
    "",
    "",
    "    WARRANTY: The automatic transfer switch shall be warranted for one year",
    "    from the date of installation.  Two-year and five-year warranties shall",
    "    be available on request.",
    "",
    "",
    "",
    "    PRODUCT",
    "    -------",
    "",
    "    The automatic transfer switch shall be rated to withstand the ",
    "    rms symmetrical short circuit current available at the terminals of the",
    "    switch, with the type of over current protection, the voltage and the",
    "    X/R ratio shown on the plans.",
    "",
    "    The automatic transfer switch shall consist of a power transfer module",
    "    and a control module.  The switch shall be mechanically held and",
    "    electrically operated by a single-solenoid mechanism, energized from the",
    "    source to which the load is to be transferred.  The switch shall be",
    "    rated for continuous duty and shall be of the double-throw type,",
    "    mechanically interlocked so that it can rest in only one of two",
    "    positions.  The switch shall be suitable for use with an engine",
    "    generator, a turbine generator or a utility source, in any combination",
    "    of these sources, as the normal and the emergency supply of the",
    "    system.",
    "",
    "    The control module shall have a protective cover and shall be mounted",
    "    separately from the power transfer module, for ease of maintenance.  It",
    "    shall use solid-state circuit boards of the plug-in type, keyed so that",
    "    a board cannot be put into the wrong socket, and industrial control-",
    "    grade plug-in relays fitted with dust covers and locking clips.  The",
    "    control module shall provide the items that follow, each as described",
    "    below:",
    "",
    "        Voltage sensing of the normal source: single phase sensing across",
    "        the live lines, and three phase sensing line to line on each phase,",
    "        with a close differential between pickup and dropout.  The pickup",
    "        shall be adjustable from 72 percent to 100 percent of nominal",
    "        voltage and the dropout from 72 percent to 98 percent of the pickup",
    "        setting.  The switch shall transfer to the emergency source when the",
    "        normal voltage falls to 85 percent of nominal, and it shall transfer",
    "        back when the normal voltage is restored to 95 percent of",
    "        nominal.",
    "",
    "        Terminal lugs for the neutral conductor, and a test switch that",
    "        simulates a failure of the normal source to test the operation of",
    "        the switch.",
    "",
    "        A wiring harness between the switch and the control panel, with a",
    "        built-in disconnect plug.",
});
// Page 2 is closed like page 1, with the counter set to 59 whatever the table holds. A paragraph
// that grows by a line has to be paid for elsewhere on the page, for example with one of the empty
// lines around the warranty paragraph.
static_assert(kPageTwo.size() == 55);

constexpr auto kPageThreeHead = std::to_array<std::string_view>({
    "        The movable parts shall remain in positive mechanical contact with",
    "        the main contacts during the transfer operation, without the use of",
    "        separate mechanical interlocks.",
    "        The automatic operation of the switch shall need no power other than",
    "        the line-to-line voltage of the source to which the switch is",
    "        transferring the load.",
    "",
    "",
    "    SWITCH(ES)",
    "    ----------",
});
static_assert(kPageThreeHead.size() == 10);

// Written through writeCountedLine, unlike the page tables, since its place depends on how many
// switches and accessories come before it. A page may therefore end between two of these lines.
constexpr auto kInstallation = std::to_array<std::string_view>({
    "    The automatic transfer switch shall be installed as shown on the plans,",
    "    in accordance with the recommendations of its manufacturer and with all",
    "    applicable codes.",
});
static_assert(kInstallation.size() == 3);

// writeExecution prints all but the last string with writeCountedLine and the last one by itself,
// just before it closes the final page. It calls back() for that, so the table must have at least
// one line.
constexpr auto kSiteTests = std::to_array<std::string_view>({
    "    Site Tests: An installation check and a building load test shall be",
    "    made by the manufacturer's local representative.  The engineer, the",
    "    operators and the maintenance staff of the building shall be notified",
    "    of the date of the test.  The test shall include an automatic start-up",
    "    of the generator set by a simulated power outage, the transfer of the",
    "    load and the automatic shutdown of the set.  All timers shall be set",
    "    for the coordination of the system before the test is made, and the",
    "    results shall be recorded.",
});
static_assert(kSiteTests.size() == 8);

}  // namespace

// The spans point into constexpr arrays of string literals, so they stay valid for the whole run
// and a caller may keep them.
std::span<const std::string_view> pageOneBody() { return kPageOne; }
std::span<const std::string_view> pageTwoBody() { return kPageTwo; }
std::span<const std::string_view> pageThreeHead() { return kPageThreeHead; }
std::span<const std::string_view> installation() { return kInstallation; }
std::span<const std::string_view> siteTests() { return kSiteTests; }

}  // namespace planka::transfer::wording
