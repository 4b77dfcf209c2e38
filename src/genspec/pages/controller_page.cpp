// Page 4: the rest of the controller's functions and its indicating lights.

#include "genspec/pages/genset_pages.h"

namespace planka::genspec {

// Takes no input, so this page reads the same for every set. Its items start at 2 because
// writeGeneratorPage ends page 3 with item 1 of the same controller list; the two pages have to be
// renumbered together. 63 lines come before the footer: 2 empty, 37 of items, 6 and 7 of lamps, 6
// of closing text and 5 empty.
void writeControllerPage(PageWriter& out) {
  out.emptyLines(2);
  out.lines({
      "       2. Complete two-wire start/stop control, which shall operate on",
      "          the closure of a remote contact.",
      "",
      "       3. Speed sensing, and a second starter disengagement system that",
      "          works independently of the first, to keep the starter from",
      "          engaging a moving flywheel. The voltage of the battery charging",
      "          alternator shall not be acceptable as a means of speed sensing.",
      "",
      "       4. Restarting after a false start: the controller shall let the",
      "          engine come to a complete stop before the starter is engaged",
      "          again.",
      "",
      "       5. Cranking cycler with ten-second ON and OFF cranking periods.",
      "",
      "       6. Overcrank protection, which shall open the cranking circuit",
      "          after 60 seconds of cranking without a start.",
      "",
      "       7. Automatic shutdown of the engine on high coolant temperature,",
      "          low oil pressure or overspeed.",
      "",
      "       8. Cool-down timer, factory set at five minutes, which shall keep",
      "          the engine running without load after the load is transferred",
      "          back to the normal source.",
      "",
      "       9. Three-position (Automatic - OFF - TEST) selector switch. In the",
      "          Automatic position the generator set shall start on the",
      "          closure of the remote contact and stop when the contact opens",
      "          and the cool-down time has run out. In the OFF position the",
      "          generator set shall stop at once and shall not start, whatever",
      "          the remote contact does; the fault lamps shall be reset in",
      "          this position. In the TEST position the generator set shall",
      "          start and run without load for as long as the switch is held",
      "          there, so that the set can be checked without a power outage",
      "          of the building.",
      "",
      "      10. Indicating lights to signal:",
      "",
  });
  // These lamps carry no star. Their indent of 15 blanks puts them in the same column as the
  // starred lamps below, where 13 blanks and "* " also make 15.
  const std::string_view lamps[] = {
      "(Switch `OFF' (flashing red))",   "(Overcrank (red))", "(Emergency stop (red))",
      "(High engine temperature (red))", "(Overspeed (red))", "(Low oil pressure (red))",
  };
  for (const std::string_view lamp : lamps) out.line(std::string(15, ' ') + std::string(lamp));
  // The star printed before each of these refers to the NFPA-99 note under the list, so moving a
  // lamp from one table to the other changes what the document says is required.
  const std::string_view requiredLamps[] = {
      "(High battery voltage (red))",
      "(Low battery voltage (red))",
      "(Low fuel (red))",
      "(System ready (green))",
      "(Anticipatory high water temp. (yellow)) (liquid cooled models)",
      "(Anticipatory low oil pressure (yellow))",
      "(Low coolant temp. (red)) (liquid cooled models)",
  };
  for (const std::string_view lamp : requiredLamps) {
    out.line(std::string(13, ' ') + "* " + std::string(lamp));
  }
  // The note explains the stars above and has to stay on the same page as the lamps.
  out.lines({
      "",
      "         * Required to meet NFPA-99 Regulations.",
      "",
      "      11. Test button for indicating lights.",
      "",
      "      12. Alarm horn with silencer switch.",
  });
  // A fixed count is enough here, as no passage of this page is optional. A lamp or text line
  // added above takes one from these five if the footer is to stay in place.
  out.emptyLines(5);
  out.footer();
}

}  // namespace planka::genspec
