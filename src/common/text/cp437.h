#pragma once
// The PC character set (code page 437), the character set of every text the programs hold:
// the Unicode character each byte draws, ASCII stand-ins for a terminal that cannot show
// Unicode, and the way back from Unicode. Shared by the terminal, documents and file names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace planka {

// The Unicode character that draws a code page 437 byte. Bytes 0 and 32 are blanks.
char32_t cp437ToUnicode(std::uint8_t byte);

// A printable ASCII character that stands in for a code page 437 byte on a terminal that cannot
// show Unicode: the byte itself for ASCII, a look-alike where one exists, '?' otherwise.
char cp437ToAscii(std::uint8_t byte);

// The code page 437 byte that shows a Unicode character, if there is one (typed input).
std::optional<std::uint8_t> cp437FromUnicode(char32_t character);

// Appends the UTF-8 form of a Unicode character.
void appendUtf8(std::string& out, char32_t character);

// Code page 437 text as UTF-8, each byte the character it draws: for file names on disk, the
// texts of the command line's JSON and CSV, and the text of a PDF.
std::string utf8FromCp437(std::string_view cp437);

}  // namespace planka
