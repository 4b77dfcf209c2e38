/*
 * Writes indented JSON straight into the caller's string, keeping only a stack of open containers
 * and a flag for a key that waits for its value. Each value first passes through beforeValue,
 * which puts the comma, line break and indent; key puts them itself and sets the flag, so its
 * value stays on the same line. Callers must pair each begin with its matching end, and call key
 * only inside an open object with one value after it.
 */
#include "cli/formats/json_stream.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "cli/formats/figure_text.h"

namespace planka::cli {

namespace {

// Well-formed UTF-8 as the JSON library's decoder accepts it: no overlong forms, no surrogates,
// nothing beyond U+10FFFF, no sequence cut short.
bool isWellFormedUtf8(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The lead byte sets how many bytes follow and the range of the second one. After E0 it must
    // be at least A0, or the form is overlong; after ED at most 9F, which shuts out surrogates;
    // after F4 at most 8F, which ends at U+10FFFF.
    int follow = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      follow = 1;
    } else if (c == 0xE0) {
      follow = 2, low = 0xA0;
    } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
      follow = 2;
    } else if (c == 0xED) {
      follow = 2, high = 0x9F;
    } else if (c == 0xF0) {
      follow = 3, low = 0x90;
    } else if (c >= 0xF1 && c <= 0xF3) {
      follow = 3;
    } else if (c == 0xF4) {
      follow = 3, high = 0x8F;
    } else {
      // Lands here for a stray continuation byte (80 to BF), for C0 and C1, and for F5 upwards.
      return false;
    }
    // Must come before text[i + 1] is read; i < n holds here, so the subtraction cannot wrap.
    if (n - i - 1 < static_cast<std::size_t>(follow)) return false;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < low || second > high) return false;
    for (int k = 2; k <= follow; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if (next < 0x80 || next > 0xBF) return false;
    }
    i += static_cast<std::size_t>(follow) + 1;
  }
  return true;
}

}  // namespace

// Copies runs of plain bytes in one go and breaks the run only at a quote, a backslash or a
// control byte. Bytes from 0x80 up count as plain, so valid UTF-8 goes out unescaped.
void appendJsonString(std::string& out, std::string_view text) {
  if (!isWellFormedUtf8(text)) {
    // Rare (a file name given in another encoding): the library's own replacement, so that the
    // bytes stay exactly its bytes.
    out += nlohmann::ordered_json(std::string(text))
               .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t plain = 0;  // the start of the run of bytes that go out as they are
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    // Flushes the run before the escape. For a"b this writes a, the switch writes the escaped
    // quote, plain becomes 2, and the append after the loop writes b.
    out.append(text.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
  }
  out.append(text.data() + plain, text.size() - plain);
  out += '"';
}

void JsonStream::newLineAndIndent(int level) {
  out_ += '\n';
  out_.append(static_cast<std::size_t>(2 * level), ' ');
}

// A value after a key needs no separator, and neither does the outermost value; an array element
// gets a comma unless it is the first, then its own line.
void JsonStream::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (open_.empty()) return;  // the value of the stream itself
  Open& inside = open_.back();
  if (!inside.empty) out_ += ',';
  inside.empty = false;
  // depth() already counts the container the value goes into, so at base indent 0 an element of
  // the outermost array gets 2 blanks.
  newLineAndIndent(baseIndent_ + depth());
}

JsonStream& JsonStream::key(std::string_view name) {
  Open& inside = open_.back();
  if (!inside.empty) out_ += ',';
  inside.empty = false;
  newLineAndIndent(baseIndent_ + depth());
  appendJsonString(out_, name);
  out_ += ": ";
  afterKey_ = true;
  return *this;
}

void JsonStream::beginContainer(char opening, bool array) {
  beforeValue();
  out_ += opening;
  // Pushed only after beforeValue, which must separate the bracket at the level of the parent and
  // mark the parent as filled.
  open_.push_back({array, true});
}

void JsonStream::endContainer(char closing) {
  // Read before the pop removes it. An empty container closes on the same line as {} or [];
  // otherwise the bracket goes on a new line at the outer level.
  const bool empty = open_.back().empty;
  open_.pop_back();
  if (!empty) newLineAndIndent(baseIndent_ + depth());
  out_ += closing;
}

void JsonStream::beginObject() { beginContainer('{', false); }
void JsonStream::endObject() { endContainer('}'); }
void JsonStream::beginArray() { beginContainer('[', true); }
void JsonStream::endArray() { endContainer(']'); }

void JsonStream::number(float value) {
  beforeValue();
  appendJsonNumber(out_, value);
}

void JsonStream::wholeNumber(float value) {
  // The bound also keeps the cast within long long. 3.0f goes out as 3 and 2.5f as 2.5; both
  // branches hand over to a method that calls beforeValue, so it must not be called here.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e9f) {
    integer(static_cast<long long>(value));
  } else {
    number(value);
  }
}

void JsonStream::integer(long long value) {
  beforeValue();
  appendInteger(out_, value);
}

void JsonStream::real(double value) {
  beforeValue();
  appendJsonDouble(out_, value);
}

void JsonStream::boolean(bool value) {
  beforeValue();
  out_ += value ? "true" : "false";
}

void JsonStream::null() {
  beforeValue();
  out_ += "null";
}

void JsonStream::string(std::string_view text) {
  beforeValue();
  appendJsonString(out_, text);
}

}  // namespace planka::cli
