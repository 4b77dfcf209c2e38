// The help fitted to a width: lines broken at blanks only, each going on under its own text.

#include "cli/arguments/help_wrapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace planka::cli {
namespace {

// Fits help texts to a width with wrapHelp and compares the result in two ways. A table of
// WrapCase gives the exact text for each layout rule at a chosen width. The second test takes one
// long option line at four widths and checks only what must hold at each: no line too wide, and
// the words unchanged and in order.
struct WrapCase {
  const char* name;
  std::string help;
  std::size_t width;
  std::string wrapped;
};

TEST(WrapHelp, BreaksAtBlanksUnderTheTextOfEachLine) {
  // The cooling case is an exact fit: 30 columns of name and the 22 of "Cooling system: 1 unit"
  // make 52, so a line may fill the width completely.
  const std::string option = "  --cooling 1-3:NUMBER        ";  // the name column, 30 wide
  const std::vector<WrapCase> cases = {
      {"a line that fits stays", "Size saved jobs\n", 40, "Size saved jobs\n"},
      {"a paragraph goes on at its own indentation", "one two three four five six", 14,
       "one two three\nfour five six"},
      {"an option's description goes on under the description column",
       option + "Cooling system: 1 unit mounted radiator", 52,
       option + "Cooling system: 1 unit\n" + std::string(30, ' ') + "mounted radiator"},
      {"an example goes on two further in", "  planka spec JOB.GSC --option 2 -o JOB.GSP", 30,
       "  planka spec JOB.GSC --option\n    2 -o JOB.GSP"},
      {"a labelled line goes on under its text", "  10  Pushbutton retransfer to normal", 26,
       "  10  Pushbutton\n      retransfer to normal"},
      {"a list breaks after a comma", "Days: 1 8 gal, 2 10, 3 20", 22,
       "Days: 1 8 gal, 2 10,\n3 20"},
      {"a word wider than the room stays whole", "see /usr/share/fonts/truetype/dejavu now", 12,
       "see\n/usr/share/fonts/truetype/dejavu\nnow"},
      {"blanks at a break are dropped, others kept", "one.  two.  three", 10, "one.  two.\nthree"},
      {"empty lines stay", "a\n\nb\n", 10, "a\n\nb\n"},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wrapHelp(c.help, c.width), c.wrapped);
  }
}

TEST(WrapHelp, NoLineOfALongHelpIsWiderThanTheWidth) {
  // The description starts at column 30, so width 40 leaves ten columns for text. The longest word
  // there, "capacity:", has nine, so no word has to overrun the limit.
  std::string help = "  --day-tank 1-16:NUMBER      Day tank capacity:";
  for (int n = 1; n <= 16; ++n)
    help += " " + std::to_string(n) + " " + std::to_string(n * 25) + " gal,";
  for (std::size_t width : {40u, 61u, 80u, 132u}) {
    SCOPED_TRACE(width);
    const std::string wrapped = wrapHelp(help, width);
    std::size_t start = 0;
    std::string words;
    // The comparison includes the end so that the last line, which has no line feed after it, is
    // measured too. There find returns npos, min turns it into the size, and start moves past the
    // end.
    while (start <= wrapped.size()) {
      const std::size_t end = std::min(wrapped.find('\n', start), wrapped.size());
      EXPECT_LE(end - start, width);
      // The blank put before each line stands for the one dropped at the break.
      words += " " + wrapped.substr(start, end - start);
      start = end + 1;
    }
    // The same words in the same order: nothing broken, nothing lost.
    std::string squeezed;
    for (char c : words) {
      // Runs of blanks shrink to one and leading blanks vanish, so indentation added by the
      // wrapping does not count as a difference.
      if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
    }
    std::string original;
    for (char c : help) {
      if (c != ' ' || (!original.empty() && original.back() != ' ')) original += c;
    }
    EXPECT_EQ(squeezed.substr(1), original.substr(1));
  }
}

}  // namespace
}  // namespace planka::cli
