/*
 * These tests feed ItemsReader strings in the form of comma-separated data files and check the
 * items, numbers and lines it hands back. The reading calls share one position in the content, so
 * items, numbers and whole lines can be mixed on one reader. Reading beyond the end throws a
 * Failure with InputPastEnd, which atEnd lets a caller avoid.
 */
#include "common/platform/items_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/platform/failure.h"
#include "failure_code.h"

namespace planka {
namespace {

// Reads until atEnd, so a line end after the last item must not produce an extra empty one.
std::vector<std::string> allItems(const std::string& content) {
  ItemsReader reader(content);
  std::vector<std::string> items;
  while (!reader.atEnd()) items.push_back(reader.readItem());
  return items;
}

using planka::testing::failureCodeOf;

using Items = std::vector<std::string>;

TEST(ItemsReader, ReadsTheSetupLineInItsWrittenForm) {
  ItemsReader reader("\"\",7,0,15,0,7,0\r\n");
  EXPECT_EQ(reader.readItem(), "");
  for (double expected : {7, 0, 15, 0, 7, 0}) EXPECT_EQ(reader.readNumber(), expected);
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(failureCodeOf([&] { reader.readItem(); }), code::InputPastEnd);
}

TEST(ItemsReader, SplitsOnCommasAndEveryKindOfLineEnd) {
  const Items expected{"MONO", "7", "0", "15"};
  // If \r\n counted as two line ends, an empty item would appear between 7 and 0.
  EXPECT_EQ(allItems("MONO,7\r\n0,15\r\n"), expected);
  EXPECT_EQ(allItems("MONO,7\n0,15\n"), expected);
  EXPECT_EQ(allItems("MONO,7\r0,15\r"), expected);
  EXPECT_EQ(allItems("MONO,7\r\n0,15"), expected);
}

TEST(ItemsReader, SkipsLeadingBlanksAndCutsTrailingBlanksOfUnquotedItems) {
  EXPECT_EQ(allItems("  a b  ,\tc\t\r\n   d"), (Items{"a b", "c", "d"}));
}

TEST(ItemsReader, QuotedItemHoldsCommasAndSkipsToTheNextSeparator) {
  // The blank before the closing quote is kept, while text after that quote is dropped up to the
  // comma.
  EXPECT_EQ(allItems("\"A, B \" ignored,next\r\n  \"x\"\r\ny"), (Items{"A, B ", "next", "x", "y"}));
  EXPECT_EQ(allItems("\"never closed, at all"), (Items{"never closed, at all"}));
}

TEST(ItemsReader, EmptyLinesAndEmptyFieldsAreEmptyItems) {
  // The blank line and the gap between the two commas give one empty item each.
  EXPECT_EQ(allItems("a\r\n\r\nb,,c"), (Items{"a", "", "b", "", "c"}));
}

TEST(ItemsReader, CtrlZEndsTheFile) {
  // The literal is in two parts because the digit 3 would otherwise be read as part of the hex
  // escape.
  ItemsReader reader(
      "1,2\r\n\x1a"
      "3,4\r\n");
  EXPECT_EQ(reader.readNumber(), 1);
  EXPECT_EQ(reader.readNumber(), 2);
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(failureCodeOf([&] { reader.readNumber(); }), code::InputPastEnd);
  EXPECT_EQ(failureCodeOf([&] { reader.readLine(); }), code::InputPastEnd);
}

TEST(ItemsReader, ConfigurationFileLinesAndItems) {
  const std::string file =
      "NORTH WING, PHASE 2           \r\n12/22/2026\r\n10:00:00\r\n 3 \r\n 1.5E+07 \r\n-.5 \r\n";
  ItemsReader lines(file);
  EXPECT_EQ(lines.readLine(), "NORTH WING, PHASE 2           ");
  EXPECT_EQ(lines.readLine(), "12/22/2026");
  EXPECT_EQ(lines.readLine(), "10:00:00");
  EXPECT_EQ(lines.readNumber(), 3);
  // Exact comparison works here because 1.5e7 and -0.5 have exact double values.
  EXPECT_EQ(lines.readNumber(), 1.5e7);
  EXPECT_EQ(lines.readNumber(), -0.5);
  EXPECT_EQ(failureCodeOf([&] { lines.readNumber(); }), code::InputPastEnd);

  // Read as items, a comma in the project splits it.
  ItemsReader items(file);
  EXPECT_EQ(items.readItem(), "NORTH WING");
  // readItem cuts the trailing blanks that readLine kept above.
  EXPECT_EQ(items.readItem(), "PHASE 2");
  EXPECT_EQ(items.readItem(), "12/22/2026");
}

TEST(ItemsReader, ReadLineKeepsBlanksAndStopsAtTheEnd) {
  ItemsReader reader("  x  \r\n\r\nlast");
  EXPECT_EQ(reader.readLine(), "  x  ");
  EXPECT_EQ(reader.readLine(), "");
  EXPECT_EQ(reader.readLine(), "last");
  EXPECT_EQ(failureCodeOf([&] { reader.readLine(); }), code::InputPastEnd);
}

TEST(ItemsReader, TheLineNumberCountsEveryKindOfLineEndOnceAndLinesInsideQuotes) {
  ItemsReader reader("A,B\r\nC\n\"D\r\nE\",F\rG\r\n\r\nH");
  const struct {
    const char* item;
    int line;
  } expected[] = {{"A", 1}, {"B", 1}, {"C", 2}, {"D\r\nE", 3}, {"F", 4}, {"G", 5}, {"", 6}};
  for (const auto& e : expected) {
    EXPECT_EQ(reader.lineNumber(), e.line) << e.item;
    EXPECT_EQ(reader.readItem(), e.item);
  }
  EXPECT_EQ(reader.lineNumber(), 7);
  EXPECT_EQ(reader.lineNumber(), 7);  // asking again counts nothing twice
  EXPECT_EQ(reader.readLine(), "H");
}

TEST(ItemsReader, AnyBytesEndInInputPastEndWithoutHanging) {
  // The fixed seed repeats the same contents on each run, so a failure can be reproduced.
  std::mt19937 random(12345);
  const std::string alphabet("ab ,\"\r\n\t\x1a\x00\xff", 11);
  for (int round = 0; round < 500; ++round) {
    std::string content;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) content += alphabet[random() % alphabet.size()];
    ItemsReader reader(content);
    int reads = 0;
    // This variable does not hide the namespace of the same name, since a lookup before :: ignores
    // variables.
    int code = 0;
    // A successful read should use up at least one byte, so length + 1 reads suffice to reach the
    // failure. The bound makes a reader that stands still fail the test instead of looping
    // forever.
    while (code == 0 && reads <= length + 1) {
      code = failureCodeOf([&] { random() % 2 ? reader.readItem() : reader.readLine(); });
      ++reads;
    }
    EXPECT_EQ(code, code::InputPastEnd) << "content of " << length << " bytes";
  }
}

}  // namespace
}  // namespace planka
