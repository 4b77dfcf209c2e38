/*
 * Turns screen texts into plain words for other programs. plainWords cuts a text into groups at
 * runs of two or more blanks, closes up each letter-spaced group and sets one blank between the
 * results. unpadded only trims the ends and leaves inner blanks alone.
 */
#include "cli/formats/machine_words.h"

#include <vector>

namespace planka::cli {

std::string_view startModeWords(const sizing::SizingOption& option) {
  if (option.startMode == sizing::start_mode::InSteps) return "in steps";
  if (option.startMode == sizing::start_mode::AllAtOnce) return "all at once";
  return "";
}

namespace {

// The text cut at runs of two or more blanks.
std::vector<std::string_view> groupsOf(std::string_view text) {
  std::vector<std::string_view> groups;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at >= text.size()) break;
    std::size_t end = at;
    // A group ends only where two blanks meet, so "I F   L O A D S" is cut into "I F" and "L O A D
    // S".
    while (end < text.size() && !(text[end] == ' ' && end + 1 < text.size() && text[end + 1] == ' ')) {
      ++end;
    }
    // A single blank at the very end of the text is no pair, so it is still in the group and has
    // to be trimmed.
    std::string_view group = text.substr(at, end - at);
    while (!group.empty() && group.back() == ' ') group.remove_suffix(1);
    groups.push_back(group);
    at = end;
  }
  return groups;
}

// "L O A D S" -> "LOADS", "N O T E:" -> "NOTE:"; a group of words stays as it is.
std::string joinedLetters(std::string_view group) {
  std::vector<std::string_view> tokens;
  // When no blank is left, the token runs to the end and at becomes size + 1, which ends the loop.
  for (std::size_t at = 0; at <= group.size();) {
    const std::size_t blank = std::min(group.find(' ', at), group.size());
    tokens.push_back(group.substr(at, blank - at));
    at = blank + 1;
  }
  if (tokens.size() < 2) return std::string(group);
  // The last token is left out of the test, so that "E:" in "N O T E:" does not keep the letters
  // apart.
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].size() != 1) return std::string(group);
  }
  std::string word;
  for (std::string_view token : tokens) word += token;
  return word;
}

}  // namespace

std::string plainWords(std::string_view text) {
  std::string words;
  for (std::string_view group : groupsOf(text)) {
    if (!words.empty()) words += ' ';
    words += joinedLetters(group);
  }
  return words;
}

std::string unpadded(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace planka::cli
