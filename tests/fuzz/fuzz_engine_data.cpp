// Any bytes as fuel_rates.csv and as load_acceptance.csv, against a small range: the readers
// either refuse the file with a line and a reason or give rows that hold what the files promise
// (a set model of the range offered with the fuel, once; rates above 0 that do not fall; a step
// acceptance above 0 and at most 100), and a table read writes back and reads back the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "sizing/engine/engine_data_files.h"

namespace {

using namespace planka::sizing;

struct Range {
  ModelText text;
  ModelTable table;
  Range() {
    text.mutableRow(1) = {"A132", "12XMKA", "120/240"};
    text.mutableRow(2) = {"S132", "15DKA", "120/240"};
    text.mutableRow(3) = {"T315", "450DKA", "277/480"};
    table.set(1, 2, 12);
    table.set(1, 3, 11);
    table.set(1, 4, 9.5f);
    table.set(2, 1, 15);
    table.set(3, 1, 450);
  }
  bool offered(const std::string& setModel, int fuel) const {
    for (int r = 1; r <= ModelCount; ++r) {
      if (text.row(r).setModel == setModel && table.row(r).kwByFuel(fuel) > 0) return true;
    }
    return false;
  }
};

template <typename Table>
void requireOnceEach(const Table& table, const Range& range) {
  for (std::size_t k = 0; k < table.rows().size(); ++k) {
    const auto& row = table.rows()[k];
    planka::fuzz::require(range.offered(row.setModel, row.fuel));
    planka::fuzz::require(table.find(row.setModel, row.fuel) == &row);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Range range;
  const std::string csv(reinterpret_cast<const char*>(data), size);
  try {
    const FuelRateTable rates = readFuelRates(csv, range.text, range.table);
    requireOnceEach(rates, range);
    for (const FuelRate& rate : rates.rows()) {
      for (std::size_t k = 0; k < 4; ++k) {
        planka::fuzz::require(rate.perHour[k] > 0);
        if (k > 0) planka::fuzz::require(rate.perHour[k] >= rate.perHour[k - 1]);
      }
    }
    const std::string written = writeFuelRates(rates);
    planka::fuzz::require(writeFuelRates(readFuelRates(written, range.text, range.table)) ==
                          written);
  } catch (const EngineDataError& error) {
    planka::fuzz::require(error.line >= 1);
  }
  try {
    const LoadAcceptanceTable acceptance = readLoadAcceptance(csv, range.text, range.table);
    requireOnceEach(acceptance, range);
    for (const LoadAcceptance& row : acceptance.rows()) {
      planka::fuzz::require(row.g2StepPercent > 0 && row.g2StepPercent <= 100);
    }
    const std::string written = writeLoadAcceptance(acceptance);
    planka::fuzz::require(
        writeLoadAcceptance(readLoadAcceptance(written, range.text, range.table)) == written);
  } catch (const EngineDataError& error) {
    planka::fuzz::require(error.line >= 1);
  }
  return 0;
}
