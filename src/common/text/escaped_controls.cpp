/*
 * Rewrites text in one left-to-right pass. Printable ASCII is copied at once, and a byte from 0x80
 * up goes to the sequence check, whose nonzero result is the number of bytes to copy whole.
 * Whatever remains becomes one escape for one byte, so after a broken sequence the scan resumes at
 * the very next byte.
 */
#include "common/text/escaped_controls.h"

namespace planka {
namespace {

void appendHex(std::string& out, unsigned char byte) {
  constexpr char digits[] = "0123456789abcdef";
  out += "\\x";
  // The byte is unsigned, so the shift gives an index from 0 to 15; 0x7f yields the digits 7 and
  // f.
  out += digits[byte >> 4];
  out += digits[byte & 0xf];
}

// The length of the UTF-8 sequence at `at` when it is a well-formed one of a character that is
// not a control, else 0.
std::size_t printableSequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  unsigned int code = 0;
  // Leads 0xc0 and 0xc1 could only start overlong forms, and those above 0xf4 only values past
  // U+10FFFF.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xc0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3f);
  }
  // Overlong forms, surrogates and code points past Unicode are not UTF-8; C1 controls act.
  const unsigned int least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return 0;
  // U+0085 arrives as c2 85 and gives 0 here, so the caller escapes c2 and then 85 separately.
  if (code <= 0x9f) return 0;
  return length;
}

}  // namespace

std::string escapedControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7f) {
      out += static_cast<char>(byte);
      ++i;
      continue;
    }
    if (byte >= 0x80) {
      if (const std::size_t length = printableSequenceLength(text, i); length > 0) {
        out.append(text.substr(i, length));
        i += length;
        continue;
      }
    }
    switch (byte) {
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\v': out += "\\v"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      case 0x1b: out += "\\e"; break;
      default: appendHex(out, byte); break;
    }
    ++i;
  }
  return out;
}

}  // namespace planka
