// The accessory selection screen through a scripted console.

#include "transfer/screens/accessory_selection_screen.h"

#include <gtest/gtest.h>

#include "transfer/transfer_screen_support.h"
#include "transfer/transfer_test_support.h"

namespace planka::transfer {
namespace {

using namespace testing;

// Runs the screen against keys queued beforehand with press() and type(). An index from
// nextKeyIndex(), taken between two keys, marks the moment for snapshotAt(), and the copy is read
// with snapshot() once run() has returned.
class AccessorySelectionScreenTest : public TransferScreenTest {
 protected:
  // Fills switches 1 to count; index 0 is not used. The remainders keep the first option within 1
  // to 12 and the last within 1 to 16, so switch 14 gets 3 and 15.
  void commit(int count, int quantity = 1) {
    for (int i = 1; i <= count; ++i) {
      state.switches[i] = committedSwitch(quantity, {i % 12 + 1, 1, 1, 1, i % 16 + 1});
    }
  }
  // The result is true when the selection ends with End and false when Esc aborts it.
  bool run(int committed) { return selectAccessories(context, state, committed); }
  const std::string& quantityOf(int accessory) { return state.accessories[accessory].quantityText; }
};

// The list fills downwards, four to a column, in rows 7 to 10. Row 7 thus shows switches 1, 5, 9
// and 13, which is why the quantity 7 stands at its right end, and row 10 has no fourth entry.
TEST_F(AccessorySelectionScreenTest, ListsFourteenSwitchesInFourColumns) {
  commit(14);
  state.switches[13].quantityText = " 7";
  press(scan::End);
  EXPECT_TRUE(run(14));
  EXPECT_EQ(row(1), fullRow("               G E N E R A T O R   S I Z I N G   S O F T W A R E"));
  EXPECT_EQ(row(2), fullRow(""));
  EXPECT_EQ(row(3), fullRow("                       ATS OPTIONAL ACCESSORY SELECTION"));
  EXPECT_EQ(row(5), fullRow("SWITCH(ES)"));
  EXPECT_EQ(row(7),
            fullRow(" 1 T-461221-0070   1 T-465221-0260   1 T-469221-1000   7 T-461221-2500"));
  EXPECT_EQ(row(8),
            fullRow(" 1 T-462221-0104   1 T-466221-0400   1 T-471221-1200   1 T-462221-3000"));
  EXPECT_EQ(row(10), fullRow(" 1 T-464221-0220   1 T-468221-0800   1 T-460221-2000"));
  EXPECT_EQ(row(11), fullRow(""));
  EXPECT_EQ(row(12),
            fullRow("     Pushbutton retransfer to normal.  Bypasses time delay retransfer."));
  // Columns count from 1 here, and the number after the column is a length: 65 cells from column
  // 6, just after the five blanks of the margin.
  EXPECT_TRUE(runHasColours(screen(), 12, 6, 65, kNormal));
  EXPECT_EQ(row(17), fullRow(""));
  EXPECT_EQ(row(19), fullRow("                      \x18 = MOVE TO PREVIOUS ACCESSORY"));
  EXPECT_EQ(row(20), fullRow("                      \x19 = MOVE TO NEXT ACCESSORY"));
  EXPECT_EQ(row(21), fullRow("                  [Ins] = INCLUDE ACCESSORY IN SPECIFICATION"));
  EXPECT_EQ(row(24), fullRow("                  [Esc] = ABORT TRANSFER SWITCH SPECIFICATION"));
  // The reversed box covers columns 18 to 63 (46 cells), so 17 and 64 are its plain neighbours on
  // both sides.
  for (int r = 19; r <= 24; ++r) {
    EXPECT_TRUE(runHasColours(screen(), r, 18, 46, kReversed)) << "row " << r;
    EXPECT_EQ(coloursAt(screen(), r, 17), kNormal) << "row " << r;
    EXPECT_EQ(coloursAt(screen(), r, 64), kNormal) << "row " << r;
  }
  // Thirteen switches of quantity 1 and one of 7.
  for (int a = 1; a <= 9; ++a) EXPECT_EQ(quantityOf(a), " 20");
}

// Accessories 1 to 9 get their quantity from the switches, not from the user. Even zero is written
// as two characters, padded on the left.
TEST_F(AccessorySelectionScreenTest, WithoutSwitchesTheStandardAccessoriesGetZero) {
  press(scan::End);
  EXPECT_TRUE(run(0));
  for (int r = 7; r <= 10; ++r) EXPECT_EQ(row(r), fullRow("")) << "row " << r;
  for (int a = 1; a <= 9; ++a) EXPECT_EQ(quantityOf(a), " 0");
}

// The second run would give 6 if it added to the old total, and 4 if it still counted switch 2,
// which lies beyond the committed number but keeps its quantity of 3.
TEST_F(AccessorySelectionScreenTest, TheTotalIsCountedAfreshForEverySpecification) {
  state.switches[1] = committedSwitch(2, kFirstOptions);
  state.switches[2] = committedSwitch(3, kFirstOptions);
  press(scan::End);
  EXPECT_TRUE(run(2));
  EXPECT_EQ(quantityOf(1), " 5");
  EXPECT_EQ(quantityOf(9), " 5");
  state.switches[1] = committedSwitch(1, kFirstOptions);
  press(scan::End);
  EXPECT_TRUE(run(1));
  EXPECT_EQ(quantityOf(1), " 1");
}

TEST_F(AccessorySelectionScreenTest, IncludingTakesAQuantityAndShowsIt) {
  // The list starts on accessory 10, so twelve steps down lead to 22.
  press(scan::Down, 12);  // accessory 22, four lines
  press(scan::Ins);
  const std::size_t inField = nextKeyIndex();
  snapshotAt(inField);
  type("3\r");
  const std::size_t included = nextKeyIndex();
  snapshotAt(included);
  press(scan::End);
  EXPECT_TRUE(run(0));

  const Screen& entering = snapshot(inField);
  // substr() counts from 0, so 29 is screen column 30, where the colour check on the next line
  // begins.
  EXPECT_EQ(entering.rowText(17).substr(29, 23), "ENTER ACCESSORY QTY:   ");
  EXPECT_TRUE(runHasColours(entering, 17, 30, 21, (CellColours{14 + 16, 5})));
  EXPECT_TRUE(runHasColours(entering, 17, 51, 2, kReversed));

  const Screen& shown = snapshot(included);
  EXPECT_EQ(shown.rowText(12),
            fullRow("     Inphase monitor.  Monitors normal and emergency sources and permits"));
  EXPECT_EQ(shown.rowText(15),
            fullRow("     percent, the monitor will permit immediate transfer."));
  // The shorter label takes the place of the prompt in the same 21 columns, and the value stays in
  // columns 51 and 52, so nothing of "ENTER" may remain.
  EXPECT_EQ(shown.rowText(17), fullRow("                                   ACCESSORY QTY:  3"));
  EXPECT_TRUE(runHasColours(shown, 12, 6, 67, kHighlighted));
  EXPECT_TRUE(runHasColours(shown, 15, 6, 52, kHighlighted));
  EXPECT_TRUE(runHasColours(shown, 17, 30, 21, kHighlighted));
  EXPECT_TRUE(runHasColours(shown, 17, 51, 2, kReversed));
  EXPECT_TRUE(state.accessories[22].included);
  EXPECT_EQ(quantityOf(22), " 3");
}

// The final screen is checked as well as the snapshot: after moving away and back, the text is
// drawn anew from the stored choice and must still be plain.
TEST_F(AccessorySelectionScreenTest, ExcludingShowsTheTextPlainWithoutAQuantity) {
  press(scan::Down);  // accessory 11
  press(scan::Ins);
  type("2\r");
  press(scan::Del);
  const std::size_t excluded = nextKeyIndex();
  snapshotAt(excluded);
  press(scan::Down);
  press(scan::Up);
  press(scan::End);
  EXPECT_TRUE(run(0));
  for (const Screen* s : {&snapshot(excluded), &screen()}) {
    EXPECT_EQ(s->rowText(12), fullRow("     White lamp to indicate normal power is present."));
    EXPECT_TRUE(runHasColours(*s, 12, 6, 47, kNormal));
    EXPECT_EQ(s->rowText(17), fullRow(""));
  }
  EXPECT_FALSE(state.accessories[11].included);
}

// Showing another accessory first blanks rows 12 to 17: nothing of a longer text or of a
// quantity line stays behind, and the cursor is hidden while the screen waits.
TEST_F(AccessorySelectionScreenTest, MovingOnBlanksWhatThePreviousAccessoryShowed) {
  press(scan::Down, 12);  // accessory 22, four lines
  press(scan::Ins);
  type("5\r");
  press(scan::Down);  // accessory 23, three lines, not included
  const std::size_t shown = nextKeyIndex();
  snapshotAt(shown);
  press(scan::End);
  EXPECT_TRUE(run(0));
  const Screen& next = snapshot(shown);
  EXPECT_EQ(next.rowText(14), fullRow("     immediately after transfer."));
  // Accessory 23 fills rows 12 to 14, so these rows would show the fourth line and the quantity of
  // accessory 22 if they were not blanked.
  for (int r : {15, 16, 17}) EXPECT_EQ(next.rowText(r), fullRow("")) << "row " << r;
  EXPECT_TRUE(runHasColours(next, 12, 1, 79, kNormal));
  EXPECT_TRUE(runHasColours(next, 17, 1, 79, kNormal));
  EXPECT_FALSE(next.cursorVisible());
}

// Ins counts as including the accessory even when its quantity field is left without Enter.
TEST_F(AccessorySelectionScreenTest, QuantityZeroAndEndingKeysAreTakenAsTheyCome) {
  press(scan::Ins);
  type("0\r");  // no range check: 0 stands
  press(scan::Down);
  press(scan::Ins);
  press(scan::Up);  // an ending key: the value of the previous entry, still included
  press(scan::End);
  EXPECT_TRUE(run(0));
  EXPECT_TRUE(state.accessories[10].included);
  EXPECT_EQ(quantityOf(10), " 0");
  EXPECT_TRUE(state.accessories[11].included);
  EXPECT_EQ(quantityOf(11), " 0");
}

// One beep comes from Up on accessory 10, the other from the fourteenth Down: thirteen steps
// already lead from 10 to 23.
TEST_F(AccessorySelectionScreenTest, TheEndsOfTheListBeepAndChoicesOutliveAnAbort) {
  press(scan::Up);  // on accessory 10
  press(scan::Down, 13);
  press(scan::Down);  // on accessory 23
  press(scan::Ins);
  type("4\r");
  type("\x1b");
  EXPECT_FALSE(run(0));
  EXPECT_EQ(console.beeps(), 2);
  EXPECT_EQ(row(12).substr(5, 22), "Load shedding contacts");
  // A later selection starts from the choices made before.
  press(scan::Down, 13);
  press(scan::End);
  EXPECT_TRUE(run(0));
  EXPECT_TRUE(state.accessories[23].included);
  EXPECT_EQ(quantityOf(23), " 4");
  // The quantity appears without Ins being pressed in this run, so it comes from the state the
  // aborted run left.
  EXPECT_EQ(row(17), fullRow("                                   ACCESSORY QTY:  4"));
}

}  // namespace
}  // namespace planka::transfer
