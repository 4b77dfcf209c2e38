// A document written into a directory under a name of its own: never replacing a file, and
// leaving nothing behind for ever when the process is killed between its two renames, because
// the complete file waits under a temporary name that the clean-up of the next save knows.

#include "cli/output/new_file_output.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/platform/files.h"
#include "common/platform/output_file.h"
#include "files/temp_directory.h"

namespace planka::cli {
namespace {

using planka::testing::TempDirectory;

TEST(NewFileOutput, TakesTheFirstFreeNameAndReplacesNothing) {
  TempDirectory dir;
  dir.put("OPT-1.pdf", "an earlier job");
  EXPECT_EQ(writeNewFileIn(dir.path(), "OPT-1", ".pdf", "second"), dir / "OPT-1-2.pdf");
  EXPECT_EQ(writeNewFileIn(dir.path(), "OPT-1", ".pdf", "third"), dir / "OPT-1-3.pdf");
  EXPECT_EQ(dir.get("OPT-1.pdf"), "an earlier job");
  EXPECT_EQ(dir.get("OPT-1-2.pdf"), "second");
  EXPECT_EQ(dir.get("OPT-1-3.pdf"), "third");
  EXPECT_EQ(dir.entryCount(), 3u);
}

// What a process killed after the complete file was written, before its final rename, leaves.
void leaveACompleteFileAndDie(const std::string& directory) {
  const pid_t child = ::fork();
  if (child == 0) {
    OutputFile complete(temporaryNameBeside(directory + "/OPT-1.pdf"));
    complete.write("a whole PDF");
    complete.close();
    ::_exit(0);
  }
  ::waitpid(child, nullptr, 0);
}

TEST(NewFileOutput, ACompleteFileOfAKilledProcessIsRemovedByTheNextSave) {
  TempDirectory dir;
  leaveACompleteFileAndDie(dir.path());
  ASSERT_EQ(dir.entryCount(), 1u);
  const std::string left =
      std::filesystem::directory_iterator(dir.path())->path().filename().string();
  EXPECT_TRUE(outputTemporaryOwner(left)) << left;
  // The name of earlier versions, of a process that has ended as well.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  dir.put(".OPT-1." + std::to_string(ended) + ".part", "an older whole PDF");

  writeNewFileIn(dir.path(), "OPT-2", ".pdf", "the next job");
  EXPECT_EQ(dir.entryCount(), 1u);
  EXPECT_EQ(dir.get("OPT-2.pdf"), "the next job");
}

}  // namespace
}  // namespace planka::cli
