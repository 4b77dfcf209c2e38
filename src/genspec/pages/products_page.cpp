// Page 2: the warranty, the rating of the set, the production tests and the engine equipment.

#include "genspec/pages/genset_pages.h"
#include "genspec/pages/genset_values.h"

namespace planka::genspec {

// Writes the page strictly from top to bottom, as PageWriter can only append. Three things depend
// on the input: the rating and model lines, the engine sentence, and the wording of items A to C.
// The items keep their letters whatever the wording.
void writeProductsPage(PageWriter& out, const GensetSpecificationInput& input) {
  out.emptyLines(2);
  out.lines({
      "    WARRANTY: The generator set shall be warranted for a period of one",
      "    year or 1,500 hours of operation, whichever comes first, from the date",
      "    of the site start-up. Optional two-year and five-year warranties shall",
      "    be available on request.",
  });
  out.emptyLines(3);
  out.lines({
      "    PRODUCTS",
      "    --------",
      "    The standby generator set(s) shall be rated continuous standby ",
      "    (defined as continuous for the duration of any power outage)",
  });
  // The sentence opened above stops without a full stop, so the first rating line has to read on
  // from the words in brackets.
  out.line(ratingLineOne(input));
  out.line(ratingLineTwo(input));
  out.line(modelLine(input));
  out.lines({
      "    Vibration isolators shall be installed between the engine-generator",
      "    and its welded steel base, or between the base and the floor.",
  });
  out.emptyLines(2);
  out.lines({
      "    Final Production Tests: Each generator set shall be tested under",
      "    varying loads with guards and exhaust system in place. Tests include:",
  });
  out.emptyLines(1);
  out.lines({"       1. Single-step load pickup.", ""});
  out.lines({"       2. Transient and steady-state governing.", ""});
  out.lines({"       3. Safety shutdown device testing.", ""});
  out.lines({"       4. Voltage regulation.", ""});
  out.lines({"       5. Rated Power.", ""});
  out.lines({"       6. Maximum Power.", ""});
  out.lines({
      "    The test shall be witnessed on request by the owner's representative,",
      "    or a certified test record shall be sent to the engineer before shipment.",
  });
  out.emptyLines(2);
  out.line(engineLineOne(input));
  out.line(engineLineTwo(input));
  // These words finish the sentence that the two engine lines begin, so the second of them has to
  // end where "be equipped" can follow.
  out.lines({"    be equipped with the following:", ""});
  // The short form takes one line less than the long one, and the footer then comes one line
  // higher.
  if (hasFuelTransferPump(input)) {
    out.lines({"    A. Engine-driven or electric fuel transfer pump, fuel filters ",
               "       and electric solenoid fuel shut-off valve."});
  } else {
    out.line("    A. Fuel filters and electric solenoid fuel shut-off valve.");
  }
  // Neither form of item A ends with a blank line, so the gap before item B is written here once
  // for both.
  out.emptyLines(1);
  if (hasGearDrivenGovernor(input)) {
    out.lines({"    B. Gear driven governor capable of regulating the no load to full",
               "       load frequency to a 5% maximum and capable of 0.66% Steady",
               "       State frequency regulation."});
  } else {
    out.lines({"    B. Isochronous governor capable of 0.5% Steady State frequency",
               "       regulation."});
  }
  out.emptyLines(1);
  // This stands between B and D and must bring its own letter and indentation, as nothing is added
  // here.
  out.lines({starterItem(input), ""});
  out.lines({"    D. 35-ampere minimum automatic battery charging alternator with",
             "       solid-state voltage regulation.", ""});
  out.lines({"    E. Positive displacement, full pressure lubrication oil pump,",
             "       cartridge oil filters, dipstick, and oil drain.", ""});
  out.lines({"    F. Dry-type replaceable air cleaner elements.", "", ""});
  // The form feed closes the page, so text written after this call would land on page 3.
  out.footer();
}

}  // namespace planka::genspec
