#include "sizing/engine/model_lookup.h"

#include <array>
#include <cstddef>

#include "common/format/number_format.h"
#include "sizing/engine/builtin_tables.h"

namespace planka::sizing {

float kwForFuel(const ModelTable& table, int row, int fuel) {
  return table.row(row).kwByFuel(fuel);
}

bool isAirCooled(std::string_view setModel) { return setModel.size() >= 4 && setModel[3] == 'M'; }

double voltageDipPercent(int choice) {
  // Every sizing asks for one; the six texts are read as numbers once. A choice outside 1 to 6
  // reads the text that voltageDipText gives it, kept in entry 0.
  static const std::array<double, VoltageDipCount + 1> percents = [] {
    std::array<double, VoltageDipCount + 1> p{};
    for (int c = 0; c <= VoltageDipCount; ++c) {
      p[static_cast<std::size_t>(c)] = readAsNumber(voltageDipText(c).substr(0, 2));
    }
    return p;
  }();
  const bool listed = choice >= 1 && choice <= VoltageDipCount;
  return percents[static_cast<std::size_t>(listed ? choice : 0)];
}

}  // namespace planka::sizing
