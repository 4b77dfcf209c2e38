/*
 * Turns the values of the chosen set into finished document lines and yes-or-no answers, which the
 * page functions use to pick passages. All of it is computed from the input on each call; nothing
 * is stored or changed. Several lines are only part of a sentence that the page functions complete
 * with fixed text, so wording has to be changed on both sides.
 */
#include "genspec/pages/genset_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "common/format/number_format.h"

namespace planka::genspec {

namespace {

// The values are positions in specText and follow the order listed at GensetSpecificationInput;
// they cannot be renumbered on their own.
enum SpecText {
  Voltage = 1,
  Phase = 2,
  Wires = 3,
  RatedKw = 4,
  SetModel = 5,
  Frame = 6,
  Displacement = 7,
  EngineHp = 8,
  StarterVolts = 9,
  Cylinders = 10,
};

// Choice n is entry n - 1, so choice 3 means 20 gallons. An entry inserted in the middle would
// shift the meaning of every later choice.
constexpr std::array<float, 16> kDayTankGallons = {8,   10,  20,  25,  50,  75,  100, 150,
                                                   200, 275, 350, 400, 450, 500, 550, 600};

// Compared as whole names, so a model with an added letter or a trailing blank does not match.
constexpr std::array<std::string_view, 4> kShortCircuitExceptions = {"20XMKA", "25XMKA", "25XMA",
                                                                     "27.5XKA"};

const std::string& text(const GensetSpecificationInput& input, SpecText which) {
  return input.specText[static_cast<std::size_t>(which)];
}

// The figures are written as whole numbers even if a caller passed them uncut.
float wholePart(float value) { return std::isfinite(value) ? std::trunc(value) : value; }

std::string_view fuelText(int fuel) {
  switch (fuel) {
    case 1:
      return "    with No. 2 diesel, ";
    case 2:
      return "    with gasoline, ";
    case 3:
      return "    with LP gas, ";
    case 4:
      return "    with Natural Gas, ";
    default:
      return "    with ";  // no fuel chosen: the line still reads as a sentence
  }
}

}  // namespace

// The reference points into the input and must not outlive it.
const std::string& setModelOf(const GensetSpecificationInput& input) {
  return text(input, SetModel);
}

bool isAirCooled(const GensetSpecificationInput& input) {
  const std::string& model = setModelOf(input);
  // The length is tested first, as a short or empty model has no fourth character; such a set
  // counts as liquid cooled. "25XMKA" has an M there, "100XKA" an X.
  return model.size() >= 4 && model[3] == 'M';
}

bool isShortCircuitException(const GensetSpecificationInput& input) {
  const std::string& model = setModelOf(input);
  return std::find(kShortCircuitExceptions.begin(), kShortCircuitExceptions.end(), model) !=
         kShortCircuitExceptions.end();
}

bool hasGearDrivenGovernor(const GensetSpecificationInput& input) {
  return input.governorChoice == 2;
}

bool hasFuelTransferPump(const GensetSpecificationInput& input) {
  return input.fuel == 1 || input.fuel == 2;
}

bool isDiesel(const GensetSpecificationInput& input) { return input.fuel == 1; }

float dayTankGallons(float dayTankChoice) {
  // The request only offers choices 1 to 16; anything else is held to the nearest end of the
  // table rather than read from outside it.
  const float choice = std::isfinite(dayTankChoice) ? std::round(dayTankChoice) : 1.0f;
  // The clamp has to come before the cast, since a negative float has no defined conversion to an
  // unsigned index. Choice 0 becomes 1 and gives 8 gallons, 20 becomes 16 and gives 600, and 2.6
  // was already rounded to 3.
  const float index = std::clamp(choice, 1.0f, static_cast<float>(kDayTankGallons.size()));
  return std::round(kDayTankGallons[static_cast<std::size_t>(index) - 1]);
}

std::string ratingLineOne(const GensetSpecificationInput& input) {
  // The power factor is passed on with its fraction, unlike the kVA and amperes of the second
  // line.
  return "    " + text(input, Voltage) + " volts,  " + text(input, Phase) + " phase,  " +
         text(input, Wires) + " wire,  " + freeNumber(input.specPowerFactor) + "powerfactor,  " +
         text(input, RatedKw) + " kw,";
}

std::string ratingLineTwo(const GensetSpecificationInput& input) {
  return "   " + freeNumber(wholePart(input.specKva)) + "kva, " +
         freeNumber(wholePart(input.specAmperes)) +
         "ampere at 500 feet altitude, 85 degrees Fahrenheit,";
}

std::string modelLine(const GensetSpecificationInput& input) {
  return "    as TARVEK MODEL " + text(input, SetModel) + " with a " + text(input, Frame) +
         " generator frame.";
}

std::string engineLineOne(const GensetSpecificationInput& input) {
  return "    ENGINE: The " + text(input, Displacement) +
         " cubic inch displacement engine shall deliver a";
}

std::string engineLineTwo(const GensetSpecificationInput& input) {
  return "    minimum of " + text(input, EngineHp) +
         " hp at a governed speed of 1800 rpm. The engine shall";
}

std::string starterItem(const GensetSpecificationInput& input) {
  return "    C. " + text(input, StarterVolts) +
         " volt positive engagement solenoid shift-starting motor.";
}

std::string fuelLine(const GensetSpecificationInput& input) {
  // For fuel 1, "6" cylinders and model "100XKA" this gives "with No. 2 diesel, 6 cylinders,
  // 4-cycle, and liquid cooled." after the indent. The cooling named here comes from the same test
  // that decides whether page 3 has a cooling paragraph.
  return std::string(fuelText(input.fuel)) + text(input, Cylinders) + " cylinders, 4-cycle, and " +
         (isAirCooled(input) ? "air cooled." : "liquid cooled.");
}

std::string dayTankItem(const GensetSpecificationInput& input) {
  // Choice 7 names a tank of 100 gallons. The line stops before "displacement pump", which
  // writeExecutionPage adds.
  return "       6. Fuel transfer tank (" + freeNumber(dayTankGallons(input.dayTankChoice)) +
         " gallon) with a motor driven positive";
}

}  // namespace planka::genspec
