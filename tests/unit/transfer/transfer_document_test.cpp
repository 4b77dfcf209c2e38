// The transfer switch specification byte for byte: golden documents for the cases users meet,
// and the page rules checked on their own so that a golden file made from wrong code is caught.

#include "transfer/documents/transfer_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "transfer/documents/document_wording.h"
#include "transfer/transfer_test_support.h"

namespace planka::transfer {
namespace {

using testing::committedSwitch;
using testing::splitPages;

std::string golden(const std::string& name) {
  std::ifstream in(std::string(PLANKA_SOURCE_DIR) + "/tests/unit/transfer/golden/" + name,
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Compares with a golden file; on a difference the actual bytes are left in the build tree so
// that they can be reviewed.
void expectMatchesGolden(const std::string& bytes, const std::string& name) {
  const std::string expected = golden(name);
  if (expected == bytes) return;
  const std::string actualPath = std::string(PLANKA_BINARY_DIR) + "/" + name + ".actual";
  std::ofstream(actualPath, std::ios::binary) << bytes;
  ADD_FAILURE() << name << " differs from its golden file; the output is in " << actualPath;
}

// Every page 62 lines with its footer on line 62, numbered from 1; the document ends as the
// new-page step leaves it: a form feed line and two empty lines.
void expectPaged(const std::string& bytes, std::size_t pageCount) {
  const auto split = splitPages(bytes);
  ASSERT_EQ(split.pages.size(), pageCount);
  for (std::size_t p = 0; p < split.pages.size(); ++p) {
    const auto& page = split.pages[p];
    ASSERT_EQ(page.size(), 62u) << "page " << p + 1;
    EXPECT_EQ(page[61], "                                PAGE " + std::to_string(p + 1));
    // Lines 1 to 3 and 59 to 61 are empty; the form feed opens every page after the first.
    EXPECT_EQ(page[0], p == 0 ? "" : "\f") << "page " << p + 1;
    for (int line : {2, 3, 59, 60, 61}) EXPECT_EQ(page[line - 1], "") << "page " << p + 1;
    for (const auto& text : page) EXPECT_LE(text.size(), 80u) << text;
  }
  EXPECT_EQ(split.tail, (std::vector<std::string>{"\f", "", ""}));
  EXPECT_TRUE(bytes.ends_with("\r\n\f\r\n\r\n\r\n"));
}

AccessoryChoices standardAccessoriesWithQuantity(int total) {
  AccessoryChoices choices = initialAccessoryChoices();
  for (int a = 1; a <= kLastStandardAccessory; ++a)
    choices[a].quantityText = wholeNumberText(total);
  return choices;
}

TEST(TransferDocument, NoSwitches) {
  const std::string bytes = buildTransferSwitchDocument({}, standardAccessoriesWithQuantity(0));
  expectPaged(bytes, 3);
  const auto page3 = splitPages(bytes).pages[2];
  // The heading is followed directly by the accessories section.
  EXPECT_EQ(page3[12], "    ----------");
  EXPECT_EQ(page3[13], "");
  EXPECT_EQ(page3[14], "    ACCESSORIES: The following accessories shall be included:");
  EXPECT_EQ(page3[17], "    0   (TDNE) Time delay on transfer from Normal to Emergency");
  expectMatchesGolden(bytes, "no_switches.TSP");
}

TEST(TransferDocument, TwoSwitchesAndOneOptionalAccessory) {
  const std::vector<SwitchRecord> switches{committedSwitch(2, {1, 1, 1, 1, 1}),
                                           committedSwitch(3, {7, 2, 3, 2, 8})};
  AccessoryChoices accessories = standardAccessoriesWithQuantity(5);
  accessories[22] = {true, " 2"};
  const std::string bytes = buildTransferSwitchDocument(switches, accessories);
  expectPaged(bytes, 4);
  const auto page3 = splitPages(bytes).pages[2];
  const std::vector<std::string> entries(page3.begin() + 13, page3.begin() + 21);
  EXPECT_EQ(entries, (std::vector<std::string>{
                         "    2 automatic transfer switch(es) 600 volts, 2 pole 1 phase",
                         "    2 wire,   30 amperes, mounted in a NEMA 1 type enclosure, Tarvek",
                         "    part number T-460221-0030 or approved equal.",
                         "",
                         "    3 automatic transfer switch(es) 480 volts, 3 pole 3 phase",
                         "    4 wire,  600 amperes, mounted in a NEMA 12 type enclosure, Tarvek",
                         "    part number T-466342-0600 or approved equal.",
                         "",
                     }));
  EXPECT_NE(bytes.find("\r\n    5   (TDES) Time delay on Engine Starting"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n    2   Inphase monitor.  Monitors normal and emergency sources and "
                       "permits\r\n        transfer when phase"),
            std::string::npos);
  // Optional accessories that are not included never appear.
  EXPECT_EQ(bytes.find("Solid state battery charger"), std::string::npos);
  expectMatchesGolden(bytes, "two_switches.TSP");
}

std::vector<SwitchRecord> switchesOfEveryKind(int count) {
  // Valid pole/wire pairs, in turn: 1φ 2 pole 2 and 3 wire, 3 pole 3φ 3 and 4 wire, 3 pole 1φ
  // 3 wire, overlapping neutral 4 wire.
  const std::pair<int, int> poleWire[] = {{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 2}, {4, 3}};
  std::vector<SwitchRecord> switches;
  for (int i = 1; i <= count; ++i) {
    const auto [poles, wires] = poleWire[(i - 1) % 6];
    switches.push_back(committedSwitch(
        1 + (i - 1) % 9, {1 + (i - 1) % 12, poles, wires, 1 + (i - 1) % 3, 1 + (i + 1) % 16}));
  }
  return switches;
}

TEST(TransferDocument, FourteenSwitchesFillPageThreeAtTheEleventh) {
  const auto switches = switchesOfEveryKind(14);
  AccessoryChoices accessories = standardAccessoriesWithQuantity(12);
  for (int a = 10; a <= 23; ++a) accessories[a] = {true, " 1"};
  const std::string bytes = buildTransferSwitchDocument(switches, accessories);
  expectPaged(bytes, 5);
  const auto pages = splitPages(bytes).pages;
  // Eleven entries of four lines from line 14: the eleventh ends at line 57.
  EXPECT_EQ(pages[2][53], switchEntryLines(switches[10])[0]);
  EXPECT_EQ(pages[2][55], switchEntryLines(switches[10])[2]);
  EXPECT_EQ(pages[2][56], "");
  EXPECT_EQ(pages[2][57], "");
  // Switch 12 opens page 4 at line 4.
  EXPECT_EQ(pages[3][3], switchEntryLines(switches[11])[0]);
  EXPECT_EQ(pages[3][3].substr(0, 36), "    3 automatic transfer switch(es) ");
  // A total of twelve switches is printed whole.
  EXPECT_NE(bytes.find("\r\n    12   (TDNE) Time delay"), std::string::npos);
  expectMatchesGolden(bytes, "fourteen_switches.TSP");
}

TEST(TransferDocument, OverlappingNeutralEntry) {
  const std::vector<SwitchRecord> switches{committedSwitch(4, {12, 4, 3, 3, 5})};
  const auto lines = switchEntryLines(switches[0]);
  EXPECT_EQ(lines[0], "    4 automatic transfer switch(es) 416 volts, 3 pole 3 phase");
  EXPECT_EQ(lines[1], "    with overlapping nuetral, 4 wire,  225 amperes, mounted in a NEMA 3R");
  EXPECT_EQ(lines[2], "    type enclosure, Tarvek part number T-473543-0220 or approved equal.");
  const std::string bytes =
      buildTransferSwitchDocument(switches, standardAccessoriesWithQuantity(4));
  // The site tests run over the foot of page 3: their last two lines open page 4.
  expectPaged(bytes, 4);
  EXPECT_EQ(splitPages(bytes).pages[3][4], "    results shall be recorded.");
  expectMatchesGolden(bytes, "overlapping_neutral.TSP");
}

// The fixed pages run from line 4 to line 58 with nothing cut short or spilled over.
TEST(TransferDocument, FixedPagesFillTheirBodyExactly) {
  const auto pages = splitPages(buildTransferSwitchDocument({}, initialAccessoryChoices())).pages;
  for (int p : {0, 1}) {
    EXPECT_NE(pages[p][3], "") << "page " << p + 1;
    EXPECT_NE(pages[p][57], "") << "page " << p + 1;
  }
  EXPECT_EQ(pages[0][3], "    GENERAL");
  EXPECT_EQ(pages[0][48],
            "    All production units should be subjected to the following factory tests:");
  EXPECT_EQ(pages[1][15], "    PRODUCT");
  EXPECT_EQ(pages[1][18], "    The automatic transfer switch shall be rated to withstand the ");
  EXPECT_EQ(pages[2][11], "    SWITCH(ES)");
  EXPECT_TRUE(pages[0][23].starts_with("    SUBMITTAL: "));
  EXPECT_TRUE(pages[0][30].starts_with("    TESTING: "));
  EXPECT_TRUE(pages[1][9].starts_with("    WARRANTY: "));
}

// Where the accessories and the execution section meet the foot of a page.
TEST(TransferDocument, SectionsThatReachTheFootOfAPageStartANewOne) {
  // Ten switches end at line 54; the accessory heading needs four lines: 54 + 4 > 55.
  const std::string bytes =
      buildTransferSwitchDocument(switchesOfEveryKind(10), standardAccessoriesWithQuantity(1));
  const auto pages = splitPages(bytes).pages;
  EXPECT_EQ(pages[2][53], "");
  EXPECT_EQ(pages[3][3], "");
  EXPECT_EQ(pages[3][4], "    ACCESSORIES: The following accessories shall be included:");
  // Every accessory line keeps its place: the optional ones with all their continuation lines.
  AccessoryChoices all = standardAccessoriesWithQuantity(1);
  for (int a = 10; a <= 23; ++a) all[a] = {true, " 0"};
  const std::string full = buildTransferSwitchDocument(switchesOfEveryKind(10), all);
  expectPaged(full, 5);
  EXPECT_NE(full.find("\r\n    0   Load shedding contacts"), std::string::npos);
  EXPECT_NE(full.find("\r\n        0.6-60 seconds prior to transfer"), std::string::npos);
}

// The two empty lines before the site tests count as one step: from line 58 they reach line 59
// before the page ends, and the site tests open the next page at line 4.
TEST(TransferDocument, TheEmptyLinesBeforeTheSiteTestsAreCountedTogether) {
  AccessoryChoices accessories = standardAccessoriesWithQuantity(0);
  // 2 + 5 + 4 lines of optional accessories bring the execution section to line 52.
  for (int a : {10, 22, 23}) accessories[a] = {true, " 1"};
  const auto pages = splitPages(buildTransferSwitchDocument({}, accessories)).pages;
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[2][52], "    EXECUTION:");
  EXPECT_EQ(pages[2][54], wording::installation()[0]);
  EXPECT_EQ(pages[2][56], wording::installation()[2]);
  EXPECT_EQ(pages[2][57], "");
  EXPECT_EQ(pages[3][3], wording::siteTests()[0]);
}

}  // namespace
}  // namespace planka::transfer
