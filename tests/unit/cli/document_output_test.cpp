// Where a verb's document goes: a file written whole or not at all, an existing file kept
// unless forced, a full disk or a missing directory an error naming the file with nothing
// written; standard output that refuses the bytes is an error too.

#include "cli/output/document_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "cli/arguments/command_error.h"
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
std::pair<int, std::string> errorOf(const DocumentOutput& output, std::string_view bytes) {
  try {
    writeDocument(output, bytes);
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

}  // namespace
}  // namespace planka::cli
