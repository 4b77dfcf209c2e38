// Page 1: the general requirements, the submittals and the prototype tests.

#include "genspec/pages/genset_pages.h"

namespace planka::genspec {

// Needs no values of the set. 62 lines come before the footer: 1 + 14 + 2 + 6 + 2 + 9 + 1, then 24
// for items 1 to 10, 1 for item 11 and 2 empty. PageWriter neither wraps nor counts lines, so a
// line added to the text moves the footer down unless an empty one is given up for it.
void writeGeneralPage(PageWriter& out) {
  out.emptyLines(1);
  out.lines({
      "    GENERAL",
      "    -------",
      "    It is the intent of this specification to secure an emergency generator",
      "    system that has been prototype tested, factory built, production tested",
      "    and site tested, of current commercial design, together with all of the",
      "    accessories necessary for a complete installation as shown on the plans",
      "    and drawings and as specified herein. The equipment shall comply with",
      "    the National Electric Code and with all applicable local codes and",
      "    regulations. All equipment shall be new and of current manufacture. It",
      "    shall be supplied by a national firm that manufactures the generator,",
      "    the controls and the transfer switch, and that assembles the generator",
      "    sets as a matched unit, so that there is one source of responsibility",
      "    for warranty, parts and service through a local representative with",
      "    factory-trained servicemen.",
  });
  // Two empty lines part the sections of this page, while one parts the items of the test list.
  out.emptyLines(2);
  out.lines({
      "    SUBMITTAL: Submittals shall include specification sheets showing all",
      "    standard and optional accessories to be supplied, schematic wiring",
      "    diagrams, dimension drawings and interconnection diagrams. The",
      "    interconnection diagrams shall identify by terminal number each",
      "    interconnection between the generator set, the transfer switch and the",
      "    remote annunciator panel.",
  });
  out.emptyLines(2);
  // The paragraph ends in "following:" and leads into the numbered tests, so the list has to come
  // directly after it.
  out.lines({
      "    TESTING: To ensure that the equipment has been designed and built to",
      "    the highest reliability and quality standards, the manufacturer shall",
      "    be responsible for design prototype tests. These tests shall be made on",
      "    prototypes and preproduction models of the same design as the equipment",
      "    specified, and not on the equipment to be delivered, because the tests",
      "    may subject parts of the equipment to stresses beyond those of normal",
      "    operation. Upon request, the manufacturer shall make available the",
      "    certified test records of the prototype tests, which shall include the",
      "    following:",
  });
  out.emptyLines(1);
  // Items 1 to 10 each bring their own empty line as a last entry, so an item can be added or
  // dropped together with its spacing.
  out.lines({"       1. Maximum power (kw).", ""});
  out.lines({"       2. Maximum starting (kva) at 30% instantaneous voltage dip.", ""});
  // Long items are broken by hand. The second line is indented by 10 blanks to stand under the
  // text, after 7 blanks and "3. ".
  out.lines({"       3. Alternator temperature rise by embedded thermocouple and by",
             "          resistance method per NEMA MG1-22.40 and 16.40.", ""});
  out.lines({"       4. Governor speed regulation under steady-state and transient",
             "          conditions.", ""});
  out.lines({"       5. Voltage regulation and generator transient response.", ""});
  out.lines({"       6. Fuel consumption at no load, 1/4, 1/2, 3/4, and full load.", ""});
  out.lines({"       7. Harmonic analysis, voltage waveform deviation and telephone",
             "          influence factor.", ""});
  out.lines({"       8. Three-phase line-to-line short circuit test.", ""});
  out.lines({"       9. Alternator cooling air flow", ""});
  // From 10 on the number is one digit wider, so the indent drops from 7 blanks to 6 and the text
  // still starts in the same column.
  out.lines({"      10. Torsional analysis testing to verify that the generator set is",
             "          free of harmful torsional stresses.", ""});
  // The last item has no empty entry of its own; the gap before the footer comes from the call
  // below.
  out.line("      11. Endurance testing.");
  out.emptyLines(2);
  out.footer();
}

}  // namespace planka::genspec
