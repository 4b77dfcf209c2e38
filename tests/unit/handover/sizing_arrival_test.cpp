// PLANKA02 started with a shared block: the job comes back as it was, with the date, the time and
// the colours renewed, the options only through a new sizing; and [End] passes no block on.

#include <gtest/gtest.h>

#include "sizing/screens/planka02.h"
#include "sizing_screens/sizing_program_test_support.h"

namespace planka {
namespace {

using testing::CellColours;
using testing::coloursAt;
using testing::copyShippedFile;

class SizingArrivalTest : public ::testing::Test, protected testing::SizingFixture {
 protected:
  SizingArrivalTest() {
    for (const char* name : {"SETUP.INT", "MODELDAT.DAT", "MODEL.BIN", "RUNKW.BIN"})
      copyShippedFile(name, directory.path());
    console.setClock("03-04-2027", "13:14:15");
    arriving.project = "WATER PLANT";
    arriving.voltsPhase = 5;
    arriving.fuel = 1;
    arriving.voltageDip = 2;
    arriving.jobDate = "01-01-1990";
    arriving.jobTime = "00:00:01";
    arriving.loadCount = 1;
    arriving.sizingOptions[1][0] = 3;
    arriving.colours = {"", 1, 1, 1, 1, 1, 1};  // stale: SETUP.INT is read again
  }

  // Runs PLANKA02 until [End]; the screen as it stood when [End] was taken.
  Screen runUntilEnd(std::optional<SharedBlock> block) {
    Screen seen;
    console.onKey([&](std::size_t) { seen = console.screen(); });
    console.pressExtended(scan::End);
    Planka02Setup setup;
    setup.receiveBlock = [block] { return block; };
    setup.handOverTo = [this](const std::string& name) { handOvers.push_back(name); };
    setup.handOverWithBlock = [this](const std::string& name, const SharedBlock&) {
      handOvers.push_back(name + " with a block");
    };
    runPlanka02(console, setup);
    return seen;
  }

  static bool shows(const Screen& screen, const std::string& text) {
    for (int r = 1; r <= kScreenRows; ++r)
      if (screen.rowText(r).find(text) != std::string::npos) return true;
    return false;
  }

  SharedBlock arriving;
};

TEST_F(SizingArrivalTest, TheJobIsBackWithTheDateAndTimeRenewed) {
  const Screen seen = runUntilEnd(arriving);
  EXPECT_TRUE(shows(seen, "WATER PLANT"));
  EXPECT_TRUE(shows(seen, "03-04-2027"));
  EXPECT_TRUE(shows(seen, "13:14:15"));
  EXPECT_FALSE(shows(seen, "01-01-1990"));
  EXPECT_EQ(coloursAt(seen, 1, 16), (CellColours{15, 0}));  // the shipped SETUP.INT
  EXPECT_EQ(handOvers, std::vector<std::string>{"PLANKA01"});
}

TEST_F(SizingArrivalTest, WithoutABlockTheJobIsEmpty) {
  const Screen seen = runUntilEnd(std::nullopt);
  EXPECT_FALSE(shows(seen, "WATER PLANT"));
  EXPECT_TRUE(shows(seen, "03-04-2027"));
  EXPECT_EQ(handOvers, std::vector<std::string>{"PLANKA01"});
}

}  // namespace
}  // namespace planka
