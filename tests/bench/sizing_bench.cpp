// Loading the shipped model data, and one sizing over it: 18 loads in 5 steps, at 347/600 volts
// on diesel, so that the search runs far down the table before it stops. Reading the three files
// alone is measured beside the loading, as what loading them cannot go below.
//
//   sizing_bench                       all benchmarks (Google Benchmark)
//   sizing_bench --once read|load|size [N]
//                                      N times (1 by default) one thing and nothing else, for an
//                                      instruction count with callgrind (see instruction_counts.py)

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/platform/file_limits.h"
#include "common/platform/files.h"
#include "sizing/engine/load_figures.h"
#include "sizing/engine/model_data_files.h"
#include "sizing/engine/option_search.h"

namespace {

using namespace planka::sizing;

const std::string DataDir = std::string(PLANKA_BINARY_DIR) + "/data";

// About 1900 hp of motors: 1530 kW running, which only the largest sets at this voltage carry
// within 85 %, entered largest first, so that the sort by horsepower reverses the whole list.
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

// What [F10] computes: the load figures of the list as entered, then the option search. Kept out
// of line, so that callgrind can count exactly this.
[[gnu::noinline]] int sizeOnce(const ModelData& data, MotorLoadList& loads) {
  const LoadTotals totals = computeLoadFigures(loads, configuration().lightingKw, data.runningKw);
  return searchOptions(configuration(), totals, data.text, data.table).optionCount;
}

[[gnu::noinline]] std::size_t readModelFiles() {
  return planka::readWholeFile(DataDir + "/" + ModelTextFileName,
                               planka::file_limits::kModelDataFile)
             .size() +
         planka::readWholeFile(DataDir + "/" + ModelTableFileName,
                               planka::file_limits::kModelDataFile)
             .size() +
         planka::readWholeFile(DataDir + "/" + RunningKwFileName,
                               planka::file_limits::kModelDataFile)
             .size();
}

[[gnu::noinline]] int loadOnce() {
  return loadModelData(DataDir).text.row(1).frame.empty() ? 0 : 1;
}

void ReadModelFiles(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(readModelFiles());
}
BENCHMARK(ReadModelFiles)->Unit(benchmark::kMicrosecond);

void LoadShippedModelData(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(loadModelData(DataDir));
}
BENCHMARK(LoadShippedModelData)->Unit(benchmark::kMicrosecond);

void OneSizing(benchmark::State& state) {
  const ModelData data = loadModelData(DataDir);
  const MotorLoadList entered = eighteenLoads();
  int count = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MotorLoadList loads = entered;
    state.ResumeTiming();
    count = sizeOnce(data, loads);
    benchmark::DoNotOptimize(count);
  }
  state.counters["options"] = count;
}
BENCHMARK(OneSizing)->Unit(benchmark::kMicrosecond);

int runOnce(const char* what, int times) {
  int result = 0;
  if (std::strcmp(what, "read") == 0) {
    for (int i = 0; i < times; ++i) result += readModelFiles() > 0 ? 1 : 0;
  } else if (std::strcmp(what, "load") == 0) {
    for (int i = 0; i < times; ++i) result += loadOnce();
  } else if (std::strcmp(what, "size") == 0) {
    const ModelData data = loadModelData(DataDir);
    const MotorLoadList entered = eighteenLoads();
    for (int i = 0; i < times; ++i) {
      MotorLoadList loads = entered;
      result += sizeOnce(data, loads) > 0 ? 1 : 0;
    }
  } else {
    return 2;
  }
  return result == times ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--once") == 0) {
    return runOnce(argv[2], argc > 3 ? std::atoi(argv[3]) : 1);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
