// Loading the shipped model data, and one sizing over it: 18 loads in 5 steps, at 347/600 volts
// on diesel, so that the search runs to the last row of the table before it stops.
//
//   sizing_bench                       all benchmarks
//   sizing_bench --once                one load and one sizing, nothing else (for callgrind)

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "sizing/engine/load_figures.h"
#include "sizing/engine/model_data_files.h"
#include "sizing/engine/option_search.h"

namespace {

using namespace planka::sizing;

const std::string DataDir = std::string(PLANKA_BINARY_DIR) + "/data";

// About 1900 hp of motors: 1530 kW running, which only the largest set at this voltage carries
// within 85 %, with low code letters so that it also starts them all at once.
MotorLoadList eighteenLoads() {
  struct Line {
    float step, quantity, horsepower;
    const char* code;
  };
  const Line lines[MaxLoadLines] = {
      {1, 2, 200, "B"}, {1, 2, 150, "C"}, {2, 1, 150, "B"}, {2, 1, 125, "C"}, {2, 1, 125, "B"},
      {3, 1, 100, "D"}, {3, 1, 100, "C"}, {3, 1, 100, "B"}, {3, 1, 75, "D"},  {4, 1, 75, "C"},
      {4, 1, 60, "D"},  {4, 1, 60, "C"},  {4, 1, 50, "D"},  {5, 1, 50, "C"},  {5, 1, 40, "E"},
      {5, 1, 40, "D"},  {5, 1, 30, "E"},  {5, 1, 25, "F"}};
  MotorLoadList loads;
  for (int i = 1; i <= MaxLoadLines; ++i) {
    const Line& l = lines[i - 1];
    loads.lines[static_cast<std::size_t>(i)] = {l.step, l.quantity, l.horsepower, l.code, "motor",
                                                0,      0};
  }
  loads.loadCount = MaxLoadLines;
  return loads;
}

SizingConfiguration configuration() {
  SizingConfiguration c;
  c.voltsPhase = 6;
  c.voltageDip = 6;
  c.fuel = 1;
  c.altitudeFt = 2500;
  c.temperatureF = 100;
  c.lightingKw = 50;
  return c;
}

int sizeOnce(const ModelData& data, const MotorLoadList& entered) {
  MotorLoadList loads = entered;
  const LoadTotals totals = computeLoadFigures(loads, configuration().lightingKw, data.runningKw);
  return searchOptions(configuration(), totals, data.text, data.table).optionCount;
}

void LoadShippedModelData(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(loadModelData(DataDir));
}
BENCHMARK(LoadShippedModelData)->Unit(benchmark::kMicrosecond);

void OneSizing(benchmark::State& state) {
  const ModelData data = loadModelData(DataDir);
  const MotorLoadList loads = eighteenLoads();
  int count = 0;
  for (auto _ : state) {
    count = sizeOnce(data, loads);
    benchmark::DoNotOptimize(count);
  }
  state.counters["options"] = count;
  MotorLoadList sorted = loads;
  const LoadTotals totals = computeLoadFigures(sorted, configuration().lightingKw, data.runningKw);
  const OptionList list = searchOptions(configuration(), totals, data.text, data.table);
  state.counters["lastRow"] = list.options[static_cast<std::size_t>(list.optionCount)].modelRow;
  state.counters["lastMode"] = list.options[static_cast<std::size_t>(list.optionCount)].startMode;
  state.counters["running"] = totals.totalRunningKw;
  state.counters["starting"] = totals.totalStartingKva;
}
BENCHMARK(OneSizing)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--once") == 0) {
    const ModelData data = loadModelData(DataDir);
    const int sizings = argc > 2 ? std::atoi(argv[2]) : 1;
    int count = 0;
    for (int i = 0; i < sizings; ++i) count = sizeOnce(data, eighteenLoads());
    return count > 0 ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
