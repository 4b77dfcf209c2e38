#pragma once
// A message quotes what the user gave (a file name, an argument), and that may hold control
// bytes: an escape sequence would reach the terminal with the message (retitling it, or worse)
// and a line end would split a one-line message. Such bytes are shown escaped, "\e", "\a",
// "\n", "\x7f", the way a shell writes them, so that a message line is the message and nothing
// more.

#include <string>
#include <string_view>

namespace planka {

// The text with every byte that would act on a terminal shown as an escape: the C0 controls
// (\a \b \t \n \v \f \r \e by name, the others as \xNN), DEL as \x7f, the C1 controls
// U+0080 to U+009F and bytes that are not UTF-8 as \xNN each. Printable ASCII and UTF-8 text
// (a name such as "café") stay as they are.
std::string escapedControls(std::string_view text);

}  // namespace planka
