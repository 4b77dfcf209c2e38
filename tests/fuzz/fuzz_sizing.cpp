// A whole sizing over arbitrary model data, loads and configuration: it must end, stay inside
// its tables and never hand a screen a figure that is not a finite number.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sizing/engine/load_figures.h"
#include "sizing/engine/mbf_number.h"
#include "sizing/engine/option_search.h"

namespace {

using namespace planka::sizing;

// Builds a figure from raw image bytes, so the tables hold only values decodeMbf can yield. Once
// the input is used up the provider gives zero bytes.
float imageNumber(FuzzedDataProvider& in) {
  MbfBytes bytes{};
  for (auto& b : bytes) b = in.ConsumeIntegral<std::uint8_t>();
  return decodeMbf(bytes);
}

// The index ranges drawn below, 0 to 5 here and 0 to 7 for Codes, must follow the lengths of these
// lists.
const char* const Voltages[] = {"120/240", "120/208", "139/240", "277/480", "347/600", "xx"};
const char* const Codes[] = {"A", "g", "K", "V", "@", "I", "", "kk"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  SizingConfiguration configuration;
  configuration.voltsPhase = in.ConsumeIntegralInRange<std::int16_t>(-1, 8);
  configuration.voltageDip = in.ConsumeIntegralInRange<std::int16_t>(-1, 8);
  configuration.fuel = in.ConsumeIntegralInRange<std::int16_t>(-1, 6);
  // The provider gives finite floats of any size, never an infinity or NaN, so these three inputs
  // cannot themselves bring in a non-finite value.
  configuration.altitudeFt = in.ConsumeFloatingPoint<float>();
  configuration.temperatureF = in.ConsumeFloatingPoint<float>();
  configuration.lightingKw = in.ConsumeFloatingPoint<float>();

  // Static storage outlives a run, so each field a run sets must be set again for every row, or a
  // failure would depend on earlier inputs.
  static ModelText text;
  static ModelTable table;
  static RunningKwTable runningKw;
  const int rows = in.ConsumeIntegralInRange(1, 8);
  for (int r = 1; r <= ModelCount; ++r) {
    // Only the first rows take figures from the input; later ones repeat them in turn. With rows =
    // 3, row 5 copies row (4 % 3) + 1 = 2, which is already filled.
    const int source = (r - 1) % rows + 1;
    text.mutableRow(r).voltage = Voltages[in.ConsumeIntegralInRange(0, 5)];
    for (int c = 1; c < ModelTableColumns; ++c) {
      table.set(r, c, r == source ? imageNumber(in) : table.at(source, c));
    }
  }
  for (int r = 0; r < RunningKwRows; ++r) {
    runningKw.set(r, 1, imageNumber(in));
    runningKw.set(r, 2, imageNumber(in));
  }

  MotorLoadList loads;
  loads.loadCount = in.ConsumeIntegralInRange<std::int16_t>(-2, 20);
  // Lines count from 1, and all are filled whatever loadCount says, so a negative or large count
  // meets set lines.
  for (int i = 1; i <= MaxLoadLines; ++i) {
    MotorLoad& line = loads.lines[static_cast<std::size_t>(i)];
    line.step = in.ConsumeFloatingPoint<float>();
    line.quantity = in.ConsumeFloatingPoint<float>();
    line.horsepower = in.ConsumeFloatingPoint<float>();
    line.codeLetter = Codes[in.ConsumeIntegralInRange(0, 7)];
  }

  const LoadTotals totals = computeLoadFigures(loads, configuration.lightingKw, runningKw);
  const OptionList list = searchOptions(configuration, totals, text, table);
  // Checked before the loop, which uses the count to index the options.
  if (list.optionCount < 0 || list.optionCount > MaxOptions) std::abort();
  for (int n = 1; n <= list.optionCount; ++n) {
    const SizingOption& o = list.options[static_cast<std::size_t>(n)];
    if (o.modelRow < 1 || o.modelRow > ModelCount) std::abort();
    for (float v : {o.ratedKw, o.powerFactor, o.deratedKw, o.percentUsed, o.ratedKva,
                    o.maxStartingKva, o.actualDipPercent}) {
      if (!std::isfinite(v)) std::abort();
    }
  }
  return 0;
}
