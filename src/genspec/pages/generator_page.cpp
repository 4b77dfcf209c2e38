// Page 3: the engine's fuel and cooling, the generator and its protection, the controller.
// Passages that a set does not get are made up by empty lines before the footer, so that the
// footer falls on the same line as long as the cooling is the same.

#include "genspec/pages/genset_pages.h"
#include "genspec/pages/genset_values.h"

namespace planka::genspec {

namespace {

// Writes the cooling paragraph of a liquid-cooled set; returns how many empty lines make up
// for a paragraph shorter than the longest one.
float writeCoolingParagraph(PageWriter& out, float coolingChoice) {
  // The choice is a float holding a small whole number, which compares exactly. Any value other
  // than 2 and 3, 0 and not-a-number included, falls through to the unit-mounted radiator at the
  // end.
  if (coolingChoice == 2) {
    out.lines({
        "    The engine shall be cooled by a remote-mounted radiator for outdoor",
        "    mounting, sized to the engine supplier's recommendation, complete with",
        "    an electric motor-driven fan, fan shroud, fan core guard, surge tank,",
        "    and filler with pressure cap. Where the distance between the engine",
        "    and the radiator exceeds the limit allowed by the engine manufacturer,",
        "    a coordinated heat exchanger or hot well tank and an auxiliary",
        "    circulating pump shall be supplied so that the engine is cooled as",
        "    the engine manufacturer requires.",
    });
    // This is the longest paragraph, with 8 lines, so nothing has to be made up.
    return 0;
  }
  if (coolingChoice == 3) {
    out.lines({
        "    The engine shall be cooled by a unit-mounted heat exchanger, with an",
        "    electric solenoid water shut-off valve and a thermostatically",
        "    controlled flow control valve.",
    });
    // 3 lines of text and 5 empty ones equal the 8 lines of the remote radiator. If the longest
    // paragraph changes length, both returns of 5 change with it.
    return 5;
  }
  out.lines({
      "    The engine shall be cooled by a unit-mounted radiator, blower fan,",
      "    water pump, thermostat and radiator duct flange, rated to cool the",
      "    engine with up to 0.5 inches of water static pressure on the fan.",
  });
  return 5;
}

}  // namespace

// Each optional passage either writes its lines or adds their number to filler, which is written
// out as empty lines at the end. A liquid-cooled set thus always has 61 lines before the footer,
// and an air-cooled one 62.
void writeGeneratorPage(PageWriter& out, const GensetSpecificationInput& input) {
  // Starts at 1 so that an empty line remains above the footer even when every passage is printed
  // in full. The largest value is 1 + 9 + 4 + 4 = 18, for an air-cooled set without the
  // short-circuit passages.
  float filler = 1;
  out.emptyLines(2);
  out.lines({
      "    Note: Engines that require glow plugs for starting are not acceptable",
      "    where the ten-second transfer requirement of NFPA-99 must be met.",
  });
  out.emptyLines(1);
  // The sentence runs on into fuelLine, which begins with "with", so nothing may be written
  // between the two lines.
  out.line("    The naturally aspirated or turbocharged engine shall be fueled");
  out.line(fuelLine(input));
  // An air-cooled set gets no cooling paragraph and its cooling choice is not looked at. The 9
  // lines added here are one more than the 8 a liquid-cooled set uses, which puts its footer one
  // line lower.
  if (isAirCooled(input)) {
    filler += 9;
  } else {
    // The call writes the paragraph and also returns the empty lines still owed for it.
    filler += writeCoolingParagraph(out, input.coolingChoice);
  }
  out.emptyLines(1);
  out.lines({
      "    GENERATOR:  The generator shall be a salient-pole, 12-lead",
      "    reconnectable, self-ventilated, drip-proof alternator with amortisseur",
      "    windings and a skewed stator. The insulation shall be Class F as",
      "    defined by the NEMA standard, vacuum impregnated with epoxy varnish",
      "    and fungus resistant per MIL E-4970A. The excitation shall be",
      "    brushless, with a solid-state voltage regulator that holds the",
      "    voltage within 2 % from no load to full load. The regulator shall be",
      "    protected against moisture and dust by a conformal coating. The",
      "    generator and its exciter shall be built as one assembly and shall",
      "    need no adjustment in service.",
  });
  out.emptyLines(1);
  out.lines({
      "    On the application of any load up to the rated load, the",
      "    instantaneous voltage dip shall not exceed 20 % and the voltage shall",
      "    recover to within 2 % of rated voltage in one second.",
  });
  out.emptyLines(1);
  // Decided once for both passages below, as they belong together: the breaker text refers to the
  // 10 seconds of short circuit support that the first passage asks for.
  const bool exception = isShortCircuitException(input);
  if (exception) {
    // Three lines of text and the empty line after them.
    filler += 4;
  } else {
    out.lines({
        "    The generator shall support at least 250 % of rated current for at",
        "    least 10 seconds under a 3 phase symmetrical short circuit, by its",
        "    inherent design or by an optional current boost system.",
    });
    // Part of the optional passage and counted in the 4 above. Without the passage, the empty line
    // written before the test already parts the paragraphs.
    out.emptyLines(1);
  }
  out.lines({
      "    The generator shall be protected by a resettable line-current-sensing",
      "    circuit breaker with an inverse time versus current response, which",
      "    shall not reset by itself, so that no voltage returns during service.",
  });
  if (exception) {
    // Four lines of text with no empty line, because the passage continues the breaker paragraph.
    filler += 4;
  } else {
    out.lines({
        "    The breaker shall protect the generator from damage by its own high",
        "    current, and shall not trip within the 10 seconds of short circuit",
        "    support, so that the fuses or breakers downstream of the generator",
        "    trip first and selectively clear the fault.",
    });
  }
  out.emptyLines(1);
  out.lines({
      "    The generator shall have a single maintenance-free bearing and shall",
      "    be coupled to the engine flywheel housing by a semiflexible coupling",
      "    for permanent alignment.",
  });
  out.emptyLines(2);
  out.lines({
      "    CONTROLLER:  A set-mounted controller shall face the right, the left",
      "    or the rear of the set and shall be vibration isolated. Its circuit",
      "    board shall be microprocessor based and conformal coated; relays shall",
      "    be used only in the circuits that carry high current.",
  });
  out.emptyLines(1);
  out.lines({
      "    The circuitry shall be of plug-in design for quick replacement, and a",
      "    plug-in test device shall allow the controller to be checked in the",
      "    field, both on the generator set and away from it, without running",
      "    the engine. The controller shall include:",
  });
  out.emptyLines(1);
  // Opens the list that writeControllerPage carries on with item 2.
  out.lines({"       1. Fused DC circuits.", ""});
  // For a "25XMKA", air cooled and on the exception list, this is 18 lines. A "27.5XKA" with the
  // heat exchanger is liquid cooled and gets 1 + 5 + 4 + 4 = 14.
  out.emptyLines(static_cast<int>(filler));
  out.footer();
}

}  // namespace planka::genspec
