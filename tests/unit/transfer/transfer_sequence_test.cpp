// The whole sequence from [F2]: definition, accessories and the document on disk.

#include "transfer/screens/transfer_sequence.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "transfer/transfer_screen_support.h"

namespace planka::transfer {
namespace {

using namespace testing;

class TransferSequenceTest : public TransferScreenTest {
 protected:
  planka::testing::WorkingDirectory directory;
};

TEST_F(TransferSequenceTest, NoSwitchesGiveTheDocumentWithOnlyTheStandardAccessories) {
  press(scan::End);  // in the quantity field of page 1
  press(scan::End);  // on the accessory screen
  type("d\rEMPTY\r");
  runTransferSwitchSequence(context, state);
  EXPECT_EQ(planka::testing::readFile("EMPTY.TSP"),
            planka::testing::readFile(std::string(PLANKA_SOURCE_DIR) +
                                      "/tests/unit/transfer/golden/no_switches.TSP"));
}

TEST_F(TransferSequenceTest, AnswerAAtTheQuestionWritesNothing) {
  type("1\r");
  press(scan::PgDn);
  press(scan::End);
  press(scan::End);
  type("a\r");
  runTransferSwitchSequence(context, state);
  EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
  EXPECT_EQ(state.accessories[1].quantityText, " 1");
}

}  // namespace
}  // namespace planka::transfer
