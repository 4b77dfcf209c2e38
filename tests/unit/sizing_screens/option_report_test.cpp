// [ALT]+[P] in the option viewer: the question below the option, the report in a file or on the
// printer byte for byte, the answers that abandon it or ask again, a taken name, a bad name,
// the type-ahead dropped and the option shown again as it was.

#include "sizing/screens/option_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "common/ui/location_numbers.h"
#include "sizing/documents/configuration_file.h"
#include "sizing/screens/file_utility.h"
#include "sizing/documents/option_report_document.h"
#include "sizing/screens/option_viewer.h"
#include "sizing/screens/sizing_startup.h"
#include "sizing_screens/sizing_program_test_support.h"

namespace planka {
namespace {

namespace fs = std::filesystem;
using testing::fullRow;
using testing::kNormal;
using testing::kReversed;
using testing::readFile;
using testing::runHasColours;
using testing::writeFile;

// The closing space is part of the question: the typed answer is expected straight after it, so a
// "d" gives kQuestion + "d" with one blank before the letter.
const std::string kQuestion = "SEND SPEC TO PRINTER OR DISK FILE OR ABORT (P, D or A)? ";

// What the report builder gives for option k of the program's job.
std::string builderReport(const SizingProgram& program, int k) {
  // Entries are numbered from 1, as on the screen, so k indexes the list without an offset. The
  // option's modelRow then picks the model's texts: option 2 of the fixture below has row 9 and so
  // gets F100 and TG-L100.
  const sizing::SizingOption& option = program.options.options[static_cast<std::size_t>(k)];
  return sizing::buildOptionReport({program.configuration, program.loads, program.totals, option, k,
                                    program.models->text.row(static_cast<int>(option.modelRow)),
                                    program.context.settings.applicationsPhone});
}

// Sets up a job with two loads and two options without running the sizing, so a test starts at the
// option viewer. Tests queue the whole key script first and then call viewOptions, which reads it
// until [End].
class OptionReportTest : public ::testing::Test, protected testing::SizingFixture {
 protected:
  OptionReportTest() {
    sizing::SizingConfiguration& job = program.configuration;
    job.project = "HARBOR VIEW CLINIC";
    job.voltsPhase = 5;
    job.voltageDip = 4;
    job.fuel = 1;
    job.lightingKw = 10;
    program.loads.loadCount = 2;
    program.loads.lines[1] = {1, 2, 10, "G", "SUPPLY FAN", 17.5f, 126};
    program.loads.lines[2] = {2, 1, 25, "F", "FIRE PUMP", 21.2f, 131.25f};
    // The totals agree with the loads above and the 10 kW of lighting: 17.5 + 21.2 + 10 = 48.7,
    // 126 + 131.25 + 10 = 267.25, and the larger load alone gives 131.25 + 10 = 141.25.
    program.totals = {48.7f, 267.25f, 141.25f};
    program.models->text.mutableRow(7) = {"F45A", "TG-M045", "277/480"};
    program.models->text.mutableRow(9) = {"F100", "TG-L100", "277/480"};
    program.options.optionCount = 2;
    program.options.options[1] = {7, 45, 0.8f, 43.2f, 92.6f, 56.25f, 71.4f, 1, 0, 1};
    program.options.options[2] = {9, 100, 0.8f, 96, 50.7f, 125, 250, 2, 12.34f, 0};
    context.settings.applicationsPhone = "(555) 010-2030";
    // Keeps a copy of the screen for each key, numbered from 0 in the order the keys are read. The
    // copy shows the screen before that key has any effect.
    console.onKey([this](std::size_t index) { atKey[index] = console.screen(); });
  }

  // Views option 2 and presses [ALT]+[P]: keys 0 to 2; the question waits at key 3.
  void printOptionTwo() { console.type("2").pressCharacter(ch::Enter).pressExtended(scan::AltP); }
  // Queue this last: viewOptions returns on this key, and keys placed after it would be left over.
  void endViewing() { console.pressExtended(scan::End); }

  // Built from the program as it stands at the call, so call it after any change a test makes to
  // the job.
  std::string expectedReport(int k) const { return builderReport(program, k); }

  // Tests look screens up with at(), which throws if the script never got as far as that key.
  std::map<std::size_t, Screen> atKey;
};

TEST_F(OptionReportTest, TheQuestionIsAskedBelowTheOptionAndTheFileHoldsTheReport) {
  printOptionTwo();
  console.type("d\rJOB1\r");  // keys 3 to 9
  endViewing();               // key 10
  viewOptions(program);

  const Screen& viewing = atKey.at(2);
  const Screen& asking = atKey.at(3);
  // The question may only replace the rows from 19 down; the upper part of the option has to stay
  // readable while the user answers.
  for (int r = 1; r <= 18; ++r) EXPECT_EQ(asking.rowText(r), viewing.rowText(r)) << "row " << r;
  EXPECT_EQ(asking.rowText(19), fullRow(kQuestion));
  EXPECT_TRUE(runHasColours(asking, 19, 1, 79, kNormal));
  for (int r = 20; r <= 24; ++r) EXPECT_EQ(asking.rowText(r), fullRow("")) << "row " << r;

  // Key 5 is the J of JOB1, so this is the file name prompt with its field still empty. The prompt
  // is 17 characters long, which puts the 10 reversed columns of the field at column 18.
  const Screen& naming = atKey.at(5);
  EXPECT_EQ(naming.rowText(19), fullRow(kQuestion + "d"));
  EXPECT_EQ(naming.rowText(20), fullRow(""));
  EXPECT_EQ(naming.rowText(21), fullRow("ENTER FILE NAME: "));
  EXPECT_TRUE(runHasColours(naming, 21, 1, 17, kNormal));
  EXPECT_TRUE(runHasColours(naming, 21, 18, 10, kReversed));

  EXPECT_EQ(readFile("JOB1.OPT"), expectedReport(2));
  // These two fixed texts don't come from the builder, so they still fail if the builder itself
  // loses the option number, the phone number or the closing form feed. The comparison above would
  // miss that, as both sides would change together.
  EXPECT_NE(readFile("JOB1.OPT").find("     O P T I O N:  2 \r\n"), std::string::npos);
  EXPECT_NE(readFile("JOB1.OPT").find("AT (555) 010-2030.\r\n\f"), std::string::npos);
  // The console counts the discard but keeps the scripted keys; otherwise the [End] queued
  // beforehand would be gone.
  EXPECT_EQ(console.discards(), 1);
  // The option comes back as it was before [ALT]+[P], with nothing of the question beside it.
  const Screen& after = atKey.at(10);
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      ASSERT_EQ(after.cell(r, c), viewing.cell(r, c)) << r << "," << c;
    }
  }
}

TEST_F(OptionReportTest, PrinterGetsTheSameBytes) {
  // The printer is just a path in the settings, so an ordinary file can stand in for the device
  // and be read back. No file name is typed in this script: P and Enter are enough.
  const fs::path printer = directory.path() / "lpt1";
  context.settings.printer = printer.string();
  printOptionTwo();
  console.type("P\r");
  endViewing();
  viewOptions(program);
  EXPECT_EQ(readFile(printer), expectedReport(2));
  EXPECT_EQ(console.discards(), 1);
}

// One script of answers and the number of times the question should appear for it.
struct AnswerCase {
  const char* name;
  const char* typed;  // each answer closed with Enter
  int questionsAsked;
};

class OptionReportAnswerTest : public OptionReportTest,
                               public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(OptionReportAnswerTest, OnlyAAbandonsAndOtherAnswersAskAgain) {
  printOptionTwo();
  console.type(GetParam().typed);
  endViewing();
  viewOptions(program);
  // A question counts only while its answer is still empty, so the screens taken halfway through
  // an answer are left out. For "X\r\ra\r" the bare question is seen before X, before the lone
  // Enter and before a, which makes 3.
  int asked = 0;
  for (const auto& [index, screen] : atKey) {
    if (screen.rowText(19) == fullRow(kQuestion) && screen.rowText(20) == fullRow("")) ++asked;
  }
  EXPECT_EQ(asked, GetParam().questionsAsked);
  EXPECT_TRUE(fs::is_empty(directory.path()));
  EXPECT_EQ(console.discards(), 1);
  EXPECT_EQ(console.keysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, OptionReportAnswerTest,
                         ::testing::Values(AnswerCase{"UpperA", "A\r", 1},
                                           AnswerCase{"LowerA", "a\r", 1},
                                           AnswerCase{"XThenEmptyThenA", "X\r\ra\r", 3},
                                           AnswerCase{"TwoLettersThenA", "PD\ra\r", 2}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters and digits.
                           return std::string(info.param.name);
                         });

TEST_F(OptionReportTest, ATakenNameIsKeptUnlessTheUserAnswersY) {
  writeFile("OLD.OPT", "an older report");
  printOptionTwo();
  // After "n" the script starts over with "d", because the program goes back to the first question
  // and not to the file name.
  console.type("d\rOLD\rn\r");  // declined: the question again
  console.type("d\rOLD\ry\r");
  endViewing();
  viewOptions(program);
  // Equality of the whole file shows that the old text was replaced and not added to. The two
  // checks after it show that OLD.OPT is the only file left in the directory.
  EXPECT_EQ(readFile("OLD.OPT"), expectedReport(2));
  EXPECT_EQ(fs::directory_iterator(directory.path())->path().filename(), "OLD.OPT");
  EXPECT_EQ(std::distance(fs::directory_iterator(directory.path()), fs::directory_iterator{}), 1);
}

// Bytes of a document other than the line ends and page ends its writer puts there.
std::string controlBytesIn(const std::string& document) {
  std::string found;
  for (char c : document) {
    // Without the cast, a signed char would make bytes from 128 up negative and so less than 32:
    // 0xF8 would be -8 and be reported as a control byte.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 32 || byte == 127) && c != '\r' && c != '\n' && c != '\f') found += c;
  }
  return found;
}

TEST_F(OptionReportTest, AJobRetrievedWithEscapesInItsTextsFilesAReportWithoutThem) {
  // The escapes go into copies and reach the program only through the file, so the test covers the
  // path a retrieved job takes.
  sizing::SizingConfiguration job = program.configuration;
  job.project = "HARBOR\x1b[2J VIEW\x1b[0m";
  sizing::MotorLoadList loads = program.loads;
  // The literal is split because F and A are hex digits: written in one piece, \x1bFAN would be
  // read as the single escape \x1bFA followed by N.
  loads.lines[1].description =
      "SUPPLY\x1b"
      "FAN\x07";
  writeFile("ESC.GSC", sizing::writeConfigurationFile(job, loads));
  console.pressExtended(scan::F2).type("ESC\r").pressExtended(scan::F6);
  runFileUtility(program);
  // Each escape byte has become one space while the rest of its sequence stays as plain text.
  // Checked with ASSERT, since the report says nothing about escapes if the job wasn't retrieved.
  ASSERT_EQ(program.configuration.project, "HARBOR [2J VIEW [0m");
  context.settings.applicationsPhone = std::string(100, '5');  // as no settings file gives it

  printOptionTwo();
  console.type("d\rESC\r");
  endViewing();
  viewOptions(program);
  const std::string report = readFile("ESC.OPT");
  EXPECT_EQ(controlBytesIn(report), "");
  EXPECT_NE(report.find("PROJECT: HARBOR [2J VIEW [0m"), std::string::npos);
  EXPECT_NE(report.find("SUPPLY FAN"), std::string::npos);
  // The "AT " before the digits and the full stop after them pin the length: of the 100 digits
  // exactly 47 are printed.
  EXPECT_NE(report.find("AT " + std::string(47, '5') + ".\r\n\f"), std::string::npos);
}

TEST_F(OptionReportTest, ABadNameIsReportedAndTheQuestionAskedAgain) {
  printOptionTwo();
  console.type("d\r\r");  // keys 3 to 5: an empty name
  console.type(" ");      // key 6: the key the message waits for
  console.type("a\r");    // keys 7, 8
  endViewing();
  viewOptions(program);
  EXPECT_EQ(atKey.at(6).rowText(25), fullRow("Bad file name :: Press a key to continue"));
  EXPECT_EQ(atKey.at(7).rowText(19), fullRow(kQuestion));
  // The file name prompt stood on row 21, so a blank row shows that it was cleared before the
  // question came back.
  EXPECT_EQ(atKey.at(7).rowText(21), fullRow(""));
  EXPECT_TRUE(fs::is_empty(directory.path()));
  EXPECT_EQ(program.context.errors.location(), location::SizingWriteReport);
}

// A job typed in on the screens and sized with the shipped model data. The end-to-end test of
// the real program compares its file with the same golden report.
class ShippedDataReportTest : public ::testing::Test, protected testing::SizingFixture {};

TEST_F(ShippedDataReportTest, AJobSizedWithTheShippedDataGivesTheGoldenReport) {
  // The program loads these files itself at the start, so they must be in place before
  // startSizingProgram runs.
  for (const char* name : {"SETUP.INT", "MODELDAT.DAT", "MODEL.BIN", "RUNKW.BIN"}) {
    testing::copyShippedFile(name, directory.path());
  }
  console.setClock("12-22-2026", "10:30:00");
  // Picks an entry with a function key, types its value and closes it with Enter. The value may
  // have several digits, as 1500 does.
  const auto choose = [this](std::uint8_t key, const char* digit) {
    console.pressExtended(key).type(digit).pressCharacter(ch::Enter);
  };
  choose(scan::F1, "5");
  choose(scan::F2, "4");
  choose(scan::F3, "1");
  choose(scan::F4, "1500");
  choose(scan::F6, "5");
  // Two loads of five answers each, the second beginning at "2\r1\r15"; loadCount is checked
  // against this below.
  console.pressExtended(scan::F8).type("1\r2\r7.5\ra\rPUMP\r2\r1\r15\rG\rFAN\r");
  console.pressExtended(scan::End).pressExtended(scan::F10);
  // The second 1 is the option viewed and printed, the same number the builder is given below.
  console.type("1\r1\r").pressExtended(scan::AltP).type("d\rJOB\r");
  console.pressExtended(scan::End).type("3\r").pressExtended(scan::End);
  startSizingProgram(program);
  while (program.running) handleConfigurationKey(program);

  ASSERT_EQ(program.loads.loadCount, 2);
  // ASSERT, because builderReport reads entry 1 of the options and needs it to be filled.
  ASSERT_GE(program.options.optionCount, 1);
  const std::string report = readFile("JOB.OPT");
  EXPECT_EQ(report, builderReport(program, 1));
  // The builder check above ties the file to the program's state; the golden file also catches a
  // change in the sizing or in the builder, which would alter both sides of that check alike.
  EXPECT_EQ(report, readFile(std::string(PLANKA_SOURCE_DIR) +
                             "/tests/unit/sizing_documents/golden/shipped_two_loads.OPT"));
  EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
}  // namespace planka
