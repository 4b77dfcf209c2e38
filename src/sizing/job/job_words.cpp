/*
 * Turns the choices of a job into words or numbers and back again. The enum choices go through
 * constant tables of value and word pairs, which the name, parse and list functions share by way
 * of the templates nameIn, valueNamed and namesIn. Volts and phases are found by position in their
 * own table, dips by arithmetic, and fuel words come from the engine data. A lookup that fails
 * gives nullopt or 0 rather than throwing, so the caller must test the result.
 */
#include "sizing/job/job_words.h"

#include <array>
#include <utility>

#include "sizing/engine/engine_data.h"

namespace planka::sizing {
namespace {

template <typename Value, std::size_t N>
using WordTable = std::array<std::pair<Value, std::string_view>, N>;

constexpr WordTable<StartingMethod, 7> kStartingMethods{{
    {StartingMethod::AcrossTheLine, "across-the-line"},
    {StartingMethod::Autotransformer, "autotransformer"},
    {StartingMethod::Reactor, "reactor"},
    {StartingMethod::WyeDelta, "wye-delta"},
    {StartingMethod::PartWinding, "part-winding"},
    {StartingMethod::SoftStarter, "soft-starter"},
    {StartingMethod::Vfd, "vfd"},
}};

constexpr WordTable<Rectifier, 3> kRectifiers{{
    {Rectifier::SixPulse, "6-pulse"},
    {Rectifier::SixPulseFiltered, "6-pulse-filtered"},
    {Rectifier::TwelvePulse, "12-pulse"},
}};

constexpr WordTable<LoadKind, 2> kLoadKinds{{
    {LoadKind::Motor, "motor"},
    {LoadKind::Ups, "ups"},
}};

// Choices 1 to 6 of the configuration screen's volts and phase list.
constexpr std::array<VoltsAndPhases, 6> kVoltsPhases{{
    {"120/240", 1},
    {"120/240", 3},
    {"120/208", 3},
    {"139/240", 3},
    {"277/480", 3},
    {"347/600", 3},
}};

// A value missing from the table gets the first entry's word, not an empty one, so a new
// enumerator needs its row here or it is written as another choice. The table must have at least
// one row.
template <typename Value, std::size_t N>
std::string_view nameIn(const WordTable<Value, N>& table, Value value) {
  for (const auto& [entry, name] : table) {
    if (entry == value) return name;
  }
  return table[0].second;
}

// The match is exact, case included: "vfd" is found, "VFD" gives nullopt.
template <typename Value, std::size_t N>
std::optional<Value> valueNamed(const WordTable<Value, N>& table, std::string_view name) {
  for (const auto& [entry, word] : table) {
    if (word == name) return entry;
  }
  return std::nullopt;
}

template <typename Value, std::size_t N>
std::string namesIn(const WordTable<Value, N>& table) {
  std::string names;
  for (const auto& entry : table) {
    if (!names.empty()) names += ", ";
    names += entry.second;
  }
  return names;
}

}  // namespace

std::string_view startingMethodName(StartingMethod method) {
  return nameIn(kStartingMethods, method);
}
std::optional<StartingMethod> startingMethodNamed(std::string_view name) {
  return valueNamed(kStartingMethods, name);
}
std::string startingMethodNames() { return namesIn(kStartingMethods); }

std::string_view rectifierName(Rectifier rectifier) { return nameIn(kRectifiers, rectifier); }
std::optional<Rectifier> rectifierNamed(std::string_view name) {
  return valueNamed(kRectifiers, name);
}
std::string rectifierNames() { return namesIn(kRectifiers); }

std::string_view loadKindName(LoadKind kind) { return nameIn(kLoadKinds, kind); }
std::optional<LoadKind> loadKindNamed(std::string_view name) {
  return valueNamed(kLoadKinds, name);
}
std::string loadKindNames() { return namesIn(kLoadKinds); }

std::optional<VoltsAndPhases> voltsPhaseOfChoice(int choice) {
  // Tested before the subtraction, since choice 0 would otherwise wrap to a huge index. Choice 4
  // reads index 3, 139/240 with 3 phases.
  if (choice < 1 || choice > static_cast<int>(kVoltsPhases.size())) return std::nullopt;
  return kVoltsPhases[static_cast<std::size_t>(choice - 1)];
}

// Both parts must match one row: "120/240" with 3 phases gives 2, "120/208" with 1 phase gives 0.
int voltsPhaseChoiceOf(std::string_view volts, int phases) {
  for (std::size_t i = 0; i < kVoltsPhases.size(); ++i) {
    if (kVoltsPhases[i].volts == volts && kVoltsPhases[i].phases == phases) {
      return static_cast<int>(i + 1);
    }
  }
  return 0;
}

bool isVoltsOffered(std::string_view volts) {
  for (const VoltsAndPhases& offered : kVoltsPhases) {
    if (offered.volts == volts) return true;
  }
  return false;
}

std::string voltsOffered() {
  // Written out by hand, so a change to kVoltsPhases must be made here too.
  return "120/240 with 1 or 3 phases; 120/208, 139/240, 277/480 or 347/600 with 3";
}

int dipPercentOfChoice(int choice) { return 5 * (choice + 1); }

int dipChoiceOfPercent(double percent) {
  for (int choice = 1; choice <= 6; ++choice) {
    // An exact comparison without rounding: 20 gives choice 3, while 22.5 gives 0.
    if (percent == dipPercentOfChoice(choice)) return choice;
  }
  return 0;
}

std::string fuelNames() {
  std::string names;
  // Fuels are numbered from 1 without a gap, as the first empty word ends the list.
  for (int fuel = 1; !fuelWord(fuel).empty(); ++fuel) {
    if (!names.empty()) names += ", ";
    names += fuelWord(fuel);
  }
  return names;
}

}  // namespace planka::sizing
