#pragma once
// What a mistyped verb was most likely meant to be ("planka sise": size), by the number of
// characters to type, drop, change or swap to get from one to the other.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace planka::cli {

// The verb nearest to `word`, when it is near enough to be a slip: at most two edits, and fewer
// than the word's own length; the first of the nearest on a tie. Nothing otherwise.
std::optional<std::string> nearestVerb(std::string_view word,
                                       const std::vector<std::string>& verbs);

// The message for a first argument that is no verb: "WORD is not a verb; did you mean VERB?",
// or with the verbs listed when none is near.
std::string notAVerbMessage(std::string_view word, const std::vector<std::string>& verbs);

}  // namespace planka::cli
