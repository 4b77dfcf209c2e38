// File names between the screen (code page 437) and the disk (UTF-8 in a UTF-8 locale, the bytes
// as typed elsewhere), both ways.

#include "common/text/file_name_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace planka {
namespace {

struct NameCase {
  const char* what;
  std::string typed;   // code page 437, as on the screen
  std::string onDisk;  // in a UTF-8 locale
};

TEST(FileNameText, TypedNamesAreStoredAsUtf8AndShownAgainAsTyped) {
  const std::vector<NameCase> cases{
      {"plain ASCII, a directory part included", "jobs/REPORT.GSC", "jobs/REPORT.GSC"},
      {"an accented letter", "caf\x82.GSC", "caf\xC3\xA9.GSC"},
      {"the scratch file", "\xF2\xF2\xF2", "\xE2\x89\xA5\xE2\x89\xA5\xE2\x89\xA5"},
      {"box drawing and Greek", "\xC9\xCD\xE0", "\xE2\x95\x94\xE2\x95\x90\xCE\xB1"},
      {"the last byte", "\xFF", "\xC2\xA0"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(diskFileName(c.typed, FileNameEncoding::Utf8), c.onDisk) << c.what;
    EXPECT_EQ(shownFileName(c.onDisk, FileNameEncoding::Utf8), c.typed) << c.what;
  }
}

TEST(FileNameText, EveryTypedByteComesBackTheSame) {
  std::string every;
  for (int b = 32; b < 256; ++b) {
    if (b != 127) every.push_back(static_cast<char>(b));
  }
  for (FileNameEncoding encoding : {FileNameEncoding::Utf8, FileNameEncoding::Bytes}) {
    EXPECT_EQ(shownFileName(diskFileName(every, encoding), encoding), every);
  }
}

TEST(FileNameText, NamesOnDiskWithoutACodePage437FormShowAQuestionMark) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"\xE6\x97\xA5\xE6\x9C\xAC.GSC", "??.GSC"},  // two characters outside the code page
      {"caf\x82.GSC", "caf?.GSC"},                 // bytes that are not UTF-8
      {"\xC3", "?"},                               // a character cut short
      {"\xC0\xAF", "??"},                          // an overlong "/"
      {"\xED\xA0\x80", "???"},                     // a surrogate
      {"a\x1b[2Jb", "a?[2Jb"},                     // a control byte never reaches the screen
      {"\xF0\x9F\x98\x80!", "?!"},                 // a character beyond the first plane
  };
  for (const auto& [onDisk, shown] : cases) {
    EXPECT_EQ(shownFileName(onDisk, FileNameEncoding::Utf8), shown) << onDisk;
  }
}

// Any name a disk can hold, here every name of one or two bytes: one screen character at most
// for each byte, and never a control byte.
TEST(FileNameText, AnyNameFromDiskShowsAsAtMostOneSafeCharacterPerByte) {
  std::string name(2, '\0');
  for (int first = 1; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      name[0] = static_cast<char>(first);
      name[1] = static_cast<char>(second);
      const std::string_view onDisk(name.data(), second == 0 ? 1 : 2);
      for (FileNameEncoding encoding : {FileNameEncoding::Utf8, FileNameEncoding::Bytes}) {
        const std::string shown = shownFileName(onDisk, encoding);
        ASSERT_GE(shown.size(), 1u);
        ASSERT_LE(shown.size(), onDisk.size());
        for (char c : shown) {
          const auto byte = static_cast<unsigned char>(c);
          ASSERT_TRUE(byte >= 32 && byte != 127) << first << "," << second;
        }
      }
    }
  }
}

TEST(FileNameText, OtherLocalesKeepTheBytesButNotTheControls) {
  EXPECT_EQ(diskFileName("caf\x82.GSC", FileNameEncoding::Bytes), "caf\x82.GSC");
  EXPECT_EQ(shownFileName("caf\xC3\xA9.GSC", FileNameEncoding::Bytes), "caf\xC3\xA9.GSC");
  EXPECT_EQ(shownFileName("a\nb\x7f", FileNameEncoding::Bytes), "a?b?");
}

}  // namespace
}  // namespace planka
