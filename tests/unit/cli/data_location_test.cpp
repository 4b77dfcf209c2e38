// Where the command line finds the data shipped with the programs: beside the build tree's
// bin directory (build/data), or in an installed tree (share/planka).

#include "cli/jobs/data_location.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/arguments/command_error.h"
#include "files/temp_directory.h"

namespace planka::cli {
namespace {

using planka::testing::TempDirectory;

TEST(ShippedData, TheBuildTreeAndAnInstalledTree) {
  TempDirectory build;
  std::filesystem::create_directories(build / "bin");
  std::filesystem::create_directories(build / "data");
  build.put("data/MODELDAT.DAT", "");
  EXPECT_EQ(shippedDataDirectory(build / "bin"), build / "bin/../data");

  TempDirectory installed;
  std::filesystem::create_directories(installed / "bin");
  std::filesystem::create_directories(installed / "share/planka");
  installed.put("share/planka/MODELDAT.DAT", "");
  EXPECT_EQ(shippedDataDirectory(installed / "bin"), installed / "bin/../share/planka");

  // Neither: the build tree's, so that the error names a file where one was looked for.
  TempDirectory none;
  EXPECT_EQ(shippedDataDirectory(none / "bin"), none / "bin/../data");
}

TEST(ShippedData, AMissingFileIsNamed) {
  TempDirectory empty;
  try {
    loadModelDataFrom(empty.path());
    FAIL() << "no error";
  } catch (const CommandError& error) {
    EXPECT_EQ(error.exitStatus, exit_status::FileError);
    EXPECT_EQ(std::string(error.what()), empty / "MODELDAT.DAT" + ": No such file or directory");
  }
}

}  // namespace
}  // namespace planka::cli
