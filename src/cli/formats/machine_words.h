#pragma once
// The words a program reading the command line's output gets for what the screens show in their
// own way: how an option's loads must start in plain words, a letter-spaced viewer text as plain
// words, and a document's fixed-width text without its padding blanks. A starting method, a
// rectifier and a kind of load are written in the job file's own words (sizing/job/job_words.h).

#include <string>
#include <string_view>

#include "sizing/engine/sizing_option.h"

namespace planka::cli {

// "in steps" (start mode 1), "all at once" (start mode 2), "" otherwise.
std::string_view startModeWords(const sizing::SizingOption& option);

// A viewer text with its letter spacing taken out: each group of single letters set one blank
// apart becomes a word, groups are parted by one blank ("I F   L O A D S" -> "IF LOADS",
// "N O T E:  WHEN" -> "NOTE: WHEN").
std::string plainWords(std::string_view text);

// The text without the blanks that fill it to its field's width, before and after.
std::string unpadded(std::string_view text);

}  // namespace planka::cli
