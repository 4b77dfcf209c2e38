// The error handler as the user meets it: the message on row 25, the beep, the key, and the
// recovery that follows.

#include "common/ui/error_handler.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "common/platform/failure.h"
#include "common/platform/scripted_console.h"
#include "common/ui/location_numbers.h"
#include "ui/ui_test_support.h"

namespace planka {
namespace {

using testing::CellColours;
using testing::coloursAt;
using testing::fullRow;

const std::string kBlankMessageRow = std::string(79, ' ') + ' ';
const std::string kDiskette =
    "PUT DISKETTE WITH PROGRAMS IN DEFAULT DRIVE :: Press a key to continue";

class ErrorHandlerTest : public ::testing::Test {
 protected:
  ErrorHandler makeHandler(const ProgramIdentity& identity = planka01Identity()) {
    return ErrorHandler(console, colours, identity, "(800) 555-0142", "EXT. 210");
  }
  std::string row(int r) const { return console.screen().rowText(r); }

  ScriptedConsole console;
  ColourScheme colours = testing::distinctScheme();
};

// The messages that wait for a key, with what follows: the device group is retried with row 25
// blanked; the file group at a location without a row is retried with the message left.
struct KeyedMessage {
  int code;
  const char* message;
  bool rowBlankedAfter;
};

TEST_F(ErrorHandlerTest, EachKeyedMessageBeepsWaitsForAKeyAndRetries) {
  const KeyedMessage cases[] = {
      {code::DeviceUnavailable, "Device unavailable :: Press a key to continue", true},
      {code::DeviceIoError, "Device I/O error :: Press a key to continue", true},
      {code::OutOfPaper, "Out of paper error :: Press a key to continue", true},
      {code::DeviceTimeout, "Device timeout :: Press a key to continue", true},
      {code::DeviceFault, "Device fault :: Press a key to continue", true},
      {code::FileNotFound, "File not found :: Press a key to continue", false},
      {code::DiskFull, "Disk full :: Press a key to continue", false},
      {code::BadFileName, "Bad file name :: Press a key to continue", false},
      {code::BadFileNumber, "Bad file name :: Press a key to continue", false},
      {code::DiskWriteProtected, "Disk write protected :: Press a key to continue", true},
      {code::DiskNotReady, "Disk not ready :: Press a key to continue", true},
  };
  for (const KeyedMessage& c : cases) {
    SCOPED_TRACE(c.code);
    console = ScriptedConsole();
    console.screen().clear();
    console.screen().setColours(3, 4);  // the colours of the step that failed
    console.pressCharacter('x');
    std::string shown;
    console.onKey([&](std::size_t) { shown = row(25); });
    ErrorHandler handler = makeHandler();
    handler.record(999);  // a location without a row in the table

    EXPECT_TRUE(handler.handle(c.code, 1));
    EXPECT_EQ(shown, fullRow(c.message));
    EXPECT_EQ(coloursAt(console.screen(), 25, 1), (CellColours{14, 5}));
    EXPECT_EQ(console.beeps(), 1);
    EXPECT_EQ(console.keysRead(), 1u);
    EXPECT_EQ(row(25), c.rowBlankedAfter ? kBlankMessageRow : fullRow(c.message));
    // The colours in force before the failure are not restored.
    EXPECT_EQ(console.screen().foreground(), 14);
    EXPECT_EQ(console.screen().background(), 5);
  }
}

TEST_F(ErrorHandlerTest, OutOfMemoryAndStringSpaceEndAtOnceWithTheMessageLeft) {
  for (auto [errorCode, message] : {std::pair{code::OutOfMemory, "Out of memory"},
                                    std::pair{code::OutOfStringSpace, "Out of string space"}}) {
    console = ScriptedConsole();  // no keys: waiting for one would throw ScriptExhausted
    ErrorHandler handler = makeHandler();
    try {
      handler.handle(errorCode, 3);
      FAIL() << "the program must end";
    } catch (const ProgramEnd& end) {
      EXPECT_TRUE(end.keepScreen);
      EXPECT_NE(end.exitStatus, 0);
    }
    EXPECT_EQ(row(25), fullRow(message));
    EXPECT_EQ(console.beeps(), 1);
  }
}

TEST_F(ErrorHandlerTest, OverwriteQuestionEchoesTheKeyAndSetsTheFlag) {
  console.pressCharacter('n');
  ErrorHandler handler = makeHandler();
  EXPECT_FALSE(handler.fileExistsFlag());

  EXPECT_FALSE(handler.handle(code::FileAlreadyExists, 1));  // continue
  EXPECT_EQ(row(25), fullRow("File already exists :: Overwrite (Y or N)? n"));
  EXPECT_TRUE(handler.fileExistsFlag());
  EXPECT_EQ(handler.overwriteAnswer(), 'n');
  EXPECT_EQ(console.beeps(), 1);
  handler.clearFileExistsFlag();
  EXPECT_FALSE(handler.fileExistsFlag());
}

TEST_F(ErrorHandlerTest, OverwriteQuestionAnsweredWithAnExtendedKeyEchoesNothing) {
  console.pressExtended(scan::F1);
  ErrorHandler handler = makeHandler();
  handler.handle(code::FileAlreadyExists, 1);
  EXPECT_EQ(row(25), fullRow("File already exists :: Overwrite (Y or N)? "));
  EXPECT_EQ(handler.overwriteAnswer(), '\0');
}

TEST_F(ErrorHandlerTest, RangeMessageInFreeNumberFormatThenBlankRowAndReversedColours) {
  console.pressCharacter(' ');
  std::string shown;
  console.onKey([&](std::size_t) { shown = row(25); });
  ErrorHandler handler = makeHandler();
  handler.rangeError(1, 9);
  EXPECT_EQ(shown, fullRow("Input range error :: Range is  1  to  9 "));
  EXPECT_EQ(row(25), kBlankMessageRow);
  EXPECT_EQ(console.screen().foreground(), 3);
  EXPECT_EQ(console.screen().background(), 4);
  EXPECT_EQ(console.beeps(), 1);
}

TEST_F(ErrorHandlerTest, UnknownCodeShowsTheFatalScreenWithoutWaitingAndEnds) {
  ErrorHandler handler = makeHandler();
  EXPECT_THROW(handler.handle(code::InputPastEnd, 6), ProgramEnd);
  EXPECT_EQ(row(7), fullRow(""));
  EXPECT_EQ(
      row(8),
      fullRow("AN UNACCEPTABLE PROGRAM ERROR HAS OCCURED.  PROGRAM EXECUTION WILL TERMINATE"));
  EXPECT_EQ(
      row(9),
      fullRow("AT THIS POINT.  PLEASE CONTACT THE TARVEK CO., GENERATOR DIVISION, AT (800) "));
  EXPECT_EQ(row(10),
            fullRow("555-0142 EXT. 210.  REPORT THE ERROR INFORMATION THAT APPEARS BELOW."));
  EXPECT_EQ(row(11), fullRow(""));
  EXPECT_EQ(row(12), fullRow("THE PROGRAM ID IS   - PLANKA01"));
  EXPECT_EQ(row(13), fullRow("THE ERROR NUMBER IS -  62 "));
  EXPECT_EQ(row(14), fullRow("THE ERROR LINE IS   -  6 "));
  EXPECT_EQ(coloursAt(console.screen(), 1, 1), (CellColours{14, 5}));  // cleared in HIGHLIGHTED
  EXPECT_EQ(console.beeps(), 0);
}

TEST_F(ErrorHandlerTest, FatalScreenKeepsALongPhoneNumberOffColumn80) {
  ErrorHandler handler(console, colours, planka03Identity(), "+44-20-7946-0000-1234", "");
  EXPECT_THROW(handler.fatal(999, 12), ProgramEnd);
  EXPECT_EQ(
      row(9),
      fullRow("AT THIS POINT.  PLEASE CONTACT THE TARVEK CO., GENERATOR DIVISION, AT +44-20-79"));
  EXPECT_EQ(row(10), fullRow("46-0000-1234.  REPORT THE ERROR INFORMATION THAT APPEARS BELOW."));
  EXPECT_EQ(row(12), fullRow("THE PROGRAM ID IS   - PLANKA03"));
}

// Whatever the number and extension, rows 9 and 10 end before column 80 and nothing below moves.
TEST_F(ErrorHandlerTest, FatalScreenFitsAnyNumberAndExtensionIntoRowsNineAndTen) {
  const std::string row10Text = ".  REPORT THE ERROR INFORMATION THAT APPEARS BELOW.";
  const std::string row9Text =
      "AT THIS POINT.  PLEASE CONTACT THE TARVEK CO., GENERATOR DIVISION, AT ";
  const struct {
    std::string phone;
    std::string extension;
    std::string row9;
    std::string row10;
  } cases[] = {
      {"(800) 555-0142", "", "(800) ", "555-0142"},
      {"555-0142", "EXT. 210", "555-0142", "EXT. 210"},
      {"", "EXT. 210", "", "EXT. 210"},
      // A break after the blank would leave row 10 too long: the number is broken at column 79.
      {"(8 00)5550142-123456789", "EXT. 1234", "(8 00)555", "0142-123456789 EXT. 1234"},
      // Too long either way: broken after the blank, row 10 cut.
      {"( 800 ) 555 0142 12345678", "EXT. 12345678", "( 800 ) ", "555 0142 12345678 EXT. 12345"},
      {std::string(100 * 1024, '5'), "", std::string(9, '5'), std::string(28, '5')},
      {"(800) 555-0142", std::string(100 * 1024, 'X'), "(800) ",
       "555-0142 " + std::string(19, 'X')},
  };
  for (const auto& c : cases) {
    ErrorHandler handler(console, colours, planka02Identity(), c.phone, c.extension);
    EXPECT_THROW(handler.fatal(62, 7), ProgramEnd);
    EXPECT_EQ(row(9), fullRow(row9Text + c.row9)) << c.phone.substr(0, 30);
    EXPECT_EQ(row(10), fullRow(c.row10 + row10Text)) << c.phone.substr(0, 30);
    EXPECT_EQ(row(11), fullRow(""));
    EXPECT_EQ(row(12), fullRow("THE PROGRAM ID IS   - PLANKA02"));
    EXPECT_EQ(row(14), fullRow("THE ERROR LINE IS   -  7 "));
  }
}

TEST_F(ErrorHandlerTest, MessagesBeforeTheSetupFileIsReadAreWhiteOnBlack) {
  colours = ColourScheme{};  // all six values still 0
  console.pressCharacter('x');
  ErrorHandler handler = makeHandler();
  handler.record(999);
  handler.handle(code::FileNotFound, 1);
  EXPECT_EQ(coloursAt(console.screen(), 25, 1), (CellColours{7, 0}));
}

TEST_F(ErrorHandlerTest, MissingSetupFileAtStartUpAsksForTheDisketteThenOpensItAgain) {
  console.pressCharacter('a').pressCharacter('b');
  std::vector<std::string> rowsAtKeys;
  console.onKey([&](std::size_t) { rowsAtKeys.push_back(row(25)); });
  ErrorHandler handler = makeHandler();
  handler.record(location::MenuReadSetup);
  int tries = 0;
  handler.attempt(6, [&] {
    if (++tries == 1) throw Failure(code::FileNotFound);
  });
  EXPECT_EQ(tries, 2);
  ASSERT_EQ(rowsAtKeys.size(), 2u);
  EXPECT_EQ(rowsAtKeys[0], fullRow("File not found :: Press a key to continue"));
  EXPECT_EQ(rowsAtKeys[1], fullRow(kDiskette));
  EXPECT_EQ(row(25), fullRow(kDiskette));  // the message is left on row 25
  EXPECT_EQ(console.beeps(), 1);           // the diskette message has no beep
}

TEST_F(ErrorHandlerTest, AMessageAfterTheLongerDisketteMessageShowsAlone) {
  for (int i = 0; i < 4; ++i) console.pressCharacter(' ');
  std::vector<std::string> rowsAtKeys;
  console.onKey([&](std::size_t) { rowsAtKeys.push_back(row(25)); });
  ErrorHandler handler = makeHandler();
  handler.record(location::MenuHandOverSizing);
  int tries = 0;
  handler.attempt(144, [&] {
    if (++tries <= 2) throw Failure(code::FileNotFound);
  });
  ASSERT_EQ(rowsAtKeys.size(), 4u);
  EXPECT_EQ(rowsAtKeys[2], fullRow("File not found :: Press a key to continue"));
  EXPECT_EQ(console.screen().cursorColumn(), 71);  // behind the diskette message
}

TEST_F(ErrorHandlerTest, DeviceFailureIsRetriedForAsLongAsItRecurs) {
  for (int i = 0; i < 3; ++i) console.pressCharacter(' ');
  ErrorHandler handler = makeHandler();
  int tries = 0;
  handler.attempt(40, [&] {
    if (++tries <= 3) throw Failure(code::OutOfPaper);
  });
  EXPECT_EQ(tries, 4);
  EXPECT_EQ(console.beeps(), 3);
  EXPECT_EQ(row(25), kBlankMessageRow);
}

TEST_F(ErrorHandlerTest, OutOfMemoryInAStepEndsTheProgram) {
  ErrorHandler handler = makeHandler();
  EXPECT_THROW(handler.attempt(5, [] { throw std::bad_alloc(); }), ProgramEnd);
  EXPECT_EQ(row(25), fullRow("Out of memory"));
  EXPECT_THROW(handler.attempt(5, [] { throw std::length_error("text"); }), ProgramEnd);
  EXPECT_EQ(row(25), fullRow("Out of string space"));
}

// Where a file-group failure goes, by program, location and code: every row of the three
// location tables. A diskette row shows the diskette message and waits for a second key; a
// resume row leaves the first message on row 25 and unwinds to its place.
std::string fileGroupMessage(int errorCode) {
  switch (errorCode) {
    case code::FileNotFound:
      return "File not found :: Press a key to continue";
    case code::DiskFull:
      return "Disk full :: Press a key to continue";
    default:
      return "Bad file name :: Press a key to continue";
  }
}

struct LocationCase {
  const ProgramIdentity& (*identity)();
  int location;
  int errorCode;
  int place;  // 0: the diskette message, then the step is retried
};

TEST_F(ErrorHandlerTest, FileGroupFollowsEveryRowOfTheLocationTables) {
  const LocationCase cases[] = {
      {planka01Identity, 6, code::FileNotFound, 0},
      {planka01Identity, 144, code::FileNotFound, 0},
      {planka01Identity, 406, code::DiskFull, 406},
      {planka01Identity, 618, code::BadFileName, 618},
      {planka02Identity, 18, code::FileNotFound, 0},
      {planka02Identity, 30, code::FileNotFound, 0},
      {planka02Identity, 35, code::FileNotFound, 0},
      {planka02Identity, 44, code::BadFileNumber, 0},
      {planka02Identity, 46, code::FileNotFound, 0},
      {planka02Identity, 504, code::DiskFull, 504},
      {planka02Identity, 608, code::BadFileName, 608},
      {planka02Identity, 727, code::DiskFull, 608},  // abandons the save as 608 does
      {planka02Identity, 615, code::FileNotFound, 615},
      {planka02Identity, 748, code::BadFileNumber, 748},
      {planka02Identity, 619, code::FileNotFound, 619},
      {planka02Identity, 645, code::FileNotFound, 645},
      {planka02Identity, location::SizingHandOverGenspec, code::FileNotFound, 0},
      {planka03Identity, 6, code::FileNotFound, 0},
      {planka03Identity, 20, code::BadFileName, location::GenspecFileNameQuestion},
      {planka03Identity, 20, code::BadFileNumber, location::GenspecFileNameQuestion},
      {planka03Identity, 20, code::DiskFull, location::GenspecOpenOutput},
      {planka03Identity, 20, code::FileNotFound, location::GenspecOpenOutput},
      {planka03Identity, 400, code::FileNotFound, 0},
  };
  for (const LocationCase& c : cases) {
    SCOPED_TRACE(c.identity().name + " at " + std::to_string(c.location) + " code " +
                 std::to_string(c.errorCode));
    console = ScriptedConsole();
    const int keys = c.place == 0 ? 2 : 1;
    for (int i = 0; i < keys; ++i) console.pressCharacter(' ');
    ErrorHandler handler = makeHandler(c.identity());
    handler.record(c.location);
    if (c.place == 0) {
      EXPECT_TRUE(handler.handle(c.errorCode, 1));
      EXPECT_EQ(row(25), fullRow(kDiskette));
    } else {
      try {
        handler.handle(c.errorCode, 1);
        ADD_FAILURE() << "expected to resume";
      } catch (const ResumeAt& resume) {
        EXPECT_EQ(resume.place, c.place);
      }
      EXPECT_EQ(row(25), fullRow(fileGroupMessage(c.errorCode)));  // the first message stays
    }
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_EQ(console.beeps(), 1);
  }
}

// No location beyond those listed has a row of its own: any other location is retried.
TEST_F(ErrorHandlerTest, LocationTablesHoldNoOtherRows) {
  EXPECT_EQ(planka01Identity().locations.size(), 4u);
  EXPECT_EQ(planka02Identity().locations.size(), 13u);
  EXPECT_EQ(planka03Identity().locations.size(), 3u);
}

// [Esc] with a way back in force gives up the step at every message that waits for a key: the
// device messages, a file-group message whatever the location table says, and the diskette
// message. Row 25 is blanked and the handler resumes at the way back.
struct EscapeCase {
  const char* what;
  int location;
  int errorCode;
  int keysBeforeEscape;  // 1: [Esc] answers the diskette message, after a key for the first
};

TEST_F(ErrorHandlerTest, EscapeAtAMessageGivesUpTheStepToTheWayBackInForce) {
  constexpr int kWayBack = 77;
  const EscapeCase cases[] = {
      {"device unavailable", 999, code::DeviceUnavailable, 0},
      {"device I/O error", 999, code::DeviceIoError, 0},
      {"out of paper", 999, code::OutOfPaper, 0},
      {"device timeout", 999, code::DeviceTimeout, 0},
      {"device fault", 999, code::DeviceFault, 0},
      {"write protected", 999, code::DiskWriteProtected, 0},
      {"not ready", 999, code::DiskNotReady, 0},
      {"disk full where the table has no row", 999, code::DiskFull, 0},
      {"hand-over: the first message", location::MenuHandOverSizing, code::FileNotFound, 0},
      {"hand-over: the diskette message", location::MenuHandOverSizing, code::FileNotFound, 1},
      {"setup write, which the table resumes at itself", location::MenuWriteSetup, code::DiskFull,
       0},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.what);
    console = ScriptedConsole();
    for (int i = 0; i < c.keysBeforeEscape; ++i) console.pressCharacter(' ');
    console.pressCharacter(ch::Esc);
    ErrorHandler handler = makeHandler();
    handler.record(c.location);
    int tries = 0;
    try {
      ErrorHandler::EscapeTo giveUp(handler, kWayBack);
      handler.attempt(1, [&] {
        ++tries;
        throw Failure(c.errorCode);
      });
      ADD_FAILURE() << "the step must be given up";
    } catch (const ResumeAt& resume) {
      EXPECT_EQ(resume.place, kWayBack);
    }
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_EQ(row(25), kBlankMessageRow);
    EXPECT_EQ(console.beeps(), 1);
  }
}

// Without a way back [Esc] is any key, as the messages say: the step is tried again. So it is
// at the messages that go on by themselves (the range error, the overwrite question).
TEST_F(ErrorHandlerTest, EscapeWithoutAWayBackIsAKeyLikeAnyOther) {
  console.pressCharacter(ch::Esc).pressCharacter(ch::Esc).pressCharacter(ch::Esc);
  ErrorHandler handler = makeHandler();
  handler.record(location::MenuReadSetup);
  int tries = 0;
  handler.attempt(6, [&] {
    if (++tries == 1) throw Failure(code::FileNotFound);  // message, diskette message, again
    if (tries == 2) throw Failure(code::OutOfPaper);
  });
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(console.keysLeft(), 0u);

  ErrorHandler::EscapeTo giveUp(handler, 77);
  console.pressCharacter(ch::Esc).pressCharacter(ch::Esc);
  handler.rangeError(1, 9);
  EXPECT_FALSE(handler.handle(code::FileAlreadyExists, 1));
  EXPECT_TRUE(handler.fileExistsFlag());
  EXPECT_EQ(handler.overwriteAnswer(), ch::Esc);
}

TEST_F(ErrorHandlerTest, TheInnermostWayBackIsInForceAndTheOuterOneComesBack) {
  for (int i = 0; i < 3; ++i) console.pressCharacter(ch::Esc);
  ErrorHandler handler = makeHandler();
  const auto placeOfEscape = [&] {
    try {
      handler.handle(code::DeviceFault, 1);
    } catch (const ResumeAt& resume) {
      return resume.place;
    }
    return 0;
  };
  {
    ErrorHandler::EscapeTo outer(handler, 10);
    {
      ErrorHandler::EscapeTo inner(handler, 20);
      EXPECT_EQ(placeOfEscape(), 20);
    }
    EXPECT_EQ(placeOfEscape(), 10);
  }
  EXPECT_EQ(placeOfEscape(), 0);  // retried
}

TEST_F(ErrorHandlerTest, LocationStaysUntilTheNextRecord) {
  console.pressCharacter(' ');
  ErrorHandler handler = makeHandler();
  handler.record(location::MenuWriteDocument);
  // A later failure that recorded nothing of its own belongs to the last recorded location.
  EXPECT_THROW(handler.attempt(7, [] { throw Failure(code::DiskFull); }), ResumeAt);
  EXPECT_EQ(handler.location(), 406.0f);
}

}  // namespace
}  // namespace planka
