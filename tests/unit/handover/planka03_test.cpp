// PLANKA03 from start to end: the display setup read, the figures cut to whole numbers and
// kept so in the block, the document written from the block, and the whole block handed back.

#include "genspec/program/planka03.h"

#include <gtest/gtest.h>

#include "common/platform/failure.h"
#include "common/platform/scripted_console.h"
#include "sizing_screens/sizing_program_test_support.h"

namespace planka {
namespace {

using testing::CellColours;
using testing::coloursAt;

class Planka03Test : public ::testing::Test {
 protected:
  Planka03Test() {
    testing::copyShippedFile("SETUP.INT", directory.path());
    arriving.specText = {"",     "277/480", "3",    "4",   " 100", "100XKA",
                         "F254", " 855",    " 173", " 24", " 6"};
    arriving.specPowerFactor = 0.8f;
    // 125.9 would round to 126 but is cut to 125, and 150.53 below would round to 151 but is cut
    // to 150, so the checks tell cutting from rounding.
    arriving.specKva = 125.9f;
    arriving.specAmperes = 150.53f;
    arriving.fuel = 1;
    arriving.dayTankChoice = 2.5f;
    arriving.governorChoice = 1;
    arriving.coolingChoice = 3;
    arriving.project = "CLINIC";
    arriving.loadCount = 1;
    arriving.motorLoadTexts[1] = {"K", "PUMP"};
    arriving.colours = {"", 1, 1, 1, 1, 1, 1};
    // Reads block at the time of the call, so a test may set it after the constructor has run;
    // left empty, it means a start without a block.
    setup.receiveBlock = [this]() -> std::optional<SharedBlock> { return block; };
    setup.handOverWithBlock = [this](const std::string& name, const SharedBlock& carried) {
      handOvers.push_back(name);
      handedBack.push_back(carried);
    };
    // Needs no keys, so tests that keep it type none for the document. It also notes the colour in
    // force at this moment, which shows that the display setup was applied before the document was
    // begun.
    setup.produceDocument = [this](ProgramContext& context, const GensetSpecificationInput& in) {
      documents.push_back(in);
      colourAtDocument = context.screen().foreground();
    };
  }

  testing::WorkingDirectory directory;
  ScriptedConsole console;
  Planka03Setup setup;
  SharedBlock arriving;
  std::optional<SharedBlock> block;
  std::vector<std::string> handOvers;
  std::vector<SharedBlock> handedBack;
  std::vector<GensetSpecificationInput> documents;
  int colourAtDocument = -1;
};

TEST_F(Planka03Test, TheDocumentIsWrittenFromTheBlockWithWholeFigures) {
  block = arriving;
  EXPECT_EQ(runPlanka03(console, setup), 0);
  ASSERT_EQ(documents.size(), 1u);
  const GensetSpecificationInput& in = documents[0];
  EXPECT_EQ(in.specText, arriving.specText);
  EXPECT_EQ(in.specKva, 125.0f);
  EXPECT_EQ(in.specAmperes, 150.0f);
  // Only kVA and amperes are cut: a cut power factor would be 0, and the day tank choice of 2.5
  // would become 2.
  EXPECT_EQ(in.specPowerFactor, 0.8f);
  EXPECT_EQ(in.fuel, 1);
  EXPECT_EQ(in.dayTankChoice, 2.5f);
  EXPECT_EQ(in.governorChoice, 1);
  EXPECT_EQ(in.coolingChoice, 3);
  EXPECT_EQ(colourAtDocument, 7);  // NORMAL of the shipped SETUP.INT
}

TEST_F(Planka03Test, TheWholeBlockGoesBackWithOnlyTheFiguresAndColoursChanged) {
  block = arriving;
  runPlanka03(console, setup);
  ASSERT_EQ(handOvers, std::vector<std::string>{"PLANKA02"});
  SharedBlock expected = arriving;
  expected.specKva = 125;
  expected.specAmperes = 150;
  // Taken from the result itself, so the comparison below says nothing of the colours; the two
  // checks after it do.
  expected.colours = handedBack[0].colours;
  EXPECT_EQ(handedBack[0], expected);
  EXPECT_NE(handedBack[0].colours, arriving.colours);  // as read from SETUP.INT
  EXPECT_EQ(handedBack[0].colours.normalForeground, 7);
}

TEST_F(Planka03Test, FiguresAreCutTowardZero) {
  // 0.99 giving 0 rules out rounding to the nearest, and -2.5 giving -2 rules out rounding down,
  // which would give -3.
  const struct {
    float before, after;
  } cases[] = {{41.6667f, 41}, {150.53f, 150}, {125, 125}, {0.99f, 0}, {-2.5f, -2}, {0, 0}};
  for (const auto& c : cases) {
    SharedBlock b;
    b.specKva = c.before;
    b.specAmperes = c.before;
    truncateSpecificationFigures(b);
    EXPECT_EQ(b.specKva, c.after) << c.before;
    EXPECT_EQ(b.specAmperes, c.after) << c.before;
  }
}

TEST_F(Planka03Test, WithoutABlockItWorksOnZerosAndHandsBackZeros) {
  block = std::nullopt;
  runPlanka03(console, setup);
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0].specText[5], "");
  EXPECT_EQ(documents[0].specKva, 0);
  ASSERT_EQ(handedBack.size(), 1u);
  SharedBlock expected;
  // The colours may come from the display setup even without a block, so they are left out of the
  // comparison with zeros.
  expected.colours = handedBack[0].colours;
  EXPECT_EQ(handedBack[0], expected);
}

// The real dialogue: A at the destination question hands back at once.
TEST_F(Planka03Test, AbortAtTheDestinationQuestionHandsBackAtOnce) {
  block = arriving;
  setup.produceDocument = nullptr;
  console.type("A").pressCharacter(ch::Enter);
  runPlanka03(console, setup);
  EXPECT_EQ(handOvers, std::vector<std::string>{"PLANKA02"});
  EXPECT_EQ(console.keysLeft(), 0u);
  // Nothing written: SETUP.INT is all there is.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
}

// PLANKA02 missing: the two messages, two keys, a new attempt with the same block.
TEST_F(Planka03Test, AMissingSizingProgramIsAskedForAndTriedAgain) {
  block = arriving;
  setup.handOverWithBlock = [this](const std::string& name, const SharedBlock& carried) {
    handOvers.push_back(name);
    handedBack.push_back(carried);
    // The attempt is recorded before the throw, so the size is 1 on the first call and 2 on the
    // second, which succeeds.
    if (handOvers.size() == 1) throw Failure(code::FileNotFound, name);
  };
  console.pressCharacter(' ').pressCharacter(' ');
  runPlanka03(console, setup);
  ASSERT_EQ(handedBack.size(), 2u);
  EXPECT_EQ(handedBack[0], handedBack[1]);
  EXPECT_EQ(console.keysLeft(), 0u);
}

// [Esc] at a message of the hand-over back gives it up: the destination question again, with the
// same block, and the next answer hands over once more.
TEST_F(Planka03Test, EscapeAtTheHandOverBackAsksTheDestinationAgain) {
  block = arriving;
  setup.produceDocument = nullptr;
  setup.handOverWithBlock = [this](const std::string& name, const SharedBlock& carried) {
    handOvers.push_back(name);
    handedBack.push_back(carried);
    if (handOvers.size() == 1) throw Failure(code::FileNotFound, name);
  };
  std::string questionAgain;
  console.onKey([&](std::size_t index) {
    // Counting from 0, the keys are A, Enter, Esc, A, Enter, so index 3 is the second A: row 1 is
    // copied while the repeated question still stands there.
    if (index == 3) questionAgain = console.screen().rowText(1);
  });
  console.type("A").pressCharacter(ch::Enter);
  console.pressCharacter(ch::Esc);
  console.type("A").pressCharacter(ch::Enter);
  EXPECT_EQ(runPlanka03(console, setup), 0);
  EXPECT_EQ(questionAgain.substr(0, 56),
            "SEND SPEC TO PRINTER OR DISK FILE OR ABORT (P, D or A)? ");
  ASSERT_EQ(handedBack.size(), 2u);
  EXPECT_EQ(handedBack[0], handedBack[1]);
  EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
}  // namespace planka
