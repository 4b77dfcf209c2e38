#pragma once
// How far apart two words are, for naming what a mistyped word was meant to be (a verb of the
// command line, a key of a job file): the number of characters to type, drop or change, or of
// neighbours to swap, to get from one to the other.

#include <cstddef>
#include <string_view>

namespace planka {

// The edits (a character typed, dropped or changed, or two neighbours swapped) from `from` to
// `to`.
std::size_t editDistance(std::string_view from, std::string_view to);

}  // namespace planka
