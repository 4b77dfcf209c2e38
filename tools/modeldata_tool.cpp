// modeldata: writes the model data files of the sizing program from their readable source, and
// dumps existing files back to that source text.
//
//   modeldata build <generator_range.csv> <running_kw.csv> <output directory>
//   modeldata dump <directory with the three files> <generator_range.csv> <running_kw.csv>
//   modeldata engine <generator_range.csv> <output directory>
//   modeldata check <directory>
//
// build writes MODELDAT.DAT, MODEL.BIN and RUNKW.BIN; dump writes the two source files ("-" for
// standard output). engine writes fuel_rates.csv and load_acceptance.csv by the rule of
// data/README.md from the range. check reads the model data files of a directory and checks its
// engine data files against them, naming the file, line and reason of the first fault.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "common/platform/failure.h"
#include "common/platform/files.h"
#include "engine_rule.h"
#include "range_csv.h"
#include "sizing/engine/engine_data_files.h"
#include "sizing/engine/model_data_files.h"

namespace {

using namespace planka;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw tools::SourceError("cannot read " + path);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  if (path == "-") {
    std::cout << bytes;
    return;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) throw tools::SourceError("cannot write " + path);
}

int build(const std::string& rangePath, const std::string& runningKwPath,
          const std::string& outDir) {
  sizing::ModelText text;
  sizing::ModelTable table;
  try {
    tools::parseGeneratorRange(readFile(rangePath), text, table);
  } catch (const tools::SourceError& e) {
    throw tools::SourceError(rangePath + ": " + e.what());
  }
  sizing::RunningKwTable runningKw;
  try {
    runningKw = tools::parseRunningKw(readFile(runningKwPath));
  } catch (const tools::SourceError& e) {
    throw tools::SourceError(runningKwPath + ": " + e.what());
  }
  // Encode everything before writing anything, so that a fault leaves no mixed set of files.
  const std::string textFile = sizing::encodeModelText(text);
  const std::string tableFile = sizing::encodeModelTable(table);
  const std::string runningKwFile = sizing::encodeRunningKwTable(runningKw);
  writeFile(outDir + "/" + sizing::ModelTextFileName, textFile);
  writeFile(outDir + "/" + sizing::ModelTableFileName, tableFile);
  writeFile(outDir + "/" + sizing::RunningKwFileName, runningKwFile);
  return 0;
}

int dump(const std::string& dir, const std::string& rangePath, const std::string& runningKwPath) {
  const sizing::ModelData data = sizing::loadModelData(dir);
  writeFile(rangePath, tools::writeGeneratorRange(data.text, data.table));
  writeFile(runningKwPath, tools::writeRunningKw(data.runningKw));
  return 0;
}

int engine(const std::string& rangePath, const std::string& outDir) {
  sizing::ModelText text;
  sizing::ModelTable table;
  try {
    tools::parseGeneratorRange(readFile(rangePath), text, table);
  } catch (const tools::SourceError& e) {
    throw tools::SourceError(rangePath + ": " + e.what());
  }
  const sizing::EngineData data = tools::engineDataByRule(text, table);
  const std::string rates = sizing::writeFuelRates(data.fuelRates);
  const std::string acceptance = sizing::writeLoadAcceptance(data.loadAcceptance);
  writeFile(sizing::modelDataPath(outDir, sizing::FuelRatesFileName), rates);
  writeFile(sizing::modelDataPath(outDir, sizing::LoadAcceptanceFileName), acceptance);
  return 0;
}

// One line per engine data file: its rows, or that it is not there (no data).
int check(const std::string& dir) {
  const sizing::ModelData models = sizing::loadModelData(dir);
  const auto checked = [&](const char* name, auto load) {
    const std::string path = sizing::modelDataPath(dir, name);
    if (!fileExists(path)) {
      std::cout << path << ": not there, no data\n";
      return;
    }
    try {
      const std::size_t rows = load().rows().size();
      std::cout << path << ": " << rows << " rows, good\n";
    } catch (const sizing::EngineDataError& e) {
      throw tools::SourceError(path + ": " + e.what());
    } catch (const Failure& f) {
      throw tools::SourceError(path + ": " + f.what());
    }
  };
  checked(sizing::FuelRatesFileName,
          [&] { return sizing::loadFuelRates(dir, models.text, models.table); });
  checked(sizing::LoadAcceptanceFileName,
          [&] { return sizing::loadLoadAcceptance(dir, models.text, models.table); });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    if (command == "build" && argc == 5) return build(argv[2], argv[3], argv[4]);
    if (command == "dump" && argc == 5) return dump(argv[2], argv[3], argv[4]);
    if (command == "engine" && argc == 4) return engine(argv[2], argv[3]);
    if (command == "check" && argc == 3) return check(argv[2]);
  } catch (const planka::Failure& f) {
    std::cerr << "modeldata: " << f.what() << " (error " << f.code << ")\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "modeldata: " << e.what() << "\n";
    return 1;
  }
  std::cerr << "usage: modeldata build <generator_range.csv> <running_kw.csv> <output directory>\n"
               "       modeldata dump <directory> <generator_range.csv> <running_kw.csv>\n"
               "       modeldata engine <generator_range.csv> <output directory>\n"
               "       modeldata check <directory>\n";
  return 2;
}
