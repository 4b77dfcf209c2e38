/*
 * Picks the directory of the model data and loads the tables from it, turning low-level failures
 * into command errors that name the file. The choice falls on the given directory, then the
 * current one, then the shipped data; only loading finds out whether the chosen directory is
 * complete. An empty directory name stands for the current directory throughout.
 */
#include "cli/jobs/data_location.h"

#include "cli/arguments/command_error.h"
#include "cli/output/pdf_helper.h"
#include "common/platform/failure.h"
#include "common/platform/files.h"
#include "sizing/engine/engine_data_files.h"
#include "sizing/engine/model_data_files.h"

namespace planka::cli {

namespace {

// Loads one table; a failure becomes an error naming the file.
template <typename Load>
auto loadNamed(const std::string& directory, const char* name, Load load) {
  // Used for the message only; the loader gets the directory and finds the file itself.
  const std::string path = sizing::modelDataPath(directory, name);
  try {
    return load(directory);
  } catch (const Failure& failure) {
    // These two codes tell of bad content, so the user reads "damaged"; other failures, such as a
    // file that cannot be opened, keep their own reason.
    if (failure.code == code::BadImageFile || failure.code == code::InputPastEnd) {
      throw fileError(path, "damaged model data file");
    }
    throw fileError(path, failureReason(failure));
  }
}

// Loads one engine data file, checked against the range already loaded; a fault becomes an error
// naming the file, with the line and the reason.
template <typename Load>
auto loadEngineFile(const std::string& directory, const char* name, Load load) {
  const std::string path = sizing::modelDataPath(directory, name);
  try {
    return load(directory);
  } catch (const sizing::EngineDataError& error) {
    // The text of this error already holds the line and the reason, so only the file's name is
    // added.
    throw fileError(path, error.what());
  } catch (const Failure& failure) {
    throw fileError(path, failureReason(failure));
  }
}

}  // namespace

std::string shippedDataDirectory(const std::string& executableDirectory) {
  // For a program in the root directory this gives "/../data" and not "//../data".
  const std::string parent = executableDirectory == "/" ? "" : executableDirectory;
  const std::string buildTree = parent + "/../data";
  const std::string installedTree = parent + "/../share/planka";
  for (const std::string& candidate : {buildTree, installedTree}) {
    // The model text file alone marks a data directory; the other files are not looked for here.
    if (fileExists(sizing::modelDataPath(candidate, sizing::ModelTextFileName))) return candidate;
  }
  return buildTree;
}

std::string installationDirectory() {
  try {
    return plankaDirectory();
  } catch (const Failure& failure) {
    throw CommandError(exit_status::FileError, std::string("planka: ") + failure.what());
  }
}

std::string shippedDataDirectory() { return shippedDataDirectory(installationDirectory()); }

std::string modelDataDirectory(const std::string& dataOption) {
  // Taken unchecked, so a wrong directory shows up as a file error on loading and never falls back
  // to other data.
  if (!dataOption.empty()) return dataOption;
  for (const char* name :
       {sizing::ModelTextFileName, sizing::ModelTableFileName, sizing::RunningKwFileName}) {
    // One of the three files is enough. A current directory holding only one of them is chosen all
    // the same, and loading then reports the missing file instead of quietly mixing in shipped
    // data.
    if (fileExists(name)) return "";
  }
  return shippedDataDirectory();
}

// The order matters: the engine files are checked against data.text and data.table, which the two
// loaders capture by reference, so both tables must be filled first. A failure throws and no
// partly loaded data is returned.
sizing::ModelData loadModelDataFrom(const std::string& directory) {
  sizing::ModelData data;
  data.text = loadNamed(directory, sizing::ModelTextFileName,
                        [](const std::string& d) { return sizing::loadModelText(d); });
  data.table = loadNamed(directory, sizing::ModelTableFileName,
                         [](const std::string& d) { return sizing::loadModelTable(d); });
  data.runningKw = loadNamed(directory, sizing::RunningKwFileName,
                             [](const std::string& d) { return sizing::loadRunningKwTable(d); });
  data.engine.fuelRates =
      loadEngineFile(directory, sizing::FuelRatesFileName, [&data](const std::string& d) {
        return sizing::loadFuelRates(d, data.text, data.table);
      });
  data.engine.loadAcceptance =
      loadEngineFile(directory, sizing::LoadAcceptanceFileName, [&data](const std::string& d) {
        return sizing::loadLoadAcceptance(d, data.text, data.table);
      });
  return data;
}

// Builds the names without looking at the disk, so the list can hold an engine data file that is
// not there.
std::vector<std::string> modelDataFiles(const std::string& directory) {
  std::vector<std::string> paths;
  for (const char* name :
       {sizing::ModelTextFileName, sizing::ModelTableFileName, sizing::RunningKwFileName,
        sizing::FuelRatesFileName, sizing::LoadAcceptanceFileName}) {
    paths.push_back(sizing::modelDataPath(directory, name));
  }
  return paths;
}

void addDataOption(VerbArguments& verb, std::string& dataOption) {
  verb.option("--data", dataOption,
                  "Directory of the model data files (MODELDAT.DAT, MODEL.BIN, RUNKW.BIN, and "
                  "fuel_rates.csv and load_acceptance.csv when it has them); "
                  "default: the current directory when it holds them, else the data shipped "
                  "with the programs")
      .typeName("DIR");
}

}  // namespace planka::cli
