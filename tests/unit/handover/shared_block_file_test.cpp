// The shared block's crossing: a private file named in the environment, read once and removed,
// never left behind by a hand-over that fails, and never taken from a file that is not one.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "common/platform/failure.h"
#include "common/platform/scripted_console.h"
#include "common/platform/write_all.h"
#include "common/ui/handover.h"
#include "ui/ui_test_support.h"

namespace planka {
namespace {

namespace fs = std::filesystem;

SharedBlock sampleBlock() {
  SharedBlock b;
  b.project = "WATER PLANT";
  b.voltsPhase = 4;
  b.fuel = 1;
  b.loadCount = 2;
  b.motorLoadTexts[2] = {"K", "CHILLER"};
  b.sizingOptions[20][9] = 1;
  b.specText[5] = "100XKA";
  b.specKva = 125.5f;
  return b;
}

class SharedBlockFileTest : public ::testing::Test {
 protected:
  SharedBlockFileTest() {
    const char* old = std::getenv("TMPDIR");
    if (old != nullptr) savedTmpdir = old;
    ::setenv("TMPDIR", temporary.path().c_str(), 1);
    ::unsetenv(SharedBlockVariable);
  }
  ~SharedBlockFileTest() override {
    if (savedTmpdir)
      ::setenv("TMPDIR", savedTmpdir->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    ::unsetenv(SharedBlockVariable);
  }

  std::size_t filesInTemporary() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(temporary.path()), {}));
  }
  void makeProgram(const std::string& content) {
    testing::writeFile(programs.path() / "PLANKA03", content);
    ::chmod((programs.path() / "PLANKA03").c_str(), 0755);
  }
  void expectHandOverFails() {
    try {
      handOver(console, programs.path().string(), "PLANKA03", sampleBlock());
      ADD_FAILURE() << "the hand-over should have failed";
    } catch (const Failure& f) {
      EXPECT_EQ(f.code, code::FileNotFound);
    }
  }

  std::optional<std::string> savedTmpdir;
  testing::WorkingDirectory temporary;
  testing::WorkingDirectory programs;
  ScriptedConsole console;
};

TEST_F(SharedBlockFileTest, WrittenPrivatelyReadOnceAndRemoved) {
  const std::string path = writeSharedBlockFile(sampleBlock());
  EXPECT_EQ(fs::path(path).parent_path(), temporary.path());
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  ::setenv(SharedBlockVariable, path.c_str(), 1);
  const std::optional<SharedBlock> received = receiveSharedBlock();
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(*received, sampleBlock());
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(std::getenv(SharedBlockVariable), nullptr);
  EXPECT_FALSE(receiveSharedBlock().has_value());  // a second start gets nothing
}

TEST_F(SharedBlockFileTest, NoVariableOrAMissingFileIsNoBlock) {
  EXPECT_FALSE(receiveSharedBlock().has_value());
  ::setenv(SharedBlockVariable, (temporary.path() / "planka-shared-gone").c_str(), 1);
  EXPECT_FALSE(receiveSharedBlock().has_value());
  EXPECT_EQ(std::getenv(SharedBlockVariable), nullptr);
}

TEST_F(SharedBlockFileTest, AShortBlockFileIsNoBlockAndIsRemoved) {
  const fs::path path = temporary.path() / "planka-shared-short";
  testing::writeFile(path, encodeSharedBlock(sampleBlock()).substr(0, 100));
  EXPECT_FALSE(takeSharedBlockFile(path.string()).has_value());
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(SharedBlockFileTest, AnyOtherFileIsNeitherTakenNorRemoved) {
  const fs::path other = temporary.path() / "notes.txt";
  testing::writeFile(other, encodeSharedBlock(sampleBlock()));
  EXPECT_TRUE(takeSharedBlockFile(other.string()).has_value());  // read, as it is a good block
  EXPECT_TRUE(fs::exists(other));                                // but never removed
  EXPECT_FALSE(takeSharedBlockFile(temporary.path().string()).has_value());  // a directory
  EXPECT_TRUE(fs::exists(temporary.path()));
}

TEST_F(SharedBlockFileTest, AMissingProgramLeavesNoFileBehind) {
  expectHandOverFails();
  EXPECT_EQ(filesInTemporary(), 0u);
  EXPECT_EQ(std::getenv(SharedBlockVariable), nullptr);
}

TEST_F(SharedBlockFileTest, AFailedStartRemovesTheFileAndClearsTheVariable) {
  makeProgram(std::string("\x01\x02 not a program\n"));
  expectHandOverFails();
  EXPECT_EQ(filesInTemporary(), 0u);
  EXPECT_EQ(std::getenv(SharedBlockVariable), nullptr);
}

TEST_F(SharedBlockFileTest, AHandOverWithoutABlockClearsTheVariable) {
  ::setenv(SharedBlockVariable, "/tmp/planka-shared-stale", 1);
  makeProgram(std::string("\x01\x02 not a program\n"));
  try {
    handOver(console, programs.path().string(), "PLANKA03");
  } catch (const Failure&) {
  }
  EXPECT_EQ(std::getenv(SharedBlockVariable), nullptr);
}

// A temporary directory that takes no block file gives the message that fits what is wrong with
// it, and nothing is left behind: missing is "Disk not ready" (not "File not found", which asks
// for the program diskette), refusing is "Disk write protected", full is "Disk full".
TEST_F(SharedBlockFileTest, ATemporaryDirectoryThatTakesNoFileGivesTheCodeThatFits) {
  makeProgram(std::string("\x01\x02 not a program\n"));  // never started, whatever happens
  const auto codeOfHandOver = [&] {
    try {
      handOver(console, programs.path().string(), "PLANKA03", sampleBlock());
    } catch (const Failure& f) {
      return f.code;
    }
    return 0;
  };

  ::setenv("TMPDIR", (temporary.path() / "gone").c_str(), 1);
  EXPECT_EQ(codeOfHandOver(), code::DiskNotReady);

  ::setenv("TMPDIR", temporary.path().c_str(), 1);
  static bool fullDisk = false;
  const WriteCall realWrite =
      replaceWriteCallForTesting([](int fd, const void* data, std::size_t size) -> ssize_t {
        if (!fullDisk) return ::write(fd, data, size);
        errno = ENOSPC;
        return -1;
      });
  fullDisk = true;
  EXPECT_EQ(codeOfHandOver(), code::DiskFull);
  fullDisk = false;
  replaceWriteCallForTesting(realWrite);
  EXPECT_EQ(filesInTemporary(), 0u);

  ::chmod(temporary.path().c_str(), 0555);
  ::chmod(programs.path().c_str(), 0755);
  // Root writes anywhere: the directory refuses only an ordinary user.
  const bool wasRoot = ::geteuid() == 0;
  if (wasRoot && ::seteuid(65534) != 0) FAIL() << "cannot act as an ordinary user";
  const int refused = codeOfHandOver();
  if (wasRoot && ::seteuid(0) != 0) std::abort();
  ::chmod(temporary.path().c_str(), 0700);
  EXPECT_EQ(refused, code::DiskWriteProtected);
  EXPECT_EQ(filesInTemporary(), 0u);
  EXPECT_EQ(std::getenv(SharedBlockVariable), nullptr);
}

// The started program finds, in the named file, exactly the bytes of the block, privately kept.
TEST_F(SharedBlockFileTest, TheStartedProgramFindsTheBlock) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::writeFile(programs.path() / "expected", encodeSharedBlock(sampleBlock()));
  makeProgram(
      "#!/bin/sh\n"
      "cmp -s \"$PLANKA_SHARED_BLOCK\" \"" +
      (programs.path() / "expected").string() +
      "\" || exit 3\n"
      "[ \"$(stat -c %a \"$PLANKA_SHARED_BLOCK\")\" = 600 ] || exit 4\n"
      "exit 7\n");
  EXPECT_EXIT(handOver(console, programs.path().string(), "PLANKA03", sampleBlock()),
              ::testing::ExitedWithCode(7), "");
}

// A program killed after writing its block, before the next one took it, leaves a private file
// in the temporary directory; the next block written there removes it, and nothing else.
TEST_F(SharedBlockFileTest, ABlockFileOfAProcessThatHasEndedIsRemovedByTheNext) {
  const pid_t ended = ::fork();
  if (ended == 0) {
    writeSharedBlockFile(sampleBlock());
    ::_exit(0);
  }
  ::waitpid(ended, nullptr, 0);
  ASSERT_EQ(filesInTemporary(), 1u);
  const std::string left = fs::directory_iterator(temporary.path())->path().filename().string();
  EXPECT_EQ(left.rfind("planka-shared-" + std::to_string(ended) + "-", 0), 0u) << left;
  const std::string running = "planka-shared-" + std::to_string(::getppid()) + "-AbCdEf";
  for (const std::string& kept : {running, std::string("planka-shared-OLDXYZ"),
                                  std::string("notes-" + std::to_string(ended) + "-x")}) {
    testing::writeFile(temporary.path() / kept, "kept");
  }
  const std::string path = writeSharedBlockFile(sampleBlock());
  EXPECT_EQ(fs::path(path).filename().string().rfind(
                "planka-shared-" + std::to_string(::getpid()) + "-", 0),
            0u)
      << path;
  EXPECT_FALSE(fs::exists(temporary.path() / left));
  EXPECT_EQ(filesInTemporary(), 4u);  // the new one and the three that are not stale blocks
  EXPECT_TRUE(takeSharedBlockFile(path).has_value());
}

}  // namespace
}  // namespace planka
