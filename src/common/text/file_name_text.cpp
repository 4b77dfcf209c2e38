/*
 * Converts file names between code page 437 and their form on disk, with the encoding handed in by
 * the caller. Toward the disk, a byte from 128 up is widened to UTF-8; toward the screen, a
 * decoded character shrinks to one byte or to a question mark. That second direction loses
 * information, so a shown name with a question mark no longer identifies its file.
 */
#include "common/text/file_name_text.h"

#include <langinfo.h>

#include <cstdint>
#include <cstring>
#include <optional>

#include "common/text/cp437.h"

namespace planka {
namespace {

// The character that starts at `text[at]` and its length in bytes; nothing for a byte that does
// not start a well-formed UTF-8 character (a stray continuation byte, an overlong or cut form,
// a surrogate, a value beyond Unicode).
std::optional<std::pair<char32_t, std::size_t>> decodeUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  std::size_t length = 0;
  char32_t c = 0;
  char32_t smallest = 0;
  if (lead < 0x80) return std::pair{char32_t{lead}, std::size_t{1}};
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  // The bytes C0 AF decode to 0x2F, which is below the smallest value 0x80, so they cannot pass as
  // a slash.
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return std::pair{c, length};
}

bool isControl(std::uint8_t byte) { return byte < 32 || byte == 127; }

}  // namespace

FileNameEncoding fileNameEncodingOfLocale() {
  const char* codeset = nl_langinfo(CODESET);
  // The comparison is exact, so a codeset spelled any other way selects Bytes.
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0 ? FileNameEncoding::Utf8
                                                                  : FileNameEncoding::Bytes;
}

std::string diskFileName(std::string_view typed, FileNameEncoding encoding) {
  if (encoding == FileNameEncoding::Bytes) return std::string(typed);
  std::string name;
  name.reserve(typed.size());
  for (char ch : typed) {
    const auto byte = static_cast<std::uint8_t>(ch);
    if (byte < 128) {
      name.push_back(ch);
    } else {
      appendUtf8(name, cp437ToUnicode(byte));
    }
  }
  return name;
}

std::string shownFileName(std::string_view onDisk, FileNameEncoding encoding) {
  std::string shown;
  shown.reserve(onDisk.size());
  for (std::size_t at = 0; at < onDisk.size();) {
    const auto byte = static_cast<std::uint8_t>(onDisk[at]);
    // With Bytes, a byte from 128 up skips decoding and passes unchanged, since isControl matches
    // only values below 32 and 127.
    if (encoding == FileNameEncoding::Bytes || byte < 128) {
      shown.push_back(isControl(byte) ? '?' : onDisk[at]);
      ++at;
      continue;
    }
    const auto decoded = decodeUtf8(onDisk, at);
    if (!decoded) {
      shown.push_back('?');
      // Only one byte is skipped, so a character right after a broken lead still shows: C3 41
      // becomes a question mark and A.
      ++at;
      continue;
    }
    const std::optional<std::uint8_t> glyph = cp437FromUnicode(decoded->first);
    shown.push_back(glyph ? static_cast<char>(*glyph) : '?');
    at += decoded->second;
  }
  return shown;
}

}  // namespace planka
