/*
 * Turns the fuel and load step figures of one sized option into upper-case text lines in a set
 * order: fuel, tank, class fuel, step pick-ups, verdict. The tank and class lines appear only when
 * the job gives those sizes. An optional figure that is empty becomes words in place of a number.
 * fixedText rounds the computed figures, while the job's own sizes go out in their shortest form.
 */
#include "cli/formats/engine_figure_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "cli/formats/figure_text.h"

namespace planka::cli {
namespace {

// Upper case as the rest of the text: "GAL/H", "FT3/H".
std::string unitText(sizing::FuelUnit unit) {
  return unit == sizing::FuelUnit::GallonsPerHour ? "GAL/H" : "FT3/H";
}

// "NATURAL", "TURBO", "TURBO-AFTERCOOLED".
std::string aspirationText(sizing::Aspiration aspiration) {
  std::string text(sizing::aspirationWord(aspiration));
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Only the step pick-up row is wrapped to this width, since it grows with the number of steps.
constexpr std::size_t Width = 80 - 6;  // the option's lines are indented by six

}  // namespace

// At two decimals 9.666 scales to 966.6, rounds to 967 and splits into 967 / 100 = 9 and 967 % 100
// = 67, giving "9.67". A value that is not finite gives a bare "0", whatever the decimals.
std::string fixedText(float value, int decimals) {
  if (!std::isfinite(value)) return "0";
  // A float times 10, 100 or 1000 is exact in double, so rounding that product to a whole
  // number, ties to even, is the rounding printf makes of the value itself, without its cost.
  static constexpr double Scale[] = {1, 10, 100, 1000};
  // Scale has four entries, so only 0 to 3 decimals may index it; the 1e9 bound keeps the product
  // within 1e12, well inside long long.
  if (decimals >= 0 && decimals <= 3 && std::fabs(value) < 1e9f) {
    const double scaled = std::nearbyint(static_cast<double>(value) * Scale[decimals]);
    const auto whole = static_cast<long long>(std::fabs(scaled));
    const long long unit = static_cast<long long>(Scale[decimals]);
    std::string text = scaled < 0 ? "-" : "";
    text += std::to_string(whole / unit);
    if (decimals > 0) {
      const std::string fraction = std::to_string(whole % unit);
      text += '.';
      // The remainder carries no leading zeros: 5.07 leaves 507 % 100 = 7, so one zero is put in
      // front, or the text would read "5.7".
      text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
      text += fraction;
    }
    return text;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
  return buffer;
}

std::vector<std::string> engineFigureLines(const sizing::OptionFigures& figures,
                                           const sizing::Job& job) {
  std::vector<std::string> lines;
  const sizing::FuelFigures& fuel = figures.fuel;
  const std::string load = fixedText(fuel.loadFraction * 100, 0) + " % OF RATED KW";
  if (!fuel.perHour) {
    lines.push_back("FUEL AT " + load + ": NO DATA");
  } else {
    lines.push_back("FUEL AT " + load + ": " + fixedText(*fuel.perHour, 2) + " " +
                    unitText(fuel.unit) +
                    (fuel.lightLoad ? " (25 % RATE, THE LEAST A SET BURNS)" : ""));
  }
  // Tested before the optional figures below, so that a gaseous fuel gets its own reason and not
  // "NO DATA".
  const bool liquid = sizing::isLiquidFuel(job.configuration.fuel);
  if (job.extras.tankGallons) {
    const std::string tank = "TANK " + shortestText(static_cast<float>(*job.extras.tankGallons)) +
                             " GAL: ";
    if (!liquid) {
      lines.push_back(tank + "NO RUN TIME, A GASEOUS FUEL");
    } else if (!fuel.runHours) {
      lines.push_back(tank + "NO DATA");
    } else {
      lines.push_back(tank + fixedText(*fuel.runHours, 1) + " H AT THIS LOAD");
    }
  }
  if (job.extras.classHours) {
    const std::string nfpa = "NFPA 110 CLASS " +
                             shortestText(static_cast<float>(*job.extras.classHours)) + ": ";
    if (!liquid) {
      lines.push_back(nfpa + "NO TANK FUEL, A GASEOUS FUEL");
    } else if (!fuel.classFuelGallons) {
      lines.push_back(nfpa + "NO DATA");
    } else {
      lines.push_back(nfpa + fixedText(*fuel.classFuelGallons, 1) +
                      " GAL (133 % OF THE CLASS HOURS AT FULL LOAD)");
    }
  }

  const sizing::StepAcceptance& steps = figures.steps;
  std::string row = "STEP PICK-UP, % OF RATED KW:";
  for (float percent : steps.pickupPercent) {
    const std::string figure = " " + fixedText(percent, 1);
    // Measured before the figure is added, so a row stays within 74 characters. The heading takes
    // 28 and a figure such as " 51.7" takes 5, so nine fit (73) and the tenth opens a new row.
    if (row.size() + figure.size() > Width) {
      lines.push_back(row);
      row = "  ";
    }
    row += figure;
  }
  // The loop leaves its last row unwritten; with no steps this is the heading alone.
  lines.push_back(row);
  std::string verdict = "LARGEST " + fixedText(steps.largestPickupPercent, 1) + " %, G2 ";
  if (!steps.acceptance) {
    verdict += "ACCEPTANCE: NO DATA";
  } else {
    verdict += "ACCEPTANCE " + shortestText(steps.acceptance->g2StepPercent) + " % (" +
               aspirationText(steps.acceptance->aspiration) + "): " +
               (steps.allWithin() ? "WITHIN" : "BEYOND");
  }
  lines.push_back(verdict);
  return lines;
}

}  // namespace planka::cli
