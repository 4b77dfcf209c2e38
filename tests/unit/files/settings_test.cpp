/*
 * Checks how installation settings are found, read and defaulted: planka.ini in the given
 * directory supplies values, the environment overrides them, and what neither sets keeps its
 * default, with the printer's default depending on which print programs the lookup finds. The
 * fixture's tests write their files into a fresh directory and start with the settings variables
 * cleared. The later tests cover the directory of the running program, feeding its lookup with
 * prepared answers. Environment and lookup belong to the whole process, so whatever changes them
 * must put them back, and these tests cannot run in parallel threads.
 */
#include "common/platform/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "common/platform/failure.h"
#include "files/temp_directory.h"

namespace planka {
namespace {

using planka::testing::TempDirectory;

// Runs each test without the settings variables of the surrounding environment.
class InstallationSettingsTest : public ::testing::Test {
 protected:
  // Only variables that were set get an entry in saved, so TearDown can tell an unset variable
  // from one set to an empty value.
  void SetUp() override {
    for (const char* name : names) {
      if (const char* value = ::getenv(name)) saved[name] = value;
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (const char* name : names) {
      ::unsetenv(name);
      // Variables without an entry stay unset, which also clears whatever the test itself put
      // there.
      if (saved.count(name)) ::setenv(name, saved[name].c_str(), 1);
    }
  }
  // A settings variable that a test sets or relies on being absent has to be listed here, or
  // values would leak in from outside and on into later tests.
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
  // The expected printer is computed rather than written out, because it depends on the print
  // programs of the machine running the test.
  EXPECT_EQ(settings.printer, defaultPrinter(dir.path()));
}

// The printer no setting names is chosen at start from what the machine has.
TEST_F(InstallationSettingsTest, TheDefaultPrinterIsLpElseLprElsePdfFilesInTheJobFolder) {
  struct Lookup {
    static bool both(std::string_view name) { return name == "lp" || name == "lpr"; }
    static bool lprOnly(std::string_view name) { return name == "lpr"; }
    static bool none(std::string_view) { return false; }
  };
  EXPECT_EQ(defaultPrinter("/usr/bin", &Lookup::both), "|lp");
  EXPECT_EQ(defaultPrinter("/usr/bin", &Lookup::lprOnly), "|lpr");
  EXPECT_EQ(defaultPrinter("/usr/bin", &Lookup::none),
            "|/usr/bin/planka pdf --make-dir --out-dir prints -");
  // The root directory must not give a doubled slash, and in the next case a directory with a
  // blank is quoted so that the program's path stays one word of the command.
  EXPECT_EQ(defaultPrinter("/", &Lookup::none), "|/planka pdf --make-dir --out-dir prints -");
  EXPECT_EQ(defaultPrinter("/opt/my tools/bin", &Lookup::none),
            "|\"/opt/my tools/bin/planka\" pdf --make-dir --out-dir prints -");

  // A setting, even an empty one, is the user's choice and keeps its value.
  dir.put("planka.ini", "PLANKA_PRINTER=\n");
  EXPECT_EQ(loadInstallationSettings(dir.path()).printer, "");
  dir.put("planka.ini", "#PLANKA_PRINTER=|lp\n");
  // The file is read from the first directory, while the default command is built from the second,
  // the programs' own. The commented-out line counts as no setting.
  EXPECT_EQ(loadInstallationSettings(dir.path(), "/opt/planka/bin").printer,
            defaultPrinter("/opt/planka/bin"));
}

TEST_F(InstallationSettingsTest, AProgramIsOnPathWhenADirectoryOfItHoldsItToRun) {
  const char* saved = ::getenv("PATH");
  // Copied before PATH is changed, since setenv may invalidate the pointer getenv returned.
  const std::string path = saved ? saved : "";
  std::filesystem::create_directories(dir / "bin");
  dir.put("bin/lp", "#!/bin/sh\n");
  dir.put("bin/lpr", "not to be run\n");
  std::filesystem::permissions(dir / "bin/lp", std::filesystem::perms::owner_all);
  // A directory normally has its execute bits set, so permission bits alone would take this one
  // for a program.
  std::filesystem::create_directories(dir / "bin/cups");
  ::setenv("PATH", ("::/nowhere:" + (dir / "bin")).c_str(), 1);
  // The search has to get past two empty entries and a missing directory before it reaches bin.
  // These checks are EXPECT, not ASSERT, so a failed one still lets the test go on to restore
  // PATH.
  EXPECT_TRUE(programOnPath("lp"));
  EXPECT_FALSE(programOnPath("lpr"));   // not executable
  EXPECT_FALSE(programOnPath("cups"));  // a directory
  EXPECT_FALSE(programOnPath("bin/lp"));
  EXPECT_EQ(defaultPrinter("/usr/bin"), "|lp");
  ::setenv("PATH", path.c_str(), 1);
}

// The file mixes CRLF and LF ends and its last line has no end at all. Blanks around name and
// value and the enclosing quotes are dropped, while an unknown name and a line without an equals
// sign do not disturb the rest.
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

TEST_F(InstallationSettingsTest, BlanksAroundThePrinterFromTheEnvironmentAreIgnored) {
  const struct {
    const char* value;
    const char* printer;
  } cases[] = {{" |planka pdf --out-dir /tmp -  ", "|planka pdf --out-dir /tmp -"},
               {"\t/dev/usb/lp0 ", "/dev/usb/lp0"},
               {"   ", ""}};
  for (const auto& c : cases) {
    ::setenv("PLANKA_PRINTER", c.value, 1);
    EXPECT_EQ(loadInstallationSettings(dir.path()).printer, c.printer) << c.value;
  }
}

// The widths are 24, 12 and 47 characters, and each control byte becomes one blank. For the
// support phone from the environment, "(800) 555-0142" takes 14 characters and the blank for the
// 0x7f byte one more, leaving room for 9 of the sevens.
TEST_F(InstallationSettingsTest, TelephoneSettingsAreCutToTheirWidthAndLoseTheirControlBytes) {
  const std::string huge(100 * 1024, '7');
  const std::string longPrinter = "|lp -d " + std::string(5000, 'q');
  dir.put("planka.ini", "PLANKA_SUPPORT_PHONE=" + huge +
                            "\r\nPLANKA_SUPPORT_EXTENSION=EXT.\x1b[5m 7\r\n" +
                            "PLANKA_APPLICATIONS_PHONE=\"" + huge +
                            "\"\r\nPLANKA_PRINTER=" + longPrinter + "\r\n");
  const InstallationSettings fromFile = loadInstallationSettings(dir.path());
  EXPECT_EQ(fromFile.supportPhone, std::string(24, '7'));
  EXPECT_EQ(fromFile.supportExtension, "EXT. [5m 7");
  EXPECT_EQ(fromFile.applicationsPhone, std::string(47, '7'));
  EXPECT_EQ(fromFile.printer, longPrinter);  // a path or a command, never shown

  const struct {
    const char* name;
    std::string value;
    // A pointer to member names the field each variable fills, so one loop can check all three.
    std::string InstallationSettings::*setting;
    std::string expected;
  } fromEnvironment[] = {
      {"PLANKA_SUPPORT_PHONE", "(800)\t555-0142\x7f" + huge, &InstallationSettings::supportPhone,
       "(800) 555-0142 " + std::string(9, '7')},
      {"PLANKA_SUPPORT_EXTENSION", "EXTENSION 1234567", &InstallationSettings::supportExtension,
       "EXTENSION 12"},
      {"PLANKA_APPLICATIONS_PHONE",
       "\x1b"
       "(800) 555-0187",
       &InstallationSettings::applicationsPhone, " (800) 555-0187"},
  };
  for (const auto& c : fromEnvironment) {
    ::setenv(c.name, c.value.c_str(), 1);
    EXPECT_EQ(loadInstallationSettings(dir.path()).*c.setting, c.expected) << c.name;
    ::unsetenv(c.name);
  }
}

TEST_F(InstallationSettingsTest, UnreadableFileLeavesTheDefaults) {
  // A directory in the file's place cannot be read even by root, whom removed permissions would
  // not stop.
  std::filesystem::create_directory(dir / "planka.ini");
  EXPECT_EQ(loadInstallationSettings(dir.path()).printer, defaultPrinter(dir.path()));
}

// The build tree keeps the file beside the programs; an installation keeps it with the shipped
// data, share/planka beside bin. The one beside the programs wins when both are there.
TEST_F(InstallationSettingsTest, TheFileBesideTheProgramsElseTheInstalledOne) {
  std::filesystem::create_directories(dir / "bin");
  std::filesystem::create_directories(dir / "share/planka");
  dir.put("share/planka/planka.ini", "PLANKA_PRINTER=/dev/usb/lp0\n");
  const std::string programs = dir / "bin";

  const std::string installed = installationSettingsDirectory(programs);
  // Both sides are made canonical so that only the place counts, not its spelling, such as a way
  // through "bin/..".
  EXPECT_EQ(std::filesystem::canonical(installed),
            std::filesystem::canonical(dir / "share/planka"));
  EXPECT_EQ(loadInstallationSettings(installed).printer, "/dev/usb/lp0");

  dir.put("bin/planka.ini", "PLANKA_PRINTER=|lp -d office\n");
  EXPECT_EQ(installationSettingsDirectory(programs), programs);
  EXPECT_EQ(loadInstallationSettings(installationSettingsDirectory(programs)).printer,
            "|lp -d office");
}

TEST(ExecutableDirectory, IsWhereTheTestProgramLives) {
  EXPECT_EQ(std::filesystem::canonical(executableDirectory()),
            std::filesystem::canonical(std::filesystem::path(PLANKA_BINARY_DIR) / "bin"));
}

// The own path the lookup of a case gives.
OwnPath givenOwnPath;
// The lookup takes no arguments, so its answer has to reach it through the variable above.
OwnPath givenLookup() { return givenOwnPath; }

// Installs the prepared answer for one scope. The destructor puts the previous lookup back even
// when an exception leaves that scope.
struct OwnPathLookupReplacement {
  explicit OwnPathLookupReplacement(OwnPath own) {
    givenOwnPath = std::move(own);
    previous = replaceOwnPathLookupForTesting(&givenLookup);
  }
  ~OwnPathLookupReplacement() { replaceOwnPathLookupForTesting(previous); }
  OwnPathLookup previous;
};

// Without the system's word on where the program is (no /proc), there is no installation: never
// the current directory, where the job folder's own PLANKA01 or planka.ini would be taken.
TEST(ExecutableDirectory, IsTheOwnPathsDirectoryOrNoneAtAll) {
  // A path directly under the root gives "/" as its directory. A lookup without a path passes its
  // reason on in the message, and a relative path is refused.
  const struct {
    OwnPath own;
    std::string directory;  // or the failure's message
    bool found;
  } cases[] = {
      {{"/usr/bin/PLANKA01", {}}, "/usr/bin", true},
      {{"/PLANKA01", {}}, "/", true},
      {{std::nullopt, "/proc/self/exe: No such file or directory"},
       "cannot find the installation: /proc/self/exe: No such file or directory", false},
      {{"PLANKA01", {}},
       "cannot find the installation: the program's path PLANKA01 is not absolute", false},
      {{"", {}}, "cannot find the installation: the program's path  is not absolute", false},
  };
  for (const auto& c : cases) {
    OwnPathLookupReplacement lookup(c.own);
    try {
      EXPECT_EQ(executableDirectory(), c.directory);
      // Reached only when no failure was thrown, so a case that should fail is caught here, and
      // one that fails unexpectedly is caught in the handler.
      EXPECT_TRUE(c.found) << c.directory;
    } catch (const Failure& failure) {
      EXPECT_FALSE(c.found) << failure.what();
      EXPECT_EQ(failure.code, code::FileNotFound);
      EXPECT_EQ(std::string(failure.what()), c.directory);
    }
  }
}

}  // namespace
}  // namespace planka
