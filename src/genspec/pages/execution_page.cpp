// Page 6: the last accessories shipped loose, then the installation and the site tests.
// The day tank item is for diesel sets only; without it the empty lines before the footer
// make up for its lines.

#include "genspec/pages/genset_pages.h"
#include "genspec/pages/genset_values.h"

namespace planka::genspec {

// Both forms of the page have 62 lines before the footer. A diesel set gets 2 + 2 + 4 + 2 + 33 +
// 19, the 4 being the day tank item; any other set gets 2 + 2 + 2 + 33 + 23.
void writeExecutionPage(PageWriter& out, const GensetSpecificationInput& input) {
  // The empty lines needed when the day tank item is printed. Only small whole numbers are held
  // here, so the cast to int at the end loses nothing.
  float filler = 19;
  out.emptyLines(2);
  out.lines({"       5. Two flexible fuel lines.", ""});
  // The day tank choice is read only inside this branch, so it has no effect for other fuels, nor
  // when no fuel was chosen (0).
  if (isDiesel(input)) {
    // Gives only the first line of item 6, which breaks off after "positive"; the fixed text below
    // finishes the sentence, so the two must be changed together.
    out.line(dayTankItem(input));
    out.lines({
        "          displacement pump, with a float switch that runs the pump and",
        "          a sight glass or level gauge on the tank.",
        "",
    });
  } else {
    // Stands for the four lines of the item: one from dayTankItem, two of text and the empty one.
    filler += 4;
  }
  out.emptyLines(2);
  out.lines({
      "    EXECUTION:",
      "    ----------",
      "    The generator set shall be installed as shown on the plans, according",
      "    to the manufacturer's recommendations and to all applicable codes.",
      "",
      "",
      "    Site Tests: The manufacturer's local representative shall check the",
      "    installation, start the generator set up and test it with the load of",
      "    the building. The engineer, the operators and the maintenance staff",
      "    shall be told the date and time of the tests so that they may witness the",
      "    site test. The tests shall include:",
      "",
      "       1. Checking that the fuel, the lubricating oil and the antifreeze",
      "          (liquid cooled models) conform to the recommendations of the",
      "          manufacturer.",
      "",
      "       2. Trying the accessories that work while the generator set stands",
      "          by, such as the block heater and the battery charger, before",
      "          the engine is cranked, so that each is known to work when the",
      "          set is called on.",
      "",
      "       3. Starting the set up in the test mode and checking for exhaust",
      "          leaks, the path of the exhaust, the flow of cooling air, the",
      "          movement and vibration of the set, the line-to-line voltage and",
      "          the phase rotation.",
      "",
      "       4. Automatic start-up by a simulated power outage, with the load",
      "          transferred to the generator set and back, and automatic",
      "          shutdown. The timers shall be adjusted before the test. The",
      "          engine and generator values (oil pressure, coolant temperature,",
      "          voltage, frequency and amperes) shall be monitored throughout",
      "          the test and recorded, and the record handed to the owner at",
      "          the end of the test.",
  });
  // Comes to 19 for diesel and 23 otherwise.
  out.emptyLines(static_cast<int>(filler));
  out.footer();
}

}  // namespace planka::genspec
