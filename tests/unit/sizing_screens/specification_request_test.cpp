// The specification request: the scrolling dialogue, its refusals, the values it works out for
// the document and the hand-over to PLANKA03 with the shared block.

#include "sizing/screens/specification_request.h"

#include <gtest/gtest.h>

#include <map>

#include "sizing/engine/model_data.h"
#include "sizing_screens/sizing_program_test_support.h"

namespace planka {
namespace {

using testing::fullRow;
using testing::kHighlighted;
using testing::kNormal;
using testing::runHasColours;

namespace col = sizing::column;

// Drives the specification dialogue with typed answers and checks the rows it leaves, its beeps
// and the block it hands over. The fixture sets up a sized job with two options, one on a
// liquid-cooled and one on an air-cooled model row; the volts and fuel choices together with the
// option picked decide which questions come up. The hand-over is replaced by a function that
// records the program name and block, or by one that throws, so a test can follow a request to its
// end or through the messages of a failed start. Answers must be queued before the request runs.
constexpr int kLiquidCooled = 3;  // model rows
constexpr int kAirCooled = 7;

class SpecificationRequestTest : public ::testing::Test, protected testing::SizingFixture {
 protected:
  SpecificationRequestTest() {
    sizing::ModelText& text = program.models->text;
    sizing::ModelTable& table = program.models->table;
    text.mutableRow(kLiquidCooled) = {"F254", "100XKA", "277/480"};
    // The output column depends on the fuel choice: fuel 1 reads the first of these columns and
    // fuel 2 the next one, which is why the air-cooled set has its 10 kW one column further on.
    table.set(kLiquidCooled, col::KwByFuelFirst, 100);  // diesel
    table.set(kLiquidCooled, col::DisplacementCuIn, 855);
    table.set(kLiquidCooled, col::EngineHp, 173.5f);
    table.set(kLiquidCooled, col::StarterVolts, 24);
    table.set(kLiquidCooled, col::Cylinders, 6);
    text.mutableRow(kAirCooled) = {"F10", "10XMA", "120/240"};
    table.set(kAirCooled, col::KwByFuelFirst + 1, 10);  // gasoline
    program.options.optionCount = 2;
    // Option 1 is consistent in itself: 100 kW at a power factor of 0.8 is 125 kVA, the figure the
    // amperes are later worked out from.
    program.options.options[1] = {kLiquidCooled, 100, 0.8f, 95, 80, 125, 300, 1, 0, 0};
    program.options.options[2] = {kAirCooled, 10, 1.0f, 9, 70, 10, 40, 2, 12, 0};
    program.configuration.project = "CLINIC";
    program.loads.loadCount = 1;
    program.loads.lines[1] = {1, 2, 15, "K", "PUMP", 25, 90};
    // Returning normally counts as a successful hand-over, so the request ends after it. Name and
    // block are stored as copies, which lets a test inspect them once the request is over.
    program.handOverWithBlock = [this](const std::string& name, const SharedBlock& block) {
      handOvers.push_back(name);
      blocks.push_back(block);
    };
  }

  // Each answer costs its length plus one key for Enter, and an empty string is Enter alone. Tests
  // that count key indices rely on this.
  void answer(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) console.type(line).pressCharacter(ch::Enter);
  }
  // Choice 5 is 277/480 volts, three phase, and choice 1 is single phase; fuel 1 is diesel, which
  // brings the day tank question, and fuel 2 gasoline, which does not.
  void useJob(int voltsPhase, int fuel) {
    program.configuration.voltsPhase = static_cast<std::int16_t>(voltsPhase);
    program.configuration.fuel = static_cast<std::int16_t>(fuel);
  }
  // Rows past the end of the list must be blank, so text left over from an earlier pass fails the
  // check.
  void expectRows(const std::vector<std::string>& rows) {
    for (int r = 1; r <= kScreenRows; ++r) {
      const std::string expected = r <= static_cast<int>(rows.size()) ? rows[r - 1] : "";
      EXPECT_EQ(row(r), fullRow(expected)) << "row " << r;
    }
  }

  std::vector<SharedBlock> blocks;
};

const std::string kIntro =
    "THIS SELECTION PRINTS A SIX (6) PAGE SPECIFICATIONS SHEET ON THE PRINTER.";
const std::string kContinue = "DO YOU WISH TO CONTINUE (Y OR N)? ";
const std::string kWhich = "WHICH OPTION DO YOU WANT SPECIFICATIONS FOR? ";

TEST_F(SpecificationRequestTest, ThreePhaseDieselLiquidCooledAsksEverythingAndHandsOver) {
  useJob(5, 1);
  // The answers are, in order: continue, option 1, cooling 3, governor 1 and day tank 2.5. Unlike
  // the other selections, the day tank takes a fraction.
  answer({"y", "1", "3", "1", "2.5"});
  runSpecificationRequest(program);

  expectRows({kIntro, kContinue + "y", kWhich + "1",
              "PLEASE SELECT ONE OF THE FOLLOWING COOLING SYSTEMS", " 1. UNIT MOUNTED RADIATOR",
              " 2. REMOTE RADIATOR", " 3. HEAT EXCHANGER", "ENTER SELECTION: 3",
              "PLEASE SELECT ONE OF THE FOLLOWING GOVERNORS",
              " 1. ISOCHRONOUS GOVERNOR - 200kw and above standard, 20-200kw optional.",
              " 2. STANDARD GOVERNOR - 5% Frequency regulation.", "ENTER SELECTION: 1",
              "PLEASE SELECT DAY TANK CAPACITY",
              " 1.  8 GAL   4. 25 GAL   7. 100 GAL   10. 275 GAL   13. 450 GAL   16. 600 GAL",
              " 2. 10 GAL   5. 50 GAL   8. 150 GAL   11. 350 GAL   14. 500 GAL",
              " 3. 20 GAL   6. 75 GAL   9. 200 GAL   12. 400 GAL   15. 550 GAL",
              "ENTER YOUR SELECTION: 2.5"});
  const Screen& s = console.screen();
  EXPECT_TRUE(runHasColours(s, 1, 1, static_cast<int>(kIntro.size()), kNormal));
  // The 45 columns are the question with its trailing blank and stop short of the answer. The
  // selection rows below are checked over the typed answer as well, for instance 17 columns of
  // prompt plus one digit on row 8.
  EXPECT_TRUE(runHasColours(s, 3, 1, 45, kNormal));
  EXPECT_TRUE(runHasColours(s, 4, 1, 50, kHighlighted));
  EXPECT_TRUE(runHasColours(s, 5, 1, 25, kNormal));
  EXPECT_TRUE(runHasColours(s, 8, 1, 18, kHighlighted));
  EXPECT_TRUE(runHasColours(s, 17, 1, 25, kHighlighted));
  EXPECT_EQ(console.beeps(), 0);
  // One discard goes with each start of the dialogue; the test that starts over twice expects
  // three.
  EXPECT_EQ(console.discards(), 1);

  ASSERT_EQ(handOvers, std::vector<std::string>{"PLANKA03"});
  const SharedBlock& block = blocks.at(0);
  // Entry 0 stays empty because the texts count from 1. Numbers taken from the figures carry a
  // leading blank, while the phase in entry 2 does not.
  const std::array<std::string, 11> texts = {"",     "277/480", "3",      "4",   " 100", "100XKA",
                                             "F254", " 855",    " 173.5", " 24", " 6"};
  EXPECT_EQ(block.specText, texts);
  EXPECT_EQ(block.specPowerFactor, 0.8f);
  EXPECT_EQ(block.specKva, 125.0f);
  // Three phase: 125 kVA x 1000 / (480 x 1.73) = 150.53. The factor is 1.73, not a more exact root
  // of three; 1.732 would give 150.36 and fail.
  EXPECT_FLOAT_EQ(block.specAmperes, 150.5299f);
  EXPECT_EQ(block.coolingChoice, 3);
  EXPECT_EQ(block.governorChoice, 1);
  EXPECT_EQ(block.dayTankChoice, 2.5f);
  // The job goes with it, and comes back with it.
  EXPECT_EQ(block.project, "CLINIC");
  EXPECT_EQ(block.loadCount, 1);
  EXPECT_EQ(block.motorLoadTexts[1][1], "PUMP");
  // The whole option list travels with the job, not just the option asked for: this is option 2,
  // while the request was for option 1.
  EXPECT_EQ(block.sizingOptions[2][0], kAirCooled);
  // PLANKA03 takes every value of it as one the programs produce.
  EXPECT_EQ(decodeSharedBlock(encodeSharedBlock(block)), block);
}

// Air cooled: the governor question follows the option number; not diesel: no day tank. The two
// choices not asked keep what an earlier request set.
TEST_F(SpecificationRequestTest, SinglePhaseAirCooledGasolineAsksOnlyTheGovernor) {
  useJob(1, 2);
  program.specification.coolingChoice = 2;
  program.specification.dayTankChoice = 7;
  // The blank before the 2 is deliberate: the number is still read as option 2, and the row shows
  // the answer as it was typed.
  answer({"Y", " 2", "2"});
  runSpecificationRequest(program);

  EXPECT_EQ(row(3), fullRow(kWhich + " 2"));
  EXPECT_EQ(row(4), fullRow("PLEASE SELECT ONE OF THE FOLLOWING GOVERNORS"));
  EXPECT_EQ(row(7), fullRow("ENTER SELECTION: 2"));
  EXPECT_EQ(row(8), fullRow(""));
  ASSERT_EQ(blocks.size(), 1u);
  const SharedBlock& block = blocks[0];
  EXPECT_EQ(block.specText[1], "120/240");
  EXPECT_EQ(block.specText[2], "1");
  EXPECT_EQ(block.specText[3], "3");
  EXPECT_EQ(block.specText[4], " 10");
  EXPECT_EQ(block.specKva, 10.0f);
  // Single phase has no root-of-three factor: 10 kVA x 1000 / 240 = 41.67, using the higher of the
  // two voltages.
  EXPECT_FLOAT_EQ(block.specAmperes, 41.666668f);
  EXPECT_EQ(block.governorChoice, 2);
  EXPECT_EQ(block.coolingChoice, 2);
  EXPECT_EQ(block.dayTankChoice, 7);
}

TEST_F(SpecificationRequestTest, NoReturnsToTheMenuAndOtherAnswersStartOverWithoutABeep) {
  useJob(5, 1);
  // Only the single letter counts as yes, so YES starts over just as an empty answer does. The
  // rows checked afterwards belong to the third pass alone.
  answer({"", "YES", "n"});
  runSpecificationRequest(program);
  expectRows({kIntro, kContinue + "n"});
  EXPECT_EQ(console.beeps(), 0);
  EXPECT_EQ(console.discards(), 3);
  EXPECT_TRUE(handOvers.empty());
}

TEST_F(SpecificationRequestTest, AnOptionNumberOutsideTheSizingBeepsAndStartsOver) {
  useJob(5, 1);
  // With two options, 2.5 is refused because it rounds to 3, and 1e30 is far beyond what an
  // integer can hold, so the range has to be judged before any conversion to one.
  for (const std::string refused : {"0", "3", "abc", "", "-1", "2.5", "1e30"}) {
    SCOPED_TRACE(refused);
    console.screen().clear();
    // The console is shared by all the cases and its beep count keeps growing, so each case
    // compares against the count before it.
    const int beepsBefore = console.beeps();
    answer({"y", refused, "N"});
    runSpecificationRequest(program);
    expectRows({kIntro, kContinue + "N"});
    EXPECT_EQ(console.beeps(), beepsBefore + 1);
  }
  EXPECT_TRUE(handOvers.empty());
  // Rounded to the nearest whole number: 1.5 is option 2, 0.6 option 1.
  answer({"y", "1.5", "1", "1"});  // air cooled: governor and day tank
  runSpecificationRequest(program);
  answer({"y", "0.6", "1", "1", "1"});
  runSpecificationRequest(program);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].specText[5], "10XMA");
  EXPECT_EQ(blocks[1].specText[5], "100XKA");
}

TEST_F(SpecificationRequestTest, RefusedSelectionsBeepAndAskAgainOnTheNextLine) {
  useJob(5, 1);
  // Cooling refuses 4, 0, an empty answer and 2.5 before taking 3; the governor refuses 3 and
  // takes 1; the day tank refuses 17 and 0 and takes 16. That makes the 4 + 1 + 2 = 7 beeps
  // expected below.
  answer({"y", "1", "4", "0", "", "2.5", "3", "3", "1", "17", "0", "16"});
  runSpecificationRequest(program);
  EXPECT_EQ(row(8), fullRow("ENTER SELECTION: 4"));
  EXPECT_EQ(row(9), fullRow("ENTER SELECTION: 0"));
  EXPECT_EQ(row(10), fullRow("ENTER SELECTION: "));
  EXPECT_EQ(row(11), fullRow("ENTER SELECTION: 2.5"));
  EXPECT_EQ(row(12), fullRow("ENTER SELECTION: 3"));
  EXPECT_EQ(row(16), fullRow("ENTER SELECTION: 3"));
  EXPECT_EQ(row(17), fullRow("ENTER SELECTION: 1"));
  EXPECT_EQ(row(22), fullRow("ENTER YOUR SELECTION: 17"));
  EXPECT_EQ(row(23), fullRow("ENTER YOUR SELECTION: 0"));
  EXPECT_EQ(row(24), fullRow("ENTER YOUR SELECTION: 16"));
  EXPECT_EQ(console.beeps(), 7);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].coolingChoice, 3);
  EXPECT_EQ(blocks[0].governorChoice, 1);
  EXPECT_EQ(blocks[0].dayTankChoice, 16);
}

// A missing PLANKA03: the diskette message and a new attempt; the job is untouched meanwhile.
TEST_F(SpecificationRequestTest, AMissingProgramIsAskedForAndTriedAgain) {
  useJob(5, 2);
  int attempts = 0;
  program.handOverWithBlock = [&](const std::string& name, const SharedBlock& block) {
    // Throwing on the first attempt alone leads through two messages, file not found and then the
    // diskette request, which the two blanks answer before the second attempt succeeds.
    if (++attempts == 1) throw Failure(code::FileNotFound, name);
    blocks.push_back(block);
  };
  answer({"y", "1", "1", "1"});
  console.pressCharacter(' ').pressCharacter(' ');
  runSpecificationRequest(program);
  EXPECT_EQ(attempts, 2);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].project, "CLINIC");
  EXPECT_EQ(console.keysLeft(), 0u);
}

// A hand-over that keeps failing (the program missing, the temporary directory not there or
// full) is given up with [Esc] at any of its messages: back to the options menu that started
// the request, with the job and the options as they were.
struct FailingHandOver {
  const char* what;
  int code;
  // The number of entries also sets the script: three messages mean two blanks and then Esc.
  std::vector<std::string> messages;  // the messages the keys answer, the last one by [Esc]
};

TEST_F(SpecificationRequestTest, EscapeAtAHandOverMessageGoesBackWithTheJob) {
  const std::string notFound = "File not found :: Press a key to continue";
  const std::string diskette =
      "PUT DISKETTE WITH PROGRAMS IN DEFAULT DRIVE :: Press a key to continue";
  // The cases differ in what follows the first message: a missing program or a full disk leads to
  // the diskette message, while a disk that is not ready is tried again at once and shows the same
  // message twice.
  const FailingHandOver cases[] = {
      {"program missing, at the diskette message",
       code::FileNotFound,
       {notFound, diskette, notFound}},
      {"temporary directory missing",
       code::DiskNotReady,
       {"Disk not ready :: Press a key to continue", "Disk not ready :: Press a key to continue"}},
      {"temporary directory full",
       code::DiskFull,
       {"Disk full :: Press a key to continue", diskette}},
      {"temporary directory read-only",
       code::DiskWriteProtected,
       {"Disk write protected :: Press a key to continue"}},
  };
  useJob(5, 2);
  for (const FailingHandOver& c : cases) {
    SCOPED_TRACE(c.what);
    // Assigning a new console in place drops the old keys, hook and counts, while the program goes
    // on using the same object. Key indices start again from 0, which the next index limit needs.
    console = ScriptedConsole();
    int attempts = 0;
    program.handOverWithBlock = [&](const std::string& name, const SharedBlock&) {
      ++attempts;
      throw Failure(c.code, name);
    };
    std::vector<std::string> messages;
    // Four answers of one character, each with its Enter, use keys 0 to 7.
    const std::size_t firstMessageKey = 8;  // after the four answers and their Enter keys
    console.onKey([&](std::size_t index) {
      if (index >= firstMessageKey) messages.push_back(row(25));
    });
    answer({"y", "1", "1", "1"});
    for (std::size_t i = 1; i < c.messages.size(); ++i) console.pressCharacter(' ');
    console.pressCharacter(ch::Esc);
    runSpecificationRequest(program);
    std::vector<std::string> expected;
    for (const std::string& m : c.messages) expected.push_back(fullRow(m));
    EXPECT_EQ(messages, expected);
    // Giving up also clears the message row.
    EXPECT_EQ(row(25), fullRow(""));
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_EQ(program.configuration.project, "CLINIC");
    EXPECT_EQ(program.options.optionCount, 2);
    EXPECT_EQ(program.loads.lines[1].description, "PUMP");
  }
}

}  // namespace
}  // namespace planka
