#pragma once
// Code page 437 text as UTF-8, for the text of a PDF (pango takes UTF-8). Each byte becomes the
// character the terminal draws for it, from the one shared table.

#include <string>
#include <string_view>

namespace planka::pdf {

std::string utf8FromCp437(std::string_view cp437);

}  // namespace planka::pdf
