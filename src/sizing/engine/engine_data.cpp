/*
 * Translates the numbers and enumerators for fuels and aspirations to the words of the data files
 * and back. Both directions search or index the same word array, so a word written out reads back
 * as the same value.
 */
#include "sizing/engine/engine_data.h"

namespace planka::sizing {
namespace {

constexpr std::array<std::string_view, 4> FuelWords{"diesel", "gasoline", "lp", "natural-gas"};
// In the order of the Aspiration enumerators, whose values are the indexes: TurboAftercooled is 2
// and gives "turbo-aftercooled". Reordering only one of the two would silently change meanings.
constexpr std::array<std::string_view, 3> AspirationWords{"natural", "turbo",
                                                          "turbo-aftercooled"};

}  // namespace

std::string_view fuelWord(int fuel) {
  if (fuel < 1 || fuel > static_cast<int>(FuelWords.size())) return {};
  return FuelWords[static_cast<std::size_t>(fuel - 1)];
}

int fuelOfWord(std::string_view word) {
  for (std::size_t k = 0; k < FuelWords.size(); ++k) {
    if (FuelWords[k] == word) return static_cast<int>(k) + 1;
  }
  return 0;
}

bool isLiquidFuel(int fuel) { return fuel == 1 || fuel == 2; }

std::string_view fuelUnitWord(FuelUnit unit) {
  return unit == FuelUnit::GallonsPerHour ? "gal/h" : "ft3/h";
}

FuelUnit fuelUnitOf(int fuel) {
  return isLiquidFuel(fuel) ? FuelUnit::GallonsPerHour : FuelUnit::CubicFeetPerHour;
}

std::string_view aspirationWord(Aspiration aspiration) {
  return AspirationWords[static_cast<std::size_t>(aspiration)];
}

std::optional<Aspiration> aspirationOfWord(std::string_view word) {
  for (std::size_t k = 0; k < AspirationWords.size(); ++k) {
    if (AspirationWords[k] == word) return static_cast<Aspiration>(k);
  }
  return std::nullopt;
}

}  // namespace planka::sizing
