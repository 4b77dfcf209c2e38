#include "common/platform/files.h"
#include "common/platform/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/write_all.h"
#include "failure_code.h"
#include "files/temp_directory.h"
#include "files/write_call_replacement.h"

namespace planka {
namespace {

using planka::testing::TempDirectory;
using planka::testing::WriteCallReplacement;
using Names = std::vector<std::string>;

using planka::testing::failureCodeOf;

TEST(FailureCodeFromErrno, MapsToTheHandlersCodes) {
  // Several errno values share one code, as EROFS, EACCES and EPERM all give 70. Even 0 gives 57,
  // so a failure without an errno cannot pass for success.
  const std::vector<std::pair<int, int>> cases{
      {ENOENT, 53}, {ENOTDIR, 53}, {EEXIST, 58},       {ENOSPC, 61}, {EDQUOT, 61}, {EROFS, 70},
      {EACCES, 70}, {EPERM, 70},   {ENAMETOOLONG, 64}, {EINVAL, 64}, {EISDIR, 64}, {EIO, 57},
      {EMFILE, 52}, {ENFILE, 52},  {EBADF, 52},        {EXDEV, 57},  {0, 57}};
  for (auto [err, expected] : cases)
    EXPECT_EQ(failureCodeFromErrno(err), expected) << "errno " << err;
}

TEST(ReadWholeFile, ReturnsEveryByteOrTheFailureCode) {
  TempDirectory dir;
  // The length 8 is passed because the bytes include a NUL, at which a plain literal would end
  // after 5. The read limit below is also 8, so a file of exactly the limit must still be
  // accepted.
  const std::string bytes("a,b\r\n\0\x1a\xff", 8);
  dir.put("DATA.DAT", bytes);
  EXPECT_EQ(readWholeFile(dir / "DATA.DAT", 8), bytes);
  EXPECT_EQ(failureCodeOf([&] { readWholeFile(dir / "MISSING.DAT", 8); }), code::FileNotFound);
  // Opening an empty path sets ENOENT just as a missing file does, yet the caller must get a
  // different code.
  EXPECT_EQ(failureCodeOf([&] { readWholeFile("", 8); }), code::BadFileName);
}

TEST(OutputFile, ReplacesTheTargetOnlyAtClose) {
  TempDirectory dir;
  dir.put("JOB.GSC", "old\r\n");
  {
    OutputFile out(dir / "JOB.GSC");
    out.write("new ");
    out.write("content\r\n");
    // Both writes have been made, but a reader of the target must still see the old content until
    // close.
    EXPECT_EQ(dir.get("JOB.GSC"), "old\r\n");
    out.close();
    out.close();  // a second close changes nothing
    EXPECT_EQ(failureCodeOf([&] { out.write("late"); }), code::BadFileNumber);
  }
  EXPECT_EQ(dir.get("JOB.GSC"), "new content\r\n");
  // A count of one proves that no temporary stayed beside the target.
  EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(OutputFile, DestroyedWithoutCloseLeavesTheOldFileAndNoLitter) {
  TempDirectory dir;
  dir.put("JOB.GSC", "old\r\n");
  {
    OutputFile out(dir / "JOB.GSC");
    out.write("half of it");
  }
  EXPECT_EQ(dir.get("JOB.GSC"), "old\r\n");
  EXPECT_EQ(dir.entryCount(), 1u);
  { OutputFile out(dir / "NEW.GSC"); }
  EXPECT_FALSE(fileExists(dir / "NEW.GSC"));
}

TEST(OutputFile, NewFileTakesTheUsualModeAndAReplacedOneKeepsItsMode) {
  TempDirectory dir;
  // The mask belongs to the whole process, so it is set to a known value and put back afterwards.
  // With 022 a new file gets 0666 less 022, which is 0644.
  const mode_t mask = ::umask(022);
  {
    OutputFile out(dir / "NEW.OPT");
    out.close();
  }
  // Mode 0600 differs from the 0644 of a new file, so a replacement that lost the old mode would
  // be noticed.
  dir.put("OLD.OPT", "x");
  ::chmod((dir / "OLD.OPT").c_str(), 0600);
  {
    OutputFile out(dir / "OLD.OPT");
    out.close();
  }
  ::umask(mask);
  // The mask is already restored here, because a failing ASSERT leaves the test at once and would
  // carry 022 into later tests.
  struct stat info {};
  ASSERT_EQ(::stat((dir / "NEW.OPT").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  ASSERT_EQ(::stat((dir / "OLD.OPT").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(OutputFile, CannotBeCreatedWhereThereIsNoDirectory) {
  TempDirectory dir;
  // The failure has to come from the constructor, before a caller has written anything.
  EXPECT_EQ(failureCodeOf([&] { OutputFile out(dir / "NO-DIR/JOB.GSC"); }), code::FileNotFound);
  EXPECT_EQ(failureCodeOf([&] { OutputFile out(""); }), code::BadFileName);
  EXPECT_EQ(failureCodeOf([&] { OutputFile out(dir / std::string(300, 'A')); }), code::BadFileName);
}

TEST(OutputFile, ADirectoryInTheWayFailsAtCloseAndLeavesNoLitter) {
  TempDirectory dir;
  std::filesystem::create_directory(dir / "JOB.GSC");
  {
    // Opening succeeds although a directory holds the name, since the target is only replaced at
    // close.
    OutputFile out(dir / "JOB.GSC");
    out.write("content");
    EXPECT_EQ(failureCodeOf([&] { out.close(); }), code::BadFileName);
    // Unlike a second close after success, which does nothing, one after a failure must not look
    // like a finished save.
    EXPECT_EQ(failureCodeOf([&] { out.close(); }), code::BadFileName) << "a retry must fail again";
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "JOB.GSC"));
  EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(OutputFile, ReadOnlyDirectoryIsWriteProtected) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root from writing";
  TempDirectory dir;
  ::chmod(dir.path().c_str(), 0555);
  EXPECT_EQ(failureCodeOf([&] { OutputFile out(dir / "JOB.GSC"); }), code::DiskWriteProtected);
}

// A disk that fills up in the middle of a write: half the bytes go out, then ENOSPC.
ssize_t fillsUpHalfway(int fd, const void* data, std::size_t size) {
  if (size > 1) return ::write(fd, data, size / 2);
  errno = ENOSPC;
  return -1;
}
ssize_t oneByteAtATime(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size > 0 ? 1 : 0);
}
ssize_t interruptedEveryOtherCall(int fd, const void* data, std::size_t size) {
  // The flag lives on between calls: the first call is interrupted, the second writes everything,
  // the third is interrupted again.
  static bool interrupt = false;
  interrupt = !interrupt;
  if (interrupt) {
    errno = EINTR;
    return -1;
  }
  return ::write(fd, data, size);
}

TEST(OutputFile, DiskFullKeepsTheOldFileAndAFailedWriteCanBeRepeated) {
  TempDirectory dir;
  dir.put("REPORT.OPT", "old report\r\n");
  OutputFile out(dir / "REPORT.OPT");
  out.write("line 1\r\n");
  {
    // The inner scope ends the replacement, so the repeated write below reaches the real disk.
    WriteCallReplacement full(&fillsUpHalfway);
    EXPECT_EQ(failureCodeOf([&] { out.write("line 2\r\n"); }), code::DiskFull);
  }
  EXPECT_EQ(dir.get("REPORT.OPT"), "old report\r\n");
  out.write("line 2\r\n");  // room again: the same write once more
  out.close();
  // The bytes that went out before the failure must not appear ahead of the repeated line.
  EXPECT_EQ(dir.get("REPORT.OPT"), "line 1\r\nline 2\r\n");
}

TEST(WriteAll, GoesOnAfterShortAndInterruptedWrites) {
  TempDirectory dir;
  for (WriteCall call : {&oneByteAtATime, &interruptedEveryOtherCall}) {
    {
      // Declared before the output file, the replacement is still in force when that file is
      // closed and destroyed.
      WriteCallReplacement slow(call);
      OutputFile out(dir / "SLOW.TXT");
      out.write("every byte arrives");
      out.close();
    }
    EXPECT_EQ(dir.get("SLOW.TXT"), "every byte arrives");
  }
}

TEST(WriteAll, ReportsTheFullDevice) {
  int fd = ::open("/dev/full", O_WRONLY);
  if (fd < 0) GTEST_SKIP() << "no /dev/full here";
  // Linux makes each write to this device fail with ENOSPC. writeAll returns the errno value
  // itself and throws no Failure.
  EXPECT_EQ(writeAll(fd, "x"), ENOSPC);
  ::close(fd);
}

TEST(RenameNoReplace, MovesToAFreeNameAndRefusesATakenOne) {
  TempDirectory dir;
  dir.put("SCRATCH", "new");
  dir.put("TAKEN.TSP", "old");
  EXPECT_EQ(failureCodeOf([&] { renameNoReplace(dir / "SCRATCH", dir / "TAKEN.TSP"); }),
            code::FileAlreadyExists);
  // A refused move leaves both files as they were, so the caller can try another name.
  EXPECT_EQ(dir.get("SCRATCH"), "new");
  EXPECT_EQ(dir.get("TAKEN.TSP"), "old");
  renameNoReplace(dir / "SCRATCH", dir / "FREE.TSP");
  EXPECT_FALSE(fileExists(dir / "SCRATCH"));
  EXPECT_EQ(dir.get("FREE.TSP"), "new");
  EXPECT_EQ(failureCodeOf([&] { renameNoReplace(dir / "SCRATCH", dir / "OTHER"); }),
            code::FileNotFound);
}

TEST(CreateRemoveExists, WorkOnOneFile) {
  TempDirectory dir;
  dir.put("SCRATCH", "");
  createScratchFile(dir / "SCRATCH");  // an empty one left behind is ours to replace
  EXPECT_EQ(dir.get("SCRATCH"), "");
  EXPECT_TRUE(fileExists(dir / "SCRATCH"));
  removeFile(dir / "SCRATCH");
  EXPECT_FALSE(fileExists(dir / "SCRATCH"));
  EXPECT_EQ(failureCodeOf([&] { removeFile(dir / "SCRATCH"); }), code::FileNotFound);
  EXPECT_EQ(failureCodeOf([&] { removeFile(dir.path()); }), code::BadFileName);
  EXPECT_EQ(failureCodeOf([&] { createScratchFile(dir / "NO-DIR/X"); }), code::FileNotFound);
}

// Googletest builds a new fixture for each test, so each one lists a freshly filled directory.
class ListDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"JOB.GSC", "job2.gsc", "README", "a.b.gsc", "notes.txt", "GSC", ".hidden.gsc"}) {
      dir.put(name, "x");
    }
    // This directory's name matches *.GSC, so its absence from the results shows that only files
    // are listed.
    std::filesystem::create_directory(dir / "SUB.GSC");
    dir.put("SUB.GSC/INNER.GSC", "x");
  }
  TempDirectory dir;
};

TEST_F(ListDirectory, FollowsThePcWildcardRules) {
  // Names come back in byte order, capitals before small letters, and the hidden file is left out
  // even for *.*.
  EXPECT_EQ(listDirectory(dir.path(), "*.*"),
            (Names{"GSC", "JOB.GSC", "README", "a.b.gsc", "job2.gsc", "notes.txt"}));
  // Matching ignores case but returns names as they are on disk. The file GSC has no extension and
  // does not match.
  EXPECT_EQ(listDirectory(dir.path(), "*.GSC"), (Names{"JOB.GSC", "a.b.gsc", "job2.gsc"}));
  EXPECT_EQ(listDirectory(dir.path(), "job.*"), (Names{"JOB.GSC"}));
  // job2 is too long for three question marks, and a.b.gsc is not taken either, although a.b has
  // three characters.
  EXPECT_EQ(listDirectory(dir.path(), "???.GSC"), (Names{"JOB.GSC"}));
  EXPECT_EQ(listDirectory(dir.path(), "README.*"), (Names{"README"}));
  // No match gives an empty list, whereas a missing directory is a failure.
  EXPECT_EQ(listDirectory(dir.path(), "*.XYZ"), Names{});
}

TEST_F(ListDirectory, TakesADirectoryPartFromThePattern) {
  // The names returned do not carry the directory part of the pattern.
  EXPECT_EQ(listDirectory(dir.path(), "SUB.GSC/*.*"), (Names{"INNER.GSC"}));
  EXPECT_EQ(failureCodeOf([&] { listDirectory(dir / "MISSING", "*.*"); }), code::FileNotFound);
  EXPECT_EQ(failureCodeOf([&] { listDirectory(dir.path(), "B:/*.*"); }), code::FileNotFound);
}

}  // namespace
}  // namespace planka
