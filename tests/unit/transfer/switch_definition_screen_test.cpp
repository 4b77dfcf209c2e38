// The transfer switch definition screen through a scripted console.

#include "transfer/screens/switch_definition_screen.h"

#include <gtest/gtest.h>

#include "transfer/transfer_screen_support.h"

namespace planka::transfer {
namespace {

using namespace testing;

class SwitchDefinitionScreenTest : public TransferScreenTest {
 protected:
  SwitchDefinitionResult run() { return defineTransferSwitches(context, state); }
  // A quantity, then PgDn in the VOLTAGE column: the page as it stands is committed.
  void commitWithQuantity(char quantity) {
    type(std::string(1, quantity) + "\r");
    press(scan::PgDn);
  }
  void expectCommitted(int number, std::string quantityText, std::string partNumber,
                       SwitchOptions options) {
    const SwitchRecord& record = state.switches[number];
    EXPECT_EQ(record.quantityText, quantityText) << "switch " << number;
    EXPECT_EQ(record.partNumber, partNumber) << "switch " << number;
    EXPECT_EQ(record.options, options) << "switch " << number;
  }
};

constexpr CellColours kBlinkingReversed{3 + 16, 4};

// A screen row made of texts at given columns, blanks elsewhere.
std::string rowOf(std::initializer_list<std::pair<int, std::string_view>> texts) {
  std::string row(kScreenColumns, ' ');
  for (const auto& [column, text] : texts) row.replace(column - 1, text.size(), text);
  return row;
}

TEST_F(SwitchDefinitionScreenTest, DrawsAFreshPage) {
  type("\x1b");  // Esc in the quantity field only beeps
  press(scan::End);
  const auto result = run();
  EXPECT_FALSE(result.aborted);
  EXPECT_EQ(result.committedCount, 0);
  EXPECT_EQ(console.beeps(), 1);

  EXPECT_EQ(row(1), fullRow("               G E N E R A T O R   S I Z I N G   S O F T W A R E"));
  EXPECT_EQ(row(2), fullRow("                         TRANSFER SWITCH SPECIFICATION"));
  EXPECT_EQ(row(3), fullRow(""));
  EXPECT_EQ(row(4),
            fullRow(" VOLTAGE          POLES           WIRES         ENCLOSURE          AMPERES"));
  EXPECT_EQ(row(5), fullRow("---------     -------------     ----------     -----------     "
                            "----------------"));
  EXPECT_EQ(row(6), rowOf({{1, "60 - 600V"},
                           {15, "2 - 2 pole 1\xed"},
                           {33, "2 - 2 wire"},
                           {48, "1 - NEMA 1"},
                           {64, "0030 -   30 AMPS"}}));
  EXPECT_EQ(row(9), rowOf({{1, "63 - 220V"}, {15, "5 - 3 pole 3\xed"}, {64, "0150 -  150 AMPS"}}));
  EXPECT_EQ(row(10), rowOf({{1, "64 - 240V"}, {19, "w/overlap"}, {64, "0225 -  225 AMPS"}}));
  EXPECT_EQ(row(11), rowOf({{1, "65 - 550V"}, {21, "neutral"}, {64, "0260 -  260 AMPS"}}));
  EXPECT_EQ(
      row(13),
      rowOf({{1, "67 - 190V"}, {23, "Transfer Switch Part Number"}, {64, "0600 -  600 AMPS"}}));
  EXPECT_EQ(row(15), rowOf({{1, "69 - 440V"}, {29, "T-460221-0030"}, {64, "1000 - 1000 AMPS"}}));
  EXPECT_EQ(row(17),
            rowOf({{1, "73 - 416V"}, {23, "QUANTITY THIS SWITCH:   "}, {64, "1600 - 1600 AMPS"}}));
  EXPECT_EQ(row(18), rowOf({{64, "2000 - 2000 AMPS"}}));
  EXPECT_EQ(row(19), rowOf({{1, " \x18 & \x19 = Move from item to item under catagory"},
                            {64, "2500 - 2500 AMPS"}}));
  EXPECT_EQ(row(20),
            rowOf({{1, " [\x11\xc4\xd9] = Move to next catagory"}, {64, "3000 - 3000 AMPS"}}));
  EXPECT_EQ(row(21), rowOf({{1, "[PgDn] = Go to next transfer switch"}, {64, "4000 - 4000 AMPS"}}));
  EXPECT_EQ(row(22), fullRow("[PgUp] = Go to previous transfer switch"));
  EXPECT_EQ(row(23), fullRow(" [End] = End switch definition & goto accessories section"));
  EXPECT_EQ(row(24), fullRow(" [Esc] = Abort transfer switch specification"));

  // Titles and the part number HIGHLIGHTED; the first option of every column REVERSED, the
  // others NORMAL; the quantity caption blinks over the NORMAL background.
  EXPECT_TRUE(runHasColours(screen(), 1, 16, 10, kHighlighted));
  EXPECT_TRUE(runHasColours(screen(), 4, 1, 74, kNormal));
  for (int column : {1, 15, 33, 48, 64}) EXPECT_EQ(coloursAt(screen(), 6, column), kReversed);
  EXPECT_TRUE(runHasColours(screen(), 7, 1, 9, kNormal));
  EXPECT_TRUE(runHasColours(screen(), 10, 19, 9, kNormal));
  EXPECT_TRUE(runHasColours(screen(), 13, 23, 27, kHighlighted));
  EXPECT_TRUE(runHasColours(screen(), 15, 29, 13, kHighlighted));
  EXPECT_TRUE(runHasColours(screen(), 17, 23, 22, (CellColours{14 + 16, 1})));
  EXPECT_TRUE(runHasColours(screen(), 17, 45, 2, kReversed));
  // Every legend line is 58 columns of REVERSED, its trailing blanks included.
  for (int r = 19; r <= 24; ++r) {
    EXPECT_TRUE(runHasColours(screen(), r, 1, 58, kReversed)) << "row " << r;
    EXPECT_NE(coloursAt(screen(), r, 59), kReversed) << "row " << r;
  }
}

TEST_F(SwitchDefinitionScreenTest, PgDnAtOnceCommitsTheFirstOptions) {
  commitWithQuantity('3');
  press(scan::End);
  const auto result = run();
  EXPECT_EQ(result.committedCount, 1);
  expectCommitted(1, " 3", "T-460221-0030", kFirstOptions);
  EXPECT_FALSE(state.switches[2].committed());
}

// A quantity entry left with a navigation key keeps the value of the entry before it.
TEST_F(SwitchDefinitionScreenTest, AQuantityLeftWithAnArrowKeyIsThePreviousEntry) {
  commitWithQuantity('6');
  press(scan::Down);  // leaves the quantity field of page 2 at once
  press(scan::PgDn);
  press(scan::End);
  EXPECT_EQ(run().committedCount, 2);
  EXPECT_EQ(state.switches[2].quantityText, " 6");
}

TEST_F(SwitchDefinitionScreenTest, MovingComposesThePartNumberAndTheQuantityStopsBlinking) {
  type("2\r");
  const std::size_t quantityTaken = nextKeyIndex();
  snapshotAt(quantityTaken);
  press(scan::Down, 11);  // VOLTAGE 12: 73 - 416V
  type("\r");
  press(scan::Down, 3);  // POLES 4: overlapping neutral
  const std::size_t polesChosen = nextKeyIndex();
  snapshotAt(polesChosen);
  type("\r");
  press(scan::Down, 2);  // WIRES 3
  type("\r");
  press(scan::Down, 2);  // ENCLOSURE 3
  type("\r");
  press(scan::Down, 4);  // AMPERES 5: 225 A
  const std::size_t amperesChosen = nextKeyIndex();
  snapshotAt(amperesChosen);
  press(scan::PgDn);
  press(scan::End);
  EXPECT_EQ(run().committedCount, 1);
  expectCommitted(1, " 2", "T-473543-0220", {12, 4, 3, 3, 5});

  // Once the quantity is taken the caption is steady and VOLTAGE blinks.
  const Screen& first = snapshot(quantityTaken);
  EXPECT_TRUE(runHasColours(first, 17, 23, 22, (CellColours{14, 1})));
  EXPECT_TRUE(runHasColours(first, 4, 2, 7, kBlinkingReversed));
  EXPECT_EQ(first.rowText(17).substr(44, 2), " 2");

  // POLES option 4 is shown with its two extra lines in its own colours.
  const Screen& poles = snapshot(polesChosen);
  EXPECT_TRUE(runHasColours(poles, 9, 15, 13, kReversed));
  EXPECT_TRUE(runHasColours(poles, 10, 19, 9, kReversed));
  EXPECT_TRUE(runHasColours(poles, 11, 21, 7, kReversed));
  EXPECT_TRUE(runHasColours(poles, 6, 15, 13, kNormal));
  EXPECT_TRUE(runHasColours(poles, 4, 19, 5, kBlinkingReversed));
  EXPECT_TRUE(runHasColours(poles, 4, 2, 7, kNormal));
  EXPECT_EQ(poles.rowText(15).substr(28, 13), "T-473521-0030");

  const Screen& amperes = snapshot(amperesChosen);
  EXPECT_EQ(amperes.rowText(10).substr(63, 16), "0220 -  225 AMPS");
  EXPECT_TRUE(runHasColours(amperes, 10, 64, 16, kReversed));
  EXPECT_EQ(amperes.rowText(15).substr(28, 13), "T-473543-0220");
  EXPECT_TRUE(runHasColours(amperes, 15, 29, 13, kHighlighted));
}

TEST_F(SwitchDefinitionScreenTest, The225AmpereOptionIsWrittenWithItsTableTextOnceVisited) {
  type("1\r\r\r\r\r");
  press(scan::Down, 5);  // past option 5 to option 6
  press(scan::End);
  run();
  EXPECT_EQ(row(10).substr(63, 16), "0220 -  225 AMPS");
  EXPECT_TRUE(runHasColours(screen(), 10, 64, 16, kNormal));
  EXPECT_TRUE(runHasColours(screen(), 11, 64, 16, kReversed));
}

TEST_F(SwitchDefinitionScreenTest, InvalidPairIsRefusedAndEditingGoesOnAtVoltage) {
  type("1\r\r\r");       // quantity, then on to WIRES
  press(scan::Down, 2);  // 2 pole with 4 wire: "24"
  press(scan::PgDn);
  const std::size_t messageKey = nextKeyIndex();
  snapshotAt(messageKey);
  type("x");
  snapshotAt(messageKey + 1);
  press(scan::End);
  EXPECT_EQ(run().committedCount, 0);
  EXPECT_FALSE(state.switches[1].committed());

  const Screen& message = snapshot(messageKey);
  EXPECT_EQ(message.rowText(25), fullRow("Invalid pole/wire combination :: Press a key and redo"));
  EXPECT_TRUE(runHasColours(message, 25, 1, 53, kHighlighted));
  const Screen& after = snapshot(messageKey + 1);
  EXPECT_EQ(after.rowText(25), fullRow(""));
  EXPECT_TRUE(runHasColours(after, 4, 2, 7, kBlinkingReversed));
  // The page keeps what was chosen.
  EXPECT_EQ(after.rowText(15).substr(28, 13), "T-460241-0030");
}

TEST_F(SwitchDefinitionScreenTest, PgUpShowsTheCommittedSwitchAndDropsUncommittedChanges) {
  type("4\r");
  press(scan::Down, 2);  // VOLTAGE 3
  type("\r\r\r\r");
  press(scan::Down);  // AMPERES 2
  press(scan::PgDn);
  // Page 2: PgUp in the quantity field passes on to the columns; PgUp there goes back.
  press(scan::PgUp);
  press(scan::PgUp);
  const std::size_t backOnPageOne = nextKeyIndex();
  snapshotAt(backOnPageOne);
  type("\x1b");  // the quantity field only beeps
  type("5\r");
  press(scan::Down);  // a change that is never committed
  press(scan::PgUp);  // on switch 1: a beep and the page again
  snapshotAt(nextKeyIndex());
  press(scan::End);
  EXPECT_EQ(run().committedCount, 1);
  expectCommitted(1, " 4", "T-462221-0070", {3, 1, 1, 1, 2});
  EXPECT_EQ(console.beeps(), 2);

  for (std::size_t key : {backOnPageOne, backOnPageOne + 5}) {
    const Screen& page = snapshot(key);
    EXPECT_EQ(page.rowText(8).substr(0, 9), "62 - 120V");
    EXPECT_TRUE(runHasColours(page, 8, 1, 9, kReversed));
    EXPECT_TRUE(runHasColours(page, 6, 1, 9, kNormal));
    EXPECT_TRUE(runHasColours(page, 7, 64, 16, kReversed));
    EXPECT_EQ(page.rowText(15).substr(28, 13), "T-462221-0070");
    EXPECT_EQ(page.rowText(17).substr(44, 2), "  ");
  }
}

// A committed page drawn again writes its current options with their own texts: the 225 A
// option as "0220", the overlapping neutral option with its two extra lines.
TEST_F(SwitchDefinitionScreenTest, ACommittedPageShowsItsOptionsAsTheTableWritesThem) {
  type("1\r\r");
  press(scan::Down, 3);  // POLES 4
  type("\r");
  press(scan::Down, 2);  // WIRES 3
  type("\r\r");
  press(scan::Down, 4);  // AMPERES 5
  press(scan::PgDn);
  press(scan::PgUp);  // quantity field of page 2
  press(scan::PgUp);  // back to page 1
  const std::size_t back = nextKeyIndex();
  snapshotAt(back);
  press(scan::End);
  EXPECT_EQ(run().committedCount, 1);
  const Screen& page = snapshot(back);
  EXPECT_EQ(page.rowText(10).substr(63, 16), "0220 -  225 AMPS");
  EXPECT_TRUE(runHasColours(page, 10, 64, 16, kReversed));
  EXPECT_TRUE(runHasColours(page, 9, 15, 13, kReversed));
  EXPECT_TRUE(runHasColours(page, 10, 19, 9, kReversed));
  EXPECT_TRUE(runHasColours(page, 11, 21, 7, kReversed));
  EXPECT_EQ(page.rowText(15).substr(28, 13), "T-460541-0220");
}

TEST_F(SwitchDefinitionScreenTest, AtMostFourteenSwitchesAreCommitted) {
  for (int i = 0; i < 14; ++i) commitWithQuantity('1');
  commitWithQuantity('2');  // page 15: PgDn only beeps
  press(scan::End);
  EXPECT_EQ(run().committedCount, 14);
  EXPECT_EQ(console.beeps(), 1);
  EXPECT_FALSE(state.switches[15].committed());
  EXPECT_EQ(state.switches[14].quantityText, " 1");
}

TEST_F(SwitchDefinitionScreenTest, EnterFromAmperesReturnsToVoltageAndUpDownStopAtTheEnds) {
  type("1\r");
  press(scan::Up);     // VOLTAGE on option 1: beep
  type("\r\r\r\r\r");  // round to VOLTAGE again
  const std::size_t backAtVoltage = nextKeyIndex();
  snapshotAt(backAtVoltage);
  press(scan::Down, 12);  // the twelfth Down is past the last option: beep
  type("a");              // other characters are ignored
  press(scan::Home);      // and so are other extended keys
  press(scan::End);
  run();
  EXPECT_EQ(console.beeps(), 2);
  const Screen& voltage = snapshot(backAtVoltage);
  EXPECT_TRUE(runHasColours(voltage, 4, 2, 7, kBlinkingReversed));
  EXPECT_TRUE(runHasColours(voltage, 4, 68, 7, kNormal));
  EXPECT_EQ(row(15).substr(28, 13), "T-473221-0030");
  // End drops the working page.
  EXPECT_FALSE(state.switches[1].committed());
}

TEST_F(SwitchDefinitionScreenTest, EscInAColumnAbortsAndANewSequenceClearsTheRecords) {
  commitWithQuantity('2');
  type("3\r");
  type("\x1b");
  EXPECT_TRUE(run().aborted);
  EXPECT_TRUE(state.switches[1].committed());
  press(scan::End);
  EXPECT_EQ(run().committedCount, 0);
  EXPECT_FALSE(state.switches[1].committed());
}

}  // namespace
}  // namespace planka::transfer
