/*
 * Turns code page 437 bytes into UTF-8, looking each one up in the shared table and encoding the
 * result in one to three bytes.
 */
#include "pdf/unicode_text.h"

#include "common/text/cp437.h"

namespace planka::pdf {
namespace {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // The table holds nothing beyond the Basic Multilingual Plane.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string utf8FromCp437(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative.
  for (const char byte : cp437) appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(byte)));
  return out;
}

}  // namespace planka::pdf
