#pragma once
// What the range's engines do beyond the model data: the fuel each set model burns at 25, 50, 75
// and 100 % of its rated kW, and the largest single load step it takes within frequency class G2
// (ISO 8528-5: a frequency dip of at most 10 %, recovered within 5 s). Both are read from open
// CSV files beside the model data (engine_data_files.h), one row per set model and fuel, so that
// a user can put a maker's figures in their place. A set model or fuel without a row has no data:
// its figures are shown as such, never as a zero.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace planka::sizing {

// The fuels as the configuration numbers them (1 diesel, 2 gasoline, 3 LP gas, 4 natural gas),
// by the job file's words: "diesel", "gasoline", "lp", "natural-gas"; "" outside 1 to 4.
std::string_view fuelWord(int fuel);
// The fuel numbered by a word, 0 for a word that is none of them.
int fuelOfWord(std::string_view word);
// Diesel and gasoline are kept in a tank and measured in gallons; LP and natural gas are burnt
// as vapour and measured in cubic feet.
bool isLiquidFuel(int fuel);

enum class FuelUnit { GallonsPerHour, CubicFeetPerHour };
// "gal/h" or "ft3/h".
std::string_view fuelUnitWord(FuelUnit unit);
// The unit a fuel's consumption is given in: gal/h for liquid fuels, ft3/h for gaseous ones.
FuelUnit fuelUnitOf(int fuel);

// The load points of a fuel rate row, in percent of the rated kW.
inline constexpr std::array<int, 4> FuelRateLoadPercents{25, 50, 75, 100};

struct FuelRate {
  std::string setModel;
  int fuel = 0;                       // 1 to 4
  std::array<float, 4> perHour{};     // at 25, 50, 75 and 100 % of the rated kW
  FuelUnit unit = FuelUnit::GallonsPerHour;
};

enum class Aspiration { Natural, Turbo, TurboAftercooled };
// "natural", "turbo", "turbo-aftercooled".
std::string_view aspirationWord(Aspiration aspiration);
std::optional<Aspiration> aspirationOfWord(std::string_view word);

struct LoadAcceptance {
  std::string setModel;
  int fuel = 0;
  Aspiration aspiration = Aspiration::Natural;
  float g2StepPercent = 0;  // the largest single load step, percent of the rated kW, above 0
};

// The rows of one file in the order written; at most one row per set model and fuel.
template <typename Row>
class EngineTable {
 public:
  // The row of a set model and fuel, nullptr when there is none (no data).
  const Row* find(std::string_view setModel, int fuel) const {
    for (const Row& row : rows_) {
      if (row.fuel == fuel && row.setModel == setModel) return &row;
    }
    return nullptr;
  }
  const std::vector<Row>& rows() const { return rows_; }
  void add(Row row) { rows_.push_back(std::move(row)); }
  void reserve(std::size_t rows) { rows_.reserve(rows); }

 private:
  std::vector<Row> rows_;
};

using FuelRateTable = EngineTable<FuelRate>;
using LoadAcceptanceTable = EngineTable<LoadAcceptance>;

// Both files of a data directory. A file that is not there leaves its table empty: every
// option then has no data of it.
struct EngineData {
  FuelRateTable fuelRates;
  LoadAcceptanceTable loadAcceptance;
};

}  // namespace planka::sizing
