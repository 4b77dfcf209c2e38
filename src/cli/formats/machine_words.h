#pragma once
// The words a program reading the command line's output gets for what the screens show in their
// own way: a starting method and a rectifier by the job file's words, how an option's loads must
// start in plain words, a letter-spaced viewer text as plain words, and a document's fixed-width
// text without its padding blanks.

#include <string>
#include <string_view>

#include "sizing/engine/sizing_option.h"
#include "sizing/job/job.h"

namespace planka::cli {

// "across-the-line", "autotransformer", "reactor", "wye-delta", "part-winding", "soft-starter",
// "vfd".
std::string_view startingMethodWord(sizing::StartingMethod method);
// "6-pulse", "6-pulse-filtered", "12-pulse".
std::string_view rectifierWord(sizing::Rectifier rectifier);
// "motor" or "ups".
std::string_view loadKindWord(sizing::LoadKind kind);

// "in steps" (start mode 1), "all at once" (start mode 2), "" otherwise.
std::string_view startModeWords(const sizing::SizingOption& option);

// A viewer text with its letter spacing taken out: each group of single letters set one blank
// apart becomes a word, groups are parted by one blank ("I F   L O A D S" -> "IF LOADS",
// "N O T E:  WHEN" -> "NOTE: WHEN").
std::string plainWords(std::string_view text);

// The text without the blanks that fill it to its field's width, before and after.
std::string unpadded(std::string_view text);

}  // namespace planka::cli
