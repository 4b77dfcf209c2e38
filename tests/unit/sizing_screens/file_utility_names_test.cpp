// File names typed in the file utility and shown in its listing: in a UTF-8 locale a name typed
// in code page 437 is kept on disk as UTF-8 and listed as typed; elsewhere the bytes are kept as
// they are. The scratch file of the name check is never listed.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "common/ui/destination_question.h"
#include "sizing/documents/configuration_file.h"
#include "sizing/screens/file_utility.h"
#include "sizing_screens/sizing_program_test_support.h"

namespace planka {
namespace {

namespace fs = std::filesystem;
using testing::fullRow;
using testing::readFile;
using testing::rowOf;
using testing::writeFile;

const std::string kCafeTyped = "caf\x82";         // "café" in code page 437
const std::string kCafeUtf8 = "caf\xC3\xA9.GSC";  // its file in a UTF-8 locale

std::set<std::string> filesIn(const fs::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class FileUtilityNamesTest : public ::testing::Test, protected testing::SizingFixture {
 protected:
  FileUtilityNamesTest() {
    console.onKey([this](std::size_t index) { atKey[index] = console.screen(); });
    program.configuration.project = "CAFE ON THE SQUARE" + std::string(12, ' ');
  }
  std::string rowAt(std::size_t key, int r) const { return atKey.at(key).rowText(r); }

  std::map<std::size_t, Screen> atKey;
};

TEST_F(FileUtilityNamesTest, InAUtf8LocaleATypedNameIsStoredAsUtf8AndFoundAgainByTheSameName) {
  context.fileNames = FileNameEncoding::Utf8;
  console.pressExtended(scan::F1).type(kCafeTyped + "\r");  // keys 0 to 5: save
  console.pressExtended(scan::F5).type(kCafeTyped + "\r");  // keys 6 to 11: identify
  console.type(" ");                                        // key 12
  console.pressExtended(scan::F3).type(kCafeTyped + ".GSC\r").pressExtended(scan::F6);
  std::set<std::string> afterSave;
  console.onKey([&](std::size_t index) {
    atKey[index] = console.screen();
    if (index == 6) afterSave = filesIn(directory.path());
  });
  runFileUtility(program);
  EXPECT_EQ(afterSave, std::set<std::string>{kCafeUtf8});
  EXPECT_EQ(rowAt(12, 13).substr(0, 28), "PROJECT: CAFE ON THE SQUARE ");
  EXPECT_TRUE(filesIn(directory.path()).empty()) << "deleted by the name as typed";
}

TEST_F(FileUtilityNamesTest, InAUtf8LocaleTheListingShowsNamesInCodePage437WithoutTheScratchFile) {
  context.fileNames = FileNameEncoding::Utf8;
  writeFile(kCafeUtf8, "");
  writeFile("x\x82.GSC", "");         // not UTF-8: written by a program of another locale
  writeFile("\xE6\x97\xA5.GSC", "");  // a character code page 437 cannot show
  writeFile(diskFileName(kScratchFileName, FileNameEncoding::Utf8), "");
  writeFile(diskFileName(kScratchFileName, FileNameEncoding::Bytes), "");
  console.pressExtended(scan::F4).type("\r").type(" ").pressExtended(scan::F6);  // keys 0 to 3
  runFileUtility(program);
  EXPECT_EQ(rowAt(2, 13), rowOf({{1, "caf\x82.GSC"}, {17, "x?.GSC"}, {33, "?.GSC"}}));
  EXPECT_EQ(rowAt(2, 14), fullRow(""));
}

TEST_F(FileUtilityNamesTest, InOtherLocalesTheTypedBytesAreTheNameOnDisk) {
  context.fileNames = FileNameEncoding::Bytes;
  console.pressExtended(scan::F1).type(kCafeTyped + "\r");  // keys 0 to 5
  console.pressExtended(scan::F4).type("\r").type(" ");     // keys 6 to 8
  console.pressExtended(scan::F6);
  runFileUtility(program);
  EXPECT_EQ(filesIn(directory.path()), std::set<std::string>{kCafeTyped + ".GSC"});
  EXPECT_EQ(rowAt(8, 13), rowOf({{1, kCafeTyped + ".GSC"}}));
}

TEST_F(FileUtilityNamesTest, AListingOfNothingButTheScratchFileFindsNoFile) {
  writeFile(scratchFilePathFor("X", context.fileNames), "");
  console.pressExtended(scan::F4).type("\r").type(" ").pressExtended(scan::F6);  // keys 0 to 3
  runFileUtility(program);
  EXPECT_EQ(rowAt(2, 25), fullRow("File not found :: Press a key to continue"));
}

}  // namespace
}  // namespace planka
