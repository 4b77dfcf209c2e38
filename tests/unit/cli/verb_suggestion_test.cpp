// The verb a slip of the keyboard was meant to be, and when there is none.

#include "cli/arguments/verb_suggestion.h"
#include "common/text/edit_distance.h"

#include <gtest/gtest.h>

namespace planka::cli {
namespace {

// Checks the help for a mistyped verb in three layers: the edit distance between two words, the
// verb nearest to a word, and the message shown to the user. This list serves the last two layers,
// and its order is the order in which the fallback message prints the verbs.
const std::vector<std::string> kVerbs{"size", "report", "spec", "tsp", "models", "start", "pdf"};

TEST(EditDistance, CountsTypedDroppedChangedAndSwappedCharacters) {
  struct Case {
    const char* from;
    const char* to;
    std::size_t distance;
  };
  // A swap of neighbours counts as one edit: strat to start is 1, where plain Levenshtein distance
  // would give 2. kitten to sitting needs 3: k to s, e to i and an added g. An empty side costs
  // the other's length.
  for (const Case& c : std::initializer_list<Case>{{"size", "size", 0},
                                                   {"sise", "size", 1},
                                                   {"sze", "size", 1},
                                                   {"sizze", "size", 1},
                                                   {"pfd", "pdf", 1},
                                                   {"", "pdf", 3},
                                                   {"report", "", 6},
                                                   {"strat", "start", 1},
                                                   {"modles", "models", 1},
                                                   {"kitten", "sitting", 3}}) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    EXPECT_EQ(editDistance(c.from, c.to), c.distance);
  }
}

TEST(NearestVerb, SuggestsASlipAndNothingForAnythingElse) {
  struct Case {
    const char* word;
    std::optional<std::string> verb;
  };
  // Case is ignored, as SIZE shows. sizing is 3 edits from size (e to i, then n and g added), too
  // far to be suggested.
  for (const Case& c : std::initializer_list<Case>{{"sise", "size"},
                                                   {"SIZE", "size"},
                                                   {"rport", "report"},
                                                   {"reprot", "report"},
                                                   {"tps", "tsp"},
                                                   {"strat", "start"},
                                                   {"pfd", "pdf"},
                                                   {"spce", "spec"},
                                                   {"JOB.GSC", std::nullopt},
                                                   {"x", std::nullopt},
                                                   {"sizing", std::nullopt}}) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(nearestVerb(c.word, kVerbs), c.verb);
  }
}

TEST(NotAVerbMessage, NamesTheVerbMeantOrListsThemAll) {
  EXPECT_EQ(notAVerbMessage("sise", kVerbs), "sise is not a verb; did you mean size?");
  // With no verb near enough, the message lists them all instead of guessing.
  EXPECT_EQ(notAVerbMessage("JOB.GSC", kVerbs),
            "JOB.GSC is not a verb (the verbs: size report spec tsp models start pdf)");
}

}  // namespace
}  // namespace planka::cli
