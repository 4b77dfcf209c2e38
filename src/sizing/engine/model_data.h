#pragma once
// The generator model data as the sizing program holds it: the texts of each model, its numbers,
// and the running kW of a motor by horsepower. Tables are indexed from 1 for models (row 0 is
// allocated and never read) and from 0 for the running kW rows. Every accessor takes any index:
// an index outside the table reads as an empty text or 0, so a value from a file can never
// reach outside a table.
//
// The readers are defined here, in the header, because the option search asks them for a figure
// of every model it passes: inline, the index checks fold into the search's own loop bounds.

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "sizing/engine/engine_data.h"

namespace planka::sizing {

inline constexpr int ModelCount = 167;
inline constexpr int ModelTableRows = ModelCount + 1;  // rows 0 to 167
inline constexpr int ModelTableColumns = 15;           // columns 0 to 14
inline constexpr int RunningKwRows = 100;              // rows 0 to 99
inline constexpr int RunningKwColumns = 3;             // columns 0 to 2
inline constexpr int FuelCount = 4;  // 1 diesel, 2 gasoline, 3 LP gas, 4 natural gas

struct ModelTextRow {
  std::string frame;
  std::string setModel;
  std::string voltage;
};

class ModelText {
 public:
  // Row r (1 to 167); any other r gives an empty row.
  const ModelTextRow& row(int r) const {
    static const ModelTextRow empty{};
    if (r < 1 || r > ModelCount) return empty;
    return rows_[static_cast<std::size_t>(r)];
  }
  ModelTextRow& mutableRow(int r);  // 1 to 167 only; std::out_of_range otherwise

 private:
  std::array<ModelTextRow, ModelTableRows> rows_{};
};

// Column numbers of ModelTable.
namespace column {
inline constexpr int KwByFuelFirst = 1;  // columns 1 to 4, one per fuel
inline constexpr int Phases = 5;
inline constexpr int AltitudeDerateRate = 6;
inline constexpr int AltitudeThresholdFt = 7;
inline constexpr int TemperatureDerateRate = 8;
inline constexpr int TemperatureThresholdF = 9;
inline constexpr int StartKvaAt35 = 10;
inline constexpr int DisplacementCuIn = 11;
inline constexpr int EngineHp = 12;
inline constexpr int StarterVolts = 13;
inline constexpr int Cylinders = 14;
}  // namespace column

namespace detail {

inline bool insideTable(int row, int col, int rows, int cols) {
  return row >= 0 && row < rows && col >= 0 && col < cols;
}

inline std::size_t columnMajorIndex(int row, int col, int rows) {
  return static_cast<std::size_t>(row) + static_cast<std::size_t>(rows) * col;
}

}  // namespace detail

class ModelTable;

// The numbers of one model, by name.
class ModelRow {
 public:
  ModelRow(const ModelTable& table, int row) : table_(table), row_(row) {}
  // Standby kW with fuel f (1 to 4); 0 for a fuel outside 1 to 4.
  float kwByFuel(int fuel) const;
  float phases() const;
  float altitudeDerateRate() const;
  float altitudeThresholdFt() const;
  float temperatureDerateRate() const;
  float temperatureThresholdF() const;
  float startKvaAt35() const;
  float displacementCuIn() const;
  float engineHp() const;
  float starterVolts() const;
  float cylinders() const;

 private:
  const ModelTable& table_;
  int row_;
};

// 168 rows by 15 columns, stored column after column as the image lays them out.
class ModelTable {
 public:
  static constexpr std::size_t ValueCount = std::size_t{ModelTableRows} * ModelTableColumns;

  float at(int row, int col) const {
    if (!detail::insideTable(row, col, ModelTableRows, ModelTableColumns)) return 0.0f;
    return values_[detail::columnMajorIndex(row, col, ModelTableRows)];
  }
  void set(int row, int col, float value);  // std::out_of_range outside the table
  ModelRow row(int r) const { return ModelRow(*this, r); }
  // The standby kW with fuel f (1 to 4) of rows 0 to 167, in row order, as the search goes down
  // them; empty for a fuel outside 1 to 4.
  std::span<const float> kwColumn(int fuel) const {
    if (fuel < 1 || fuel > FuelCount) return {};
    const std::size_t first = std::size_t{ModelTableRows} * (column::KwByFuelFirst + fuel - 1);
    return std::span<const float>(values_).subspan(first, ModelTableRows);
  }

  std::array<float, ValueCount>& values() { return values_; }
  const std::array<float, ValueCount>& values() const { return values_; }

 private:
  std::array<float, ValueCount> values_{};
};

// 100 rows (0 to 99) of horsepower and running kW per motor, stored column after column.
class RunningKwTable {
 public:
  static constexpr std::size_t ValueCount = std::size_t{RunningKwRows} * RunningKwColumns;

  float hp(int row) const { return at(row, 1); }
  float kwPerMotor(int row) const { return at(row, 2); }
  float at(int row, int col) const {
    if (!detail::insideTable(row, col, RunningKwRows, RunningKwColumns)) return 0.0f;
    return values_[detail::columnMajorIndex(row, col, RunningKwRows)];
  }
  void set(int row, int col, float value);  // std::out_of_range outside the table

  std::array<float, ValueCount>& values() { return values_; }
  const std::array<float, ValueCount>& values() const { return values_; }

 private:
  std::array<float, ValueCount> values_{};
};

inline float ModelRow::kwByFuel(int fuel) const {
  if (fuel < 1 || fuel > FuelCount) return 0.0f;
  return table_.at(row_, column::KwByFuelFirst + fuel - 1);
}
inline float ModelRow::phases() const { return table_.at(row_, column::Phases); }
inline float ModelRow::altitudeDerateRate() const {
  return table_.at(row_, column::AltitudeDerateRate);
}
inline float ModelRow::altitudeThresholdFt() const {
  return table_.at(row_, column::AltitudeThresholdFt);
}
inline float ModelRow::temperatureDerateRate() const {
  return table_.at(row_, column::TemperatureDerateRate);
}
inline float ModelRow::temperatureThresholdF() const {
  return table_.at(row_, column::TemperatureThresholdF);
}
inline float ModelRow::startKvaAt35() const { return table_.at(row_, column::StartKvaAt35); }
inline float ModelRow::displacementCuIn() const {
  return table_.at(row_, column::DisplacementCuIn);
}
inline float ModelRow::engineHp() const { return table_.at(row_, column::EngineHp); }
inline float ModelRow::starterVolts() const { return table_.at(row_, column::StarterVolts); }
inline float ModelRow::cylinders() const { return table_.at(row_, column::Cylinders); }

// The three model data tables together, as the sizing program loads them at start-up, and the
// engine data of the range (fuel rates, load acceptance), which only the command line reads:
// the screens leave it empty.
struct ModelData {
  ModelText text;
  ModelTable table;
  RunningKwTable runningKw;
  EngineData engine;
};

}  // namespace planka::sizing
