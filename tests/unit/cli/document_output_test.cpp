// Where a verb's document goes: a file written whole or not at all, an existing file kept
// unless forced, a full disk or a missing directory an error naming the file with nothing
// written; standard output that refuses the bytes is an error too. --force replaces only a
// regular file: a link is written through to a file of the user's own or refused, and the
// names of the streams are the streams. A document never replaces a file it is made from.

#include "cli/output/document_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "cli/arguments/command_error.h"
#include "common/platform/files.h"
#include "common/platform/write_all.h"
#include "files/temp_directory.h"
#include "files/write_call_replacement.h"

namespace planka::cli {
namespace {

using planka::testing::TempDirectory;

ssize_t diskFull(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}

struct FullDisk : planka::testing::WriteCallReplacement {
  FullDisk() : WriteCallReplacement(&diskFull) {}
};

// The error a write ends with: its status and message.
std::pair<int, std::string> errorOf(const DocumentOutput& output, std::string_view bytes,
                                    const std::vector<std::string>& inputs = {}) {
  try {
    writeDocument(output, bytes, inputs);
  } catch (const CommandError& error) {
    return {error.exitStatus, error.what()};
  }
  return {exit_status::Ok, ""};
}

TEST(DocumentOutput, ANewFileGetsTheWholeDocument) {
  TempDirectory dir;
  EXPECT_EQ(errorOf({dir / "JOB.OPT", false}, "page\r\n\f").first, exit_status::Ok);
  EXPECT_EQ(dir.get("JOB.OPT"), "page\r\n\f");
  EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(DocumentOutput, AnExistingFileIsKeptUnlessForced) {
  TempDirectory dir;
  dir.put("JOB.OPT", "old");
  const auto [status, message] = errorOf({dir / "JOB.OPT", false}, "new");
  EXPECT_EQ(status, exit_status::FileError);
  EXPECT_EQ(message, dir / "JOB.OPT" + ": file exists (give --force to replace it)");
  EXPECT_EQ(dir.get("JOB.OPT"), "old");

  EXPECT_EQ(errorOf({dir / "JOB.OPT", true}, "new").first, exit_status::Ok);
  EXPECT_EQ(dir.get("JOB.OPT"), "new");
  EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(DocumentOutput, AFullDiskWritesNothingAndKeepsTheOldFile) {
  TempDirectory dir;
  dir.put("OLD.GSP", "old");
  {
    FullDisk full;
    EXPECT_EQ(
        errorOf({dir / "NEW.GSP", false}, "document"),
        std::make_pair(exit_status::FileError, dir / "NEW.GSP" + ": No space left on device"));
    EXPECT_EQ(errorOf({dir / "OLD.GSP", true}, "document").first, exit_status::FileError);
  }
  EXPECT_EQ(dir.get("OLD.GSP"), "old");
  EXPECT_EQ(dir.entryCount(), 1u);  // no temporary file left behind
}

TEST(DocumentOutput, AMissingDirectoryIsNamed) {
  TempDirectory dir;
  const auto [status, message] = errorOf({dir / "NONE/JOB.TSP", false}, "document");
  EXPECT_EQ(status, exit_status::FileError);
  EXPECT_EQ(message, dir / "NONE/JOB.TSP" + ": No such file or directory");
  EXPECT_EQ(dir.entryCount(), 0u);
}

TEST(DocumentOutput, StandardOutputThatRefusesTheBytesIsAnError) {
  FullDisk full;
  const auto [status, message] = errorOf({"", false}, "document");
  EXPECT_EQ(status, exit_status::FileError);
  EXPECT_EQ(message, "standard output: No space left on device");
}

bool isLink(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

TEST(DocumentOutput, ForceWritesThroughALinkOnlyToAFileOfTheUsersOwn) {
  TempDirectory dir;
  dir.put("REAL.OPT", "old");
  ASSERT_EQ(::symlink("REAL.OPT", (dir / "LINK.OPT").c_str()), 0);
  ASSERT_EQ(::symlink("NONE.OPT", (dir / "DANGLING.OPT").c_str()), 0);
  ASSERT_EQ(::mkfifo((dir / "PIPE").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("PIPE", (dir / "TO-PIPE.OPT").c_str()), 0);
  ASSERT_EQ(::symlink(".", (dir / "TO-DIR.OPT").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/null", (dir / "TO-NULL.OPT").c_str()), 0);

  // Without --force an existing link is kept like a file.
  EXPECT_EQ(errorOf({dir / "LINK.OPT", false}, "new").second,
            dir / "LINK.OPT" + ": file exists (give --force to replace it)");
  EXPECT_EQ(errorOf({dir / "LINK.OPT", true}, "new").first, exit_status::Ok);
  EXPECT_TRUE(isLink(dir / "LINK.OPT"));
  EXPECT_EQ(dir.get("REAL.OPT"), "new");

  for (const char* name : {"DANGLING.OPT", "TO-PIPE.OPT", "TO-DIR.OPT", "TO-NULL.OPT"}) {
    EXPECT_EQ(errorOf({dir / name, true}, "new"),
              std::make_pair(exit_status::FileError,
                             dir / name + ": not a regular file (only a file is replaced)"))
        << name;
    EXPECT_TRUE(isLink(dir / name)) << name;
  }
  EXPECT_FALSE(fileExists(dir / "NONE.OPT"));
  EXPECT_EQ(dir.entryCount(), 7u);  // nothing made, nothing left behind

  // A file of another user behind a link is not the user's to replace (root can give one away).
  if (::geteuid() == 0) {
    dir.put("THEIRS.OPT", "theirs");
    ASSERT_EQ(::chown((dir / "THEIRS.OPT").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::symlink("THEIRS.OPT", (dir / "TO-THEIRS.OPT").c_str()), 0);
    const auto [status, message] = errorOf({dir / "TO-THEIRS.OPT", true}, "new");
    EXPECT_EQ(status, exit_status::FileError);
    EXPECT_EQ(message, dir / "TO-THEIRS.OPT" + ": a link to " + dir.path() +
                           "/THEIRS.OPT, which is not yours to replace");
    EXPECT_EQ(dir.get("THEIRS.OPT"), "theirs");
  }
}

TEST(DocumentOutput, TheNameOfAStreamIsTheStreamAndNeverReplaced) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string name = "/dev/fd/" + std::to_string(ends[1]);
  EXPECT_EQ(errorOf({name, true}, "through the pipe").first, exit_status::Ok);
  ::close(ends[1]);
  char got[64] = {};
  EXPECT_EQ(::read(ends[0], got, sizeof got), 16);
  EXPECT_EQ(std::string(got), "through the pipe");
  ::close(ends[0]);
  // A descriptor that is not open is a failure of that stream, not a file made under its name.
  EXPECT_EQ(errorOf({name, true}, "x"),
            std::make_pair(exit_status::FileError, name + ": Bad file descriptor"));
}

TEST(DocumentOutput, AnOutputThatIsAnInputIsRefusedWhateverItsName) {
  TempDirectory dir;
  dir.put("JOB.GSC", "the job");
  ASSERT_EQ(::symlink("JOB.GSC", (dir / "LINK").c_str()), 0);
  ASSERT_EQ(::link((dir / "JOB.GSC").c_str(), (dir / "HARD").c_str()), 0);
  const std::vector<std::string> inputs{dir / "MODEL.BIN", dir / "JOB.GSC"};
  for (const std::string& name :
       {dir / "JOB.GSC", dir.path() + "/./JOB.GSC", dir.path() + "//JOB.GSC", dir / "LINK",
        dir / "HARD"}) {
    EXPECT_EQ(errorOf({name, true}, "document", inputs),
              std::make_pair(exit_status::FileError,
                             name + ": the same file as the input " + dir / "JOB.GSC" +
                                 " (give another output)"))
        << name;
  }
  // A stream that is the input file (">> JOB.GSC" in the shell) is refused as well.
  const int fd = ::open((dir / "JOB.GSC").c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(errorOf({"/dev/fd/" + std::to_string(fd), false}, "document", inputs).second,
            "/dev/fd/" + std::to_string(fd) + ": the same file as the input " + dir / "JOB.GSC" +
                " (give another output)");
  ::close(fd);
  EXPECT_EQ(dir.get("JOB.GSC"), "the job");
  // Another file is written as ever.
  EXPECT_EQ(errorOf({dir / "JOB.OPT", false}, "document", inputs).first, exit_status::Ok);
}

}  // namespace
}  // namespace planka::cli
