// What someone may plant in a job folder or the temporary directory, under a name the programs
// read or make: a symbolic link to another file, a named pipe with no writer, a directory, a
// device, a huge file. Reading never blocks and never takes more than its limit; making a name
// never writes through a link and never opens what is already there.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/failure.h"
#include "common/platform/files.h"
#include "common/platform/output_file.h"
#include "common/platform/settings.h"
#include "common/ui/handover.h"
#include "failure_code.h"
#include "files/temp_directory.h"
#include "sizing/engine/model_data_files.h"

namespace planka {
namespace {

namespace fs = std::filesystem;
using planka::testing::failureCodeOf;
using planka::testing::TempDirectory;

constexpr uid_t kOtherUser = 65534;  // "nobody"

// What a test plants under a name, and whether it can on this machine.
struct Plant {
  const char* what;
  std::function<bool(const TempDirectory&, const std::string& name)> make;
};

bool plantLinkToVictim(const TempDirectory& dir, const std::string& name) {
  dir.put("VICTIM", "another user's 1400 bytes");
  return ::symlink((dir / "VICTIM").c_str(), (dir / name).c_str()) == 0;
}
bool plantDanglingLink(const TempDirectory& dir, const std::string& name) {
  return ::symlink((dir / "NOWHERE").c_str(), (dir / name).c_str()) == 0;
}
bool plantFifo(const TempDirectory& dir, const std::string& name) {
  return ::mkfifo((dir / name).c_str(), 0600) == 0;
}
bool plantDirectory(const TempDirectory& dir, const std::string& name) {
  return ::mkdir((dir / name).c_str(), 0700) == 0;
}
bool plantLinkToDevZero(const TempDirectory& dir, const std::string& name) {
  return ::symlink("/dev/zero", (dir / name).c_str()) == 0;
}
bool plantFileWithContent(const TempDirectory& dir, const std::string& name) {
  dir.put(name, "a document of the user's");
  return true;
}
// Only root can give a file to another user; elsewhere the case is skipped.
bool plantOtherUsersEmptyFile(const TempDirectory& dir, const std::string& name) {
  if (::geteuid() != 0) return false;
  dir.put(name, "");
  return ::chown((dir / name).c_str(), kOtherUser, kOtherUser) == 0;
}

// What is under a name, as lstat sees it, so a test can tell that nothing was replaced.
std::string kindOf(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return "nothing";
  if (S_ISLNK(info.st_mode)) return "link";
  if (S_ISFIFO(info.st_mode)) return "fifo";
  if (S_ISDIR(info.st_mode)) return "directory";
  if (S_ISREG(info.st_mode)) return "file of " + std::to_string(info.st_size) + " bytes";
  return "other";
}

TEST(ReadWholeFile, RefusesWhatIsNotARegularFileWithoutWaiting) {
  const std::vector<Plant> plants{{"a named pipe with no writer", plantFifo},
                                  {"a link to /dev/zero", plantLinkToDevZero},
                                  {"a directory", plantDirectory}};
  for (const Plant& plant : plants) {
    TempDirectory dir;
    ASSERT_TRUE(plant.make(dir, "MODEL.BIN")) << plant.what;
    EXPECT_EQ(failureCodeOf([&] { readWholeFile(dir / "MODEL.BIN", 1 << 20); }), code::UnusableFile)
        << plant.what;
  }
}

TEST(ReadWholeFile, ReadsUpToItsLimitAndNoFurther) {
  TempDirectory dir;
  dir.put("SETUP.INT", std::string(100, 'x'));
  EXPECT_EQ(readWholeFile(dir / "SETUP.INT", 100).size(), 100u);
  EXPECT_EQ(failureCodeOf([&] { readWholeFile(dir / "SETUP.INT", 99); }), code::UnusableFile);
  // A link to a regular file is the user's own way of keeping files: it is read.
  ASSERT_EQ(::symlink((dir / "SETUP.INT").c_str(), (dir / "LINKED.INT").c_str()), 0);
  EXPECT_EQ(readWholeFile(dir / "LINKED.INT", 100).size(), 100u);
}

TEST(ReadOwnFile, TakesOnlyAPlainFileOfThisUser) {
  TempDirectory dir;
  dir.put("planka-shared-a", "block");
  EXPECT_EQ(readOwnFile(dir / "planka-shared-a", 100), "block");
  ASSERT_EQ(::symlink((dir / "planka-shared-a").c_str(), (dir / "planka-shared-b").c_str()), 0);
  EXPECT_EQ(failureCodeOf([&] { readOwnFile(dir / "planka-shared-b", 100); }), code::UnusableFile);
  ASSERT_TRUE(plantFifo(dir, "planka-shared-c"));
  EXPECT_EQ(failureCodeOf([&] { readOwnFile(dir / "planka-shared-c", 100); }), code::UnusableFile);
  EXPECT_EQ(failureCodeOf([&] { readOwnFile(dir / "planka-shared-a", 4); }), code::UnusableFile);
  if (plantOtherUsersEmptyFile(dir, "planka-shared-d")) {
    EXPECT_EQ(failureCodeOf([&] { readOwnFile(dir / "planka-shared-d", 100); }),
              code::UnusableFile);
  }
}

// Each reader of a file from outside, with a pipe and a link to /dev/zero in the file's place:
// the model data are missing files (the user is asked for them and may put them right), the
// settings file leaves the defaults, a shared block file is no block.
TEST(OutsideFileReaders, TakeAPipeOrADeviceAsAMissingOrDamagedFileOfTheirKind) {
  const std::vector<Plant> plants{{"a named pipe with no writer", plantFifo},
                                  {"a link to /dev/zero", plantLinkToDevZero}};
  for (const Plant& plant : plants) {
    SCOPED_TRACE(plant.what);
    TempDirectory dir;
    for (const char* name : {"MODELDAT.DAT", "MODEL.BIN", "RUNKW.BIN", "planka.ini"}) {
      ASSERT_TRUE(plant.make(dir, name));
    }
    EXPECT_EQ(failureCodeOf([&] { sizing::loadModelText(dir.path()); }), code::FileNotFound);
    EXPECT_EQ(failureCodeOf([&] { sizing::loadModelTable(dir.path()); }), code::FileNotFound);
    EXPECT_EQ(failureCodeOf([&] { sizing::loadRunningKwTable(dir.path()); }), code::FileNotFound);
    EXPECT_EQ(loadInstallationSettings(dir.path()).printer, defaultPrinter(dir.path()));
    ASSERT_TRUE(plant.make(dir, "planka-shared-x"));
    EXPECT_FALSE(takeSharedBlockFile(dir / "planka-shared-x").has_value());
  }
}

TEST(CreateScratchFile, MakesANewEmptyFileAndReplacesOnlyItsOwnLeftover) {
  TempDirectory dir;
  createScratchFile(dir / "SCRATCH");
  EXPECT_EQ(kindOf(dir / "SCRATCH"), "file of 0 bytes");
  createScratchFile(dir / "SCRATCH");  // the one left by the last check
  EXPECT_EQ(kindOf(dir / "SCRATCH"), "file of 0 bytes");
  EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(CreateScratchFile, LeavesAnythingPlantedUnderItsNameAlone) {
  const std::vector<Plant> plants{{"a link to another file", plantLinkToVictim},
                                  {"a link to nowhere", plantDanglingLink},
                                  {"a named pipe with no reader", plantFifo},
                                  {"a directory", plantDirectory},
                                  {"a file with content", plantFileWithContent},
                                  {"another user's empty file", plantOtherUsersEmptyFile}};
  for (const Plant& plant : plants) {
    TempDirectory dir;
    if (!plant.make(dir, "SCRATCH")) continue;  // cannot be planted by this user
    const std::string before = kindOf(dir / "SCRATCH");
    EXPECT_EQ(failureCodeOf([&] { createScratchFile(dir / "SCRATCH"); }), code::BadFileName)
        << plant.what;
    EXPECT_EQ(kindOf(dir / "SCRATCH"), before) << plant.what;
    if (fs::exists(dir / "VICTIM")) {
      EXPECT_EQ(dir.get("VICTIM"), "another user's 1400 bytes") << plant.what;
    }
  }
}

TEST(OutputFile, ReplacesALinkInsteadOfWritingThroughIt) {
  TempDirectory dir;
  ASSERT_TRUE(plantLinkToVictim(dir, "REPORT.OPT"));
  {
    OutputFile out(dir / "REPORT.OPT");
    out.write("the report\r\n");
    out.close();
  }
  EXPECT_EQ(kindOf(dir / "REPORT.OPT"), "file of 12 bytes");
  EXPECT_EQ(dir.get("VICTIM"), "another user's 1400 bytes");
}

TEST(OutputTemporaryOwner, ReadsTheProcessFromOurTemporaryNamesOnly) {
  const std::vector<std::pair<std::string, std::optional<long>>> cases{
      {".JOB.GSC.1234-0.tmp", 1234},
      {".MY.FILE.OPT.77-12.tmp", 77},
      {".X.5-5.tmp", 5},
      {"JOB.GSC.1234-0.tmp", std::nullopt},  // not hidden
      {"..1234-0.tmp", std::nullopt},        // no target name
      {".JOB.GSC.1234.tmp", std::nullopt},   // no counter
      {".JOB.GSC.-0.tmp", std::nullopt},
      {".JOB.GSC.12a4-0.tmp", std::nullopt},
      {".JOB.GSC.1234-0.tmp~", std::nullopt},
      {".JOB.GSC.1234-.tmp", std::nullopt},
      // A complete document waiting for its final name, and the name earlier versions gave it.
      {".OPT-20261223-142501.pdf.4321-3.tmp", 4321},
      {".OPT-20261223-142501.4321.part", 4321},
      {".OPT.x4321.part", std::nullopt},
      {".OPT..part", std::nullopt},
      {"OPT.4321.part", std::nullopt},
  };
  for (const auto& [name, owner] : cases) EXPECT_EQ(outputTemporaryOwner(name), owner) << name;
}

// A process id that no process has: a child that has ended and been reaped.
pid_t endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

bool unnamedFilesWorkIn(const TempDirectory& dir) {
  const int fd = ::open(dir.path().c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

TEST(OutputFile, HasNoNameBeforeItIsCompleteWhereTheFileSystemAllows) {
  TempDirectory dir;
  if (!unnamedFilesWorkIn(dir)) GTEST_SKIP() << "no O_TMPFILE on this file system";
  OutputFile out(dir / "JOB.GSC");
  out.write("content\r\n");
  EXPECT_EQ(dir.entryCount(), 0u);
  out.close();
  EXPECT_EQ(dir.entryCount(), 1u);
  EXPECT_EQ(dir.get("JOB.GSC"), "content\r\n");
}

// OutputFile as on a file system without unnamed files, for the life of the object.
class NamedTemporaries {
 public:
  explicit NamedTemporaries(bool named) { useNamedTemporariesForTesting(named); }
  ~NamedTemporaries() { useNamedTemporariesForTesting(false); }
  NamedTemporaries(const NamedTemporaries&) = delete;
  NamedTemporaries& operator=(const NamedTemporaries&) = delete;
};

TEST(OutputFile, ANamedTemporaryIsHiddenBesideTheTargetAndGoneAfterwards) {
  NamedTemporaries named(true);
  TempDirectory dir;
  {
    OutputFile out(dir / "JOB.GSC");
    out.write("content\r\n");
    ASSERT_EQ(dir.entryCount(), 1u);
    const std::string name = fs::directory_iterator(dir.path())->path().filename().string();
    EXPECT_EQ(outputTemporaryOwner(name), ::getpid()) << name;
    out.close();
  }
  EXPECT_EQ(dir.entryCount(), 1u);
  EXPECT_EQ(dir.get("JOB.GSC"), "content\r\n");
  { OutputFile out(dir / "OTHER.GSC"); }
  EXPECT_EQ(dir.entryCount(), 1u);
}

// A program killed in the middle of a save: nothing of it stays once the next save has been made
// in that directory, with unnamed temporaries (where the file system has them) and named ones.
TEST(OutputFile, AProgramKilledWhileWritingLeavesNothingAfterTheNextSave) {
  for (bool namedOnly : {false, true}) {
    SCOPED_TRACE(namedOnly ? "named temporaries" : "unnamed temporaries where possible");
    NamedTemporaries named(namedOnly);
    TempDirectory dir;
    dir.put("JOB.GSC", "old\r\n");
    const pid_t child = ::fork();
    if (child == 0) {
      OutputFile out(dir / "JOB.GSC");
      out.write("half of it");
      ::kill(::getpid(), SIGKILL);
      ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(dir.get("JOB.GSC"), "old\r\n");
    EXPECT_EQ(dir.entryCount(), namedOnly || !unnamedFilesWorkIn(dir) ? 2u : 1u);
    {
      OutputFile next(dir / "OTHER.GSC");
      next.close();
    }
    EXPECT_EQ(dir.entryCount(), 2u);
    EXPECT_EQ(dir.get("JOB.GSC"), "old\r\n");
  }
}

TEST(RemoveStaleTemporaries, TakesOnlyOurFilesOfProcessesThatHaveEnded) {
  TempDirectory dir;
  const std::string ended = std::to_string(endedProcess());
  const std::string running = std::to_string(::getppid());
  dir.put(".JOB.GSC." + ended + "-0.tmp", "left by a killed save");
  dir.put(".JOB.GSC." + running + "-0.tmp", "being written by a running program");
  dir.put("JOB.GSC." + ended + "-0.tmp", "not hidden: not ours");
  dir.put(".notes." + ended + ".tmp", "not our pattern");
  ASSERT_TRUE(plantLinkToVictim(dir, ".LINK.GSC." + ended + "-1.tmp"));
  ASSERT_TRUE(plantDirectory(dir, ".DIR.GSC." + ended + "-2.tmp"));
  const bool otherUsers = plantOtherUsersEmptyFile(dir, ".THEIRS.GSC." + ended + "-3.tmp");

  removeStaleTemporaries(dir.path());

  EXPECT_FALSE(fs::exists(dir / (".JOB.GSC." + ended + "-0.tmp")));
  for (const std::string& kept :
       {".JOB.GSC." + running + "-0.tmp", "JOB.GSC." + ended + "-0.tmp", ".notes." + ended + ".tmp",
        ".LINK.GSC." + ended + "-1.tmp", ".DIR.GSC." + ended + "-2.tmp", std::string("VICTIM")}) {
    EXPECT_NE(kindOf(dir / kept), "nothing") << kept;
  }
  if (otherUsers) {
    EXPECT_NE(kindOf(dir / (".THEIRS.GSC." + ended + "-3.tmp")), "nothing");
  }
}

}  // namespace
}  // namespace planka
