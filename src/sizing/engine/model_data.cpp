#include "sizing/engine/model_data.h"

#include <stdexcept>

namespace planka::sizing {
namespace {

bool inside(int row, int col, int rows, int cols) {
  return row >= 0 && row < rows && col >= 0 && col < cols;
}

std::size_t columnMajorIndex(int row, int col, int rows) {
  return static_cast<std::size_t>(row) + static_cast<std::size_t>(rows) * col;
}

}  // namespace

const ModelTextRow& ModelText::row(int r) const {
  static const ModelTextRow empty{};
  if (r < 1 || r > ModelCount) return empty;
  return rows_[static_cast<std::size_t>(r)];
}

ModelTextRow& ModelText::mutableRow(int r) {
  if (r < 1 || r > ModelCount) throw std::out_of_range("model row outside 1 to 167");
  return rows_[static_cast<std::size_t>(r)];
}

float ModelTable::at(int row, int col) const {
  if (!inside(row, col, ModelTableRows, ModelTableColumns)) return 0.0f;
  return values_[columnMajorIndex(row, col, ModelTableRows)];
}

void ModelTable::set(int row, int col, float value) {
  if (!inside(row, col, ModelTableRows, ModelTableColumns)) {
    throw std::out_of_range("model table cell outside the table");
  }
  values_[columnMajorIndex(row, col, ModelTableRows)] = value;
}

float RunningKwTable::at(int row, int col) const {
  if (!inside(row, col, RunningKwRows, RunningKwColumns)) return 0.0f;
  return values_[columnMajorIndex(row, col, RunningKwRows)];
}

void RunningKwTable::set(int row, int col, float value) {
  if (!inside(row, col, RunningKwRows, RunningKwColumns)) {
    throw std::out_of_range("running kW cell outside the table");
  }
  values_[columnMajorIndex(row, col, RunningKwRows)] = value;
}

float ModelRow::kwByFuel(int fuel) const {
  if (fuel < 1 || fuel > FuelCount) return 0.0f;
  return table_.at(row_, column::KwByFuelFirst + fuel - 1);
}
float ModelRow::phases() const { return table_.at(row_, column::Phases); }
float ModelRow::altitudeDerateRate() const { return table_.at(row_, column::AltitudeDerateRate); }
float ModelRow::altitudeThresholdFt() const { return table_.at(row_, column::AltitudeThresholdFt); }
float ModelRow::temperatureDerateRate() const {
  return table_.at(row_, column::TemperatureDerateRate);
}
float ModelRow::temperatureThresholdF() const {
  return table_.at(row_, column::TemperatureThresholdF);
}
float ModelRow::startKvaAt35() const { return table_.at(row_, column::StartKvaAt35); }
float ModelRow::displacementCuIn() const { return table_.at(row_, column::DisplacementCuIn); }
float ModelRow::engineHp() const { return table_.at(row_, column::EngineHp); }
float ModelRow::starterVolts() const { return table_.at(row_, column::StarterVolts); }
float ModelRow::cylinders() const { return table_.at(row_, column::Cylinders); }

}  // namespace planka::sizing
