// The launcher's job folder: the shipped data files it lacks are copied in whole, everything
// already there is left alone, and a folder or file that cannot be made is an error naming it.

#include "cli/jobs/job_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "cli/arguments/command_error.h"
#include "common/platform/write_all.h"
#include "files/temp_directory.h"
#include "files/write_call_replacement.h"

namespace planka::cli {
namespace {

namespace fs = std::filesystem;
using planka::testing::TempDirectory;

class JobFolderTest : public ::testing::Test {
 protected:
  // Each file's content carries its own name, so a copy that landed under the wrong name would not
  // compare equal.
  void SetUp() override {
    for (const std::string& name : jobFolderDataFiles()) {
      shipped.put(name, "shipped " + name + std::string(1000, 'x'));
    }
  }
  std::string shippedContent(const std::string& name) const { return shipped.get(name); }

  TempDirectory shipped;
  TempDirectory jobs;
};

// The order counts as well as the names: the failure tests below rely on SETUP.INT and
// MODELDAT.DAT being copied first, before MODEL.BIN.
TEST_F(JobFolderTest, TheDataFilesAreTheOnesTheProgramsRead) {
  EXPECT_EQ(jobFolderDataFiles(),
            (std::vector<std::string>{"SETUP.INT", "MODELDAT.DAT", "MODEL.BIN", "RUNKW.BIN",
                                      "fuel_rates.csv", "load_acceptance.csv"}));
}

// What a folder already holds decides what is copied; whatever has a data file's name stays,
// a file, a folder or a link that leads nowhere alike.
TEST_F(JobFolderTest, OnlyWhatTheFolderLacksIsCopied) {
  struct Case {
    const char* what;
    // Runs before the seeding and gets a path that does not exist yet, so a case that wants the
    // folder has to create it.
    std::function<void(const std::string& folder)> prepare;
    // In the order of jobFolderDataFiles, since the returned list is compared as a whole.
    std::vector<std::string> copied;
  };
  const std::vector<std::string> all = jobFolderDataFiles();
  const Case cases[] = {
      {"a folder that does not exist yet, two levels down", [](const std::string&) {}, all},
      {"an empty folder", [](const std::string& f) { fs::create_directories(f); }, all},
      {"the job's own colours",
       [](const std::string& f) {
         fs::create_directories(f);
         std::ofstream(f + "/SETUP.INT") << "own";
       },
       {"MODELDAT.DAT", "MODEL.BIN", "RUNKW.BIN", "fuel_rates.csv", "load_acceptance.csv"}},
      {"a folder named like a data file, and a dangling link",
       [](const std::string& f) {
         fs::create_directories(f + "/MODEL.BIN");
         // A check that follows links finds nothing behind this one, yet the name is taken and
         // must not be copied over.
         fs::create_symlink(f + "/nowhere", f + "/RUNKW.BIN");
       },
       {"SETUP.INT", "MODELDAT.DAT", "fuel_rates.csv", "load_acceptance.csv"}},
      {"everything there already",
       [all](const std::string& f) {
         fs::create_directories(f);
         for (const std::string& name : all) std::ofstream(f + "/" + name) << "own";
       },
       {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A number for each case keeps one case's files out of the next, and both levels, such as job1
    // and site, are new.
    const std::string folder = jobs / ("job" + std::to_string(++n) + "/site");
    c.prepare(folder);
    EXPECT_EQ(seedJobFolder(folder, shipped.path()), c.copied);
    for (const std::string& name : all) {
      const bool copied = std::find(c.copied.begin(), c.copied.end(), name) != c.copied.end();
      const std::string path = folder + "/" + name;
      if (copied) {
        // For a copied name the content must be that of the shipped file. The folder and the
        // dangling link are no regular files, so neither branch reads them; the returned list
        // alone speaks for those.
        EXPECT_EQ(TempDirectory::readFile(path), shippedContent(name)) << name;
      } else if (fs::is_regular_file(path)) {
        EXPECT_EQ(TempDirectory::readFile(path), "own") << name;
      }
    }
  }
}

TEST_F(JobFolderTest, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
  // A plain file stands where the folder should be: once as the folder itself, once as its parent.
  jobs.put("JOB.GSC", "");
  const std::pair<std::string, std::string> cases[] = {
      {jobs / "JOB.GSC", "not a folder"}, {jobs / "JOB.GSC/below", "Not a directory"}};
  for (const auto& [folder, reason] : cases) {
    SCOPED_TRACE(folder);
    try {
      seedJobFolder(folder, shipped.path());
      ADD_FAILURE() << "no error";
    } catch (const CommandError& error) {
      EXPECT_EQ(error.exitStatus, exit_status::FileError);
      // Searching backwards from position 0 can match only at the very start, so this asks that
      // the message begins with the folder.
      EXPECT_EQ(std::string(error.what()).rfind(folder + ": ", 0), 0u) << error.what();
      EXPECT_EQ(std::string(error.what()), folder + ": " + reason);
    }
  }
}

TEST_F(JobFolderTest, AMissingShippedFileIsAnErrorNamingItAndNothingHalfMadeStays) {
  fs::remove(shipped / "MODEL.BIN");
  const std::string folder = jobs / "job";
  try {
    seedJobFolder(folder, shipped.path());
    ADD_FAILURE() << "no error";
  } catch (const CommandError& error) {
    // The path named is the one in the shipped directory, where the file is missing, not the one
    // in the job folder.
    EXPECT_EQ(std::string(error.what()), shipped / "MODEL.BIN" + ": No such file or directory");
  }
  EXPECT_FALSE(fs::exists(folder + "/MODEL.BIN"));
  // The files before it are whole copies; a later start copies the rest.
  EXPECT_EQ(TempDirectory::readFile(folder + "/MODELDAT.DAT"), shippedContent("MODELDAT.DAT"));
}

// The disk takes this many more writes, then is full.
int writesLeft = 0;

// Stands in for write and counts calls, not bytes. With writesLeft at 1 the first call goes
// through to the system and the second fails with ENOSPC.
ssize_t diskFillingUp(int fd, const void* data, std::size_t size) {
  if (writesLeft-- <= 0) {
    errno = ENOSPC;
    return -1;
  }
  return ::write(fd, data, size);
}

TEST_F(JobFolderTest, AFullDiskLeavesNoPartialFileBehind) {
  // One call is enough for SETUP.INT, whose content is 8 + 9 + 1000 = 1017 bytes, so the failure
  // falls on MODELDAT.DAT.
  writesLeft = 1;  // room for the first file only
  const planka::testing::WriteCallReplacement full(diskFillingUp);
  const std::string folder = jobs / "job";
  try {
    seedJobFolder(folder, shipped.path());
    ADD_FAILURE() << "no error";
  } catch (const CommandError& error) {
    EXPECT_EQ(std::string(error.what()), folder + "/MODELDAT.DAT: No space left on device");
  }
  EXPECT_EQ(TempDirectory::readFile(folder + "/SETUP.INT"), shippedContent("SETUP.INT"));
  // Neither the file nor its temporary: the next start copies it again.
  std::vector<std::string> left;
  // A directory is listed in no set order, which does not matter while one entry is expected.
  for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"SETUP.INT"});
}

TEST(SeedingReport, NamesWhatWasCopiedFromWhereToWhere) {
  EXPECT_EQ(seedingReport({"SETUP.INT", "MODEL.BIN"}, "/usr/share/planka", "/home/ann/job"),
            "planka: copied SETUP.INT, MODEL.BIN from /usr/share/planka to /home/ann/job");
  // With nothing copied the report is empty, not a sentence with an empty list.
  EXPECT_EQ(seedingReport({}, "/usr/share/planka", "/home/ann/job"), "");
}

}  // namespace
}  // namespace planka::cli
