#include "cli/arguments/verb_suggestion.h"

#include <algorithm>
#include <cctype>

namespace planka::cli {

std::size_t editDistance(std::string_view from, std::string_view to) {
  // The optimal string alignment distance, row by row (the two rows before are kept for swaps).
  const std::size_t n = to.size();
  std::vector<std::size_t> before(n + 1), previous(n + 1), current(n + 1);
  for (std::size_t j = 0; j <= n; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= from.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= n; ++j) {
      const std::size_t change = from[i - 1] == to[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
      if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1]) {
        current[j] = std::min(current[j], before[j - 2] + 1);
      }
    }
    before.swap(previous);
    previous.swap(current);
  }
  return previous[n];
}

std::optional<std::string> nearestVerb(std::string_view word,
                                       const std::vector<std::string>& verbs) {
  std::string lower(word);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::optional<std::string> nearest;
  std::size_t nearestDistance = 3;  // more than two edits is no slip
  for (const std::string& verb : verbs) {
    const std::size_t distance = editDistance(lower, verb);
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
