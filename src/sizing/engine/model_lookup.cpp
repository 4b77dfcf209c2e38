#include "sizing/engine/model_lookup.h"

#include "common/format/number_format.h"
#include "sizing/engine/builtin_tables.h"

namespace planka::sizing {

float kwForFuel(const ModelTable& table, int row, int fuel) {
  return table.row(row).kwByFuel(fuel);
}

bool isAirCooled(std::string_view setModel) { return setModel.size() >= 4 && setModel[3] == 'M'; }

double voltageDipPercent(int choice) { return readAsNumber(voltageDipText(choice).substr(0, 2)); }

}  // namespace planka::sizing
