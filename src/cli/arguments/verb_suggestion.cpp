/*
 * Finds the verb closest to a mistyped word by edit distance and words the answer, which falls
 * back to listing the verbs when none is close enough.
 */
#include "cli/arguments/verb_suggestion.h"

#include <algorithm>
#include <cctype>

#include "common/text/edit_distance.h"

namespace planka::cli {

std::optional<std::string> nearestVerb(std::string_view word,
                                       const std::vector<std::string>& verbs) {
  // Case costs no edits this way: "SIZE" is at distance 0 from "size", where four changes would
  // put it out of reach.
  std::string lower(word);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::optional<std::string> nearest;
  std::size_t nearestDistance = 3;  // more than two edits is no slip
  for (const std::string& verb : verbs) {
    const std::size_t distance = editDistance(lower, verb);
    // The length bound stops short words from matching by being wholly replaced: "xy" needs a verb
    // one edit away, not two. As nearestDistance shrinks, a later verb must be strictly closer to
    // win.
    if (distance < nearestDistance && distance < word.size()) {
      nearest = verb;
      nearestDistance = distance;
    }
  }
  return nearest;
}

std::string notAVerbMessage(std::string_view word, const std::vector<std::string>& verbs) {
  std::string message = std::string(word) + " is not a verb";
  if (const std::optional<std::string> verb = nearestVerb(word, verbs)) {
    return message + "; did you mean " + *verb + "?";
  }
  message += " (the verbs:";
  for (const std::string& verb : verbs) message += " " + verb;
  return message + ")";
}

}  // namespace planka::cli
