#include "common/platform/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "files/temp_directory.h"

namespace planka {
namespace {

using planka::testing::TempDirectory;

// Runs each test without the settings variables of the surrounding environment.
class InstallationSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : names) {
      if (const char* value = ::getenv(name)) saved[name] = value;
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (const char* name : names) {
      ::unsetenv(name);
      if (saved.count(name)) ::setenv(name, saved[name].c_str(), 1);
    }
  }
  static constexpr const char* names[] = {"PLANKA_SUPPORT_PHONE", "PLANKA_SUPPORT_EXTENSION",
                                          "PLANKA_APPLICATIONS_PHONE", "PLANKA_PRINTER"};
  std::map<std::string, std::string> saved;
  TempDirectory dir;
};

TEST_F(InstallationSettingsTest, DefaultsWithoutAFile) {
  InstallationSettings settings = loadInstallationSettings(dir.path());
  InstallationSettings defaults;
  EXPECT_EQ(settings.supportPhone, defaults.supportPhone);
  EXPECT_EQ(settings.supportExtension, defaults.supportExtension);
  EXPECT_EQ(settings.applicationsPhone, defaults.applicationsPhone);
  EXPECT_EQ(settings.printer, "|lp");
}

TEST_F(InstallationSettingsTest, FileSetsValuesAndTheEnvironmentOverrides) {
  dir.put("planka.ini",
          "# installation\r\n"
          "  PLANKA_SUPPORT_PHONE = (555) 010-2000  \r\n"
          "PLANKA_SUPPORT_EXTENSION=\"EXT. 7\"\r\n"
          "PLANKA_COLOUR=blue\r\n"
          "not a setting\r\n"
          "PLANKA_PRINTER=|lp -d office\n"
          "PLANKA_APPLICATIONS_PHONE=(555) 010-3000");
  ::setenv("PLANKA_PRINTER", "/dev/usb/lp0", 1);
  InstallationSettings settings = loadInstallationSettings(dir.path());
  EXPECT_EQ(settings.supportPhone, "(555) 010-2000");
  EXPECT_EQ(settings.supportExtension, "EXT. 7");
  EXPECT_EQ(settings.applicationsPhone, "(555) 010-3000");
  EXPECT_EQ(settings.printer, "/dev/usb/lp0");
}

TEST_F(InstallationSettingsTest, UnreadableFileLeavesTheDefaults) {
  std::filesystem::create_directory(dir / "planka.ini");
  EXPECT_EQ(loadInstallationSettings(dir.path()).printer, "|lp");
}

TEST(ExecutableDirectory, IsWhereTheTestProgramLives) {
  EXPECT_EQ(std::filesystem::canonical(executableDirectory()),
            std::filesystem::canonical(std::filesystem::path(PLANKA_BINARY_DIR) / "bin"));
}

}  // namespace
}  // namespace planka
