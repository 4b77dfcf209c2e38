/*
 * Checked write access to the model tables: a bad index throws here, while the readers in the
 * header answer it with an empty text or 0.
 */
#include "sizing/engine/model_data.h"

#include <stdexcept>

namespace planka::sizing {

ModelTextRow& ModelText::mutableRow(int r) {
  // Row 0 is refused although the array has it.
  if (r < 1 || r > ModelCount) throw std::out_of_range("model row outside 1 to 167");
  return rows_[static_cast<std::size_t>(r)];
}

void ModelTable::set(int row, int col, float value) {
  if (!detail::insideTable(row, col, ModelTableRows, ModelTableColumns)) {
    throw std::out_of_range("model table cell outside the table");
  }
  // Row 2, column 1 lands at 2 + 168 x 1 = 170.
  values_[detail::columnMajorIndex(row, col, ModelTableRows)] = value;
}

void RunningKwTable::set(int row, int col, float value) {
  if (!detail::insideTable(row, col, RunningKwRows, RunningKwColumns)) {
    throw std::out_of_range("running kW cell outside the table");
  }
  values_[detail::columnMajorIndex(row, col, RunningKwRows)] = value;
}

}  // namespace planka::sizing
