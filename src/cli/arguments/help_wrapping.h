#pragma once
// The help of planka fitted to the width it is read in: the terminal's width, 80 columns when
// the help goes to a file or a pipe. Long lines are broken at blanks only, never inside a word,
// and a broken line goes on under the start of its own text: an option's description under the
// description column, a labelled line ("  10  TEXT") under its text, a paragraph at its own
// indentation, another indented line (an example) two columns further in.

#include <cstddef>
#include <string>
#include <string_view>

namespace planka::cli {

// The column (0-based) where the help's descriptions start, after the option names.
inline constexpr std::size_t HelpDescriptionColumn = 30;
// Help is never fitted narrower than this, however narrow the terminal.
inline constexpr std::size_t NarrowestHelp = 40;

// `help` with every line longer than `width` broken at blanks. A word longer than the room left
// stays whole on a line of its own.
std::string wrapHelp(std::string_view help, std::size_t width);

// The width of the terminal on standard output (at least NarrowestHelp), or 80 when it is not
// a terminal.
std::size_t helpWidth();

}  // namespace planka::cli
