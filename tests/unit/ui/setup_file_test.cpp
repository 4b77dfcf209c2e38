// The display setup file: its read and written forms, and the file steps through the handler.

#include "common/ui/setup_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "common/platform/failure.h"
#include "common/platform/scripted_console.h"
#include "common/ui/location_numbers.h"
#include "ui/ui_test_support.h"

namespace planka {
namespace {

using testing::fullRow;
using testing::readFile;
using testing::writeFile;

struct ReadCase {
  const char* content;
  const char* textItem;
  float values[6];  // NORMAL, REVERSED, HIGHLIGHTED foregrounds, then the three backgrounds
};

TEST(SetupFileCodec, ReadsTheSevenItemsInEveryAllowedForm) {
  const ReadCase cases[] = {
      {"\"\",7,0,15,0,7,0\r\n", "", {7, 0, 15, 0, 7, 0}},
      {"\"My, text\",2,0,1,0,2,0\r\n", "My, text", {2, 0, 1, 0, 2, 0}},
      {"plain text,4,0,14,0,4,0", "plain text", {4, 0, 14, 0, 4, 0}},
      {"\"x\"\r\n0\r\n3\r\n5\r\n3\r\n0\r\n3\r\n", "x", {0, 3, 5, 3, 0, 3}},
      {"\"x\", 6 ,0, 3,0,6,0\n", "x", {6, 0, 3, 0, 6, 0}},
      {"\"x\",+2,-0,1.0,0,2,0,\"more\",9\r\n", "x", {2, 0, 1, 0, 2, 0}},  // an eighth item
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.content);
    const std::optional<ColourScheme> read = parseSetupFile(c.content);
    ASSERT_TRUE(read.has_value());
    const ColourScheme& s = *read;
    EXPECT_EQ(s.textItem, c.textItem);
    EXPECT_EQ(s.normalForeground, c.values[0]);
    EXPECT_EQ(s.reversedForeground, c.values[1]);
    EXPECT_EQ(s.highlightedForeground, c.values[2]);
    EXPECT_EQ(s.normalBackground, c.values[3]);
    EXPECT_EQ(s.reversedBackground, c.values[4]);
    EXPECT_EQ(s.highlightedBackground, c.values[5]);
  }
}

// What cannot be read as the text item and six colour numbers is no scheme at all.
TEST(SetupFileCodec, ContentThatIsNotTheSevenItemsIsRefused) {
  const std::string cases[] = {
      "",
      "\r\n\r\n",
      "\"x\"\r\n",
      "\"X\",7,0,15,0,7\r\n",        // one value short
      "\"X\",7,0,15,0,7,\r\n",       // the last one empty
      "\"X\",7,,15,0,7,0\r\n",       // an empty one between
      "\"X\",seven,0,15,0,7,0\r\n",  // a word
      "\"X\",7,0,15x,0,7,0\r\n",     // a number with text behind it
      "\"X\",7,0,15,0,7,nan\r\n",
      "\"X\",7,0,inf,0,7,0\r\n",
      "\"X\",7,0,-,0,7,0\r\n",
      "\"X\",7,0,1e,0,7,0\r\n",
      std::string("\"X\",7,0,15,0,7,\0\r\n", 17),
      std::string(100000, '\xff'),  // no separator at all: a single item
  };
  for (const std::string& content : cases) {
    SCOPED_TRACE(content.substr(0, 40));
    EXPECT_FALSE(parseSetupFile(content).has_value());
  }
}

TEST(SetupFileCodec, ControlBytesInTheTextItemAreReadAsBlanks) {
  const std::optional<ColourScheme> read = parseSetupFile("\"COL\x1bOUR\x07\",7,0,15,0,7,0\r\n");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->textItem, "COL OUR ");
}

TEST(SetupFileCodec, ShippedColoursAreThoseOfTheShippedFile) {
  const std::optional<ColourScheme> shipped =
      parseSetupFile(readFile(std::string(PLANKA_SOURCE_DIR) + "/data/SETUP.INT"));
  ASSERT_TRUE(shipped.has_value());
  EXPECT_EQ(shippedColourScheme(), *shipped);
}

TEST(SetupFileCodec, WrittenFormIsExact) {
  EXPECT_EQ(setupFileText(testing::monochromeScheme()), "\"\",7,0,15,0,7,0\r\n");
  ColourScheme fourth = testing::monochromeScheme("Site 4");
  fourth.normalForeground = 0;
  fourth.reversedForeground = 3;
  fourth.highlightedForeground = 5;
  fourth.normalBackground = 3;
  fourth.reversedBackground = 0;
  fourth.highlightedBackground = 3;
  EXPECT_EQ(setupFileText(fourth), "\"Site 4\",0,3,5,3,0,3\r\n");
}

TEST(SetupFileCodec, LongTextItemSurvivesARoundTrip) {
  const std::string longText(400, 'T');
  const ColourScheme written = testing::monochromeScheme(longText);
  const ColourScheme read = parseSetupFile(setupFileText(written)).value();
  EXPECT_EQ(read.textItem, longText);
  EXPECT_EQ(setupFileText(read), setupFileText(written));
}

// Our rule for values outside the palette: each is rounded, then the foreground is held within
// 0 to 31 (16 to 31 blink) and the background within 0 to 7.
TEST(SetupFileCodec, ColoursOutsideThePaletteAreClampedOnTheScreen) {
  const ColourScheme s = parseSetupFile("x,99,-4,6.6,12,-1,1e30\r\n").value();
  Screen screen;
  selectRole(screen, s, Role::Normal);
  EXPECT_EQ(screen.foreground(), 31);
  EXPECT_EQ(screen.background(), 7);
  selectRole(screen, s, Role::Reversed);
  EXPECT_EQ(screen.foreground(), 0);
  EXPECT_EQ(screen.background(), 0);
  selectRole(screen, s, Role::Highlighted);
  EXPECT_EQ(screen.foreground(), 7);
  EXPECT_EQ(screen.background(), 7);
}

// Takes away root's power over file permissions for the life of the object.
class WithoutRootPrivileges {
 public:
  WithoutRootPrivileges() : wasRoot_(::geteuid() == 0) {
    if (wasRoot_ && ::seteuid(65534) != 0) throw std::runtime_error("seteuid");
  }
  ~WithoutRootPrivileges() {
    if (wasRoot_ && ::seteuid(0) != 0) std::abort();
  }
  template <typename F>
  static void asOwner(F f) {
    const bool dropped = ::geteuid() != ::getuid();
    if (dropped && ::seteuid(0) != 0) std::abort();
    f();
    if (dropped && ::seteuid(65534) != 0) std::abort();
  }

 private:
  bool wasRoot_;
};

class SetupFileStepTest : public ::testing::Test {
 protected:
  ScriptedConsole console;
  ColourScheme colours;
  ErrorHandler errors{console, colours, planka01Identity(), "", ""};
  testing::WorkingDirectory directory;
};

TEST_F(SetupFileStepTest, ReadReplacesTheSchemeAndRecordsTheLocation) {
  writeFile("SETUP.INT", "\"ours\",2,0,1,0,2,0\r\n");
  readSetupFile(errors, colours, location::MenuReadSetup);
  EXPECT_EQ(colours.textItem, "ours");
  EXPECT_EQ(colours.highlightedForeground, 1.0f);
  EXPECT_EQ(errors.location(), 6.0f);
}

// A file that is there but cannot be read gives the shipped colours at once: no message, no key,
// and the text item of the shipped file, so that [F3] writes a complete good file.
TEST_F(SetupFileStepTest, FileThatCannotBeReadGivesTheShippedColoursWithoutAMessage) {
  struct Planted {
    const char* what;
    std::function<void()> plant;
  };
  const Planted cases[] = {
      {"one value short", [] { writeFile("SETUP.INT", "\"X\",7,0,15,0,7\r\n"); }},
      {"not numbers", [] { writeFile("SETUP.INT", "\"X\",a,b,c,d,e,f\r\n"); }},
      {"empty", [] { writeFile("SETUP.INT", ""); }},
      {"a directory", [] { std::filesystem::create_directory("SETUP.INT"); }},
      // Read without waiting for a writer, and without reading what never ends.
      {"a named pipe", [] { ::mkfifo("SETUP.INT", 0644); }},
      {"a link to /dev/zero", [] { std::filesystem::create_symlink("/dev/zero", "SETUP.INT"); }},
      {"good items, then a megabyte",
       [] { writeFile("SETUP.INT", "\"ours\",2,0,1,0,2,0\r\n" + std::string(1 << 20, ' ')); }},
      {"no permission to read",
       [] {
         writeFile("SETUP.INT", "\"ours\",2,0,1,0,2,0\r\n");
         ::chmod("SETUP.INT", 0);
       }},
  };
  ::chmod(".", 0755);  // the directory itself is open to the unprivileged reader
  for (const Planted& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all("SETUP.INT");
    c.plant();
    console = ScriptedConsole();  // no keys: a message waiting for one would throw
    colours = testing::distinctScheme();
    {
      WithoutRootPrivileges unprivileged;
      readSetupFile(errors, colours, location::MenuReadSetup);
    }
    EXPECT_EQ(colours, shippedColourScheme());
    EXPECT_EQ(console.beeps(), 0);
    EXPECT_EQ(console.screen().rowText(25), fullRow(""));
  }
}

TEST_F(SetupFileStepTest, WriteGoesAgainAfterAFileGroupFailureAtItsLocation) {
  // The first try fails because the directory is missing (file not found); the user makes it
  // while the message waits.
  console.pressCharacter(' ');
  console.onKey([&](std::size_t) { std::filesystem::create_directory("sub"); });
  colours = testing::monochromeScheme("t");
  writeSetupFile(errors, colours, location::MenuWriteSetup, "sub/SETUP.INT");
  EXPECT_EQ(readFile("sub/SETUP.INT"), "\"t\",7,0,15,0,7,0\r\n");
  EXPECT_EQ(console.keysRead(), 1u);
}

TEST_F(SetupFileStepTest, WriteProtectedDirectoryIsRetriedAfterEachKeyAndKeepsTheOldFile) {
  const std::string old = "\"old\",2,0,1,0,2,0\r\n";
  writeFile("SETUP.INT", old);
  ::chmod(".", 0555);
  std::vector<std::string> messages;
  std::vector<std::string> fileAtKeys;
  console.pressCharacter(' ').pressCharacter(' ');
  console.onKey([&](std::size_t index) {
    messages.push_back(console.screen().rowText(25));
    fileAtKeys.push_back(readFile("SETUP.INT"));
    if (index == 1) WithoutRootPrivileges::asOwner([] { ::chmod(".", 0777); });
  });
  colours = testing::monochromeScheme("old");
  {
    WithoutRootPrivileges unprivileged;
    writeSetupFile(errors, colours, location::MenuWriteSetup);
  }
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], fullRow("Disk write protected :: Press a key to continue"));
  EXPECT_EQ(messages[1], fullRow("Disk write protected :: Press a key to continue"));
  EXPECT_EQ(fileAtKeys[0], old);
  EXPECT_EQ(fileAtKeys[1], old);
  EXPECT_EQ(readFile("SETUP.INT"), "\"old\",7,0,15,0,7,0\r\n");
  EXPECT_EQ(console.beeps(), 2);
}

}  // namespace
}  // namespace planka
