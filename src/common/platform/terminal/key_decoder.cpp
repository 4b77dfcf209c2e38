#include "common/platform/terminal/key_decoder.h"

#include <optional>

#define NCURSES_NOMACROS
#include <curses.h>

#include "common/text/cp437.h"

namespace planka {
namespace {

constexpr int kEsc = 27;

std::optional<Key> curseKey(int code) {
  if (code >= KEY_F(1) && code <= KEY_F(10)) {
    return Key::extendedKey(static_cast<std::uint8_t>(scan::F1 + (code - KEY_F(1))));
  }
  // Shift+F1/F2: xterm and tmux report them as F13/F14, the Linux console as F11/F12.
  if (code == KEY_F(11) || code == KEY_F(13)) return Key::extendedKey(scan::ShiftF1);
  if (code == KEY_F(12) || code == KEY_F(14)) return Key::extendedKey(scan::ShiftF2);
  switch (code) {
    case KEY_UP:
      return Key::extendedKey(scan::Up);
    case KEY_DOWN:
      return Key::extendedKey(scan::Down);
    case KEY_LEFT:
      return Key::extendedKey(scan::Left);
    case KEY_RIGHT:
      return Key::extendedKey(scan::Right);
    case KEY_HOME:
    case KEY_FIND:
    case KEY_A1:
      return Key::extendedKey(scan::Home);
    case KEY_END:
    case KEY_SELECT:
    case KEY_LL:
    case KEY_C1:
      return Key::extendedKey(scan::End);
    case KEY_PPAGE:
    case KEY_A3:
      return Key::extendedKey(scan::PgUp);
    case KEY_NPAGE:
    case KEY_C3:
      return Key::extendedKey(scan::PgDn);
    case KEY_IC:
      return Key::extendedKey(scan::Ins);
    case KEY_DC:
      return Key::extendedKey(scan::Del);
    case KEY_ENTER:
      return Key::character(ch::Enter);
    case KEY_BACKSPACE:
      return Key::character(ch::Backspace);
    default:
      return std::nullopt;
  }
}

// Keys of the "\e[<number>~" form.
std::optional<Key> tildeKey(int number, bool shifted) {
  switch (number) {
    case 1:
    case 7:
      return Key::extendedKey(scan::Home);
    case 2:
      return Key::extendedKey(scan::Ins);
    case 3:
      return Key::extendedKey(scan::Del);
    case 4:
    case 8:
      return Key::extendedKey(scan::End);
    case 5:
      return Key::extendedKey(scan::PgUp);
    case 6:
      return Key::extendedKey(scan::PgDn);
    case 23:
      return Key::extendedKey(scan::ShiftF1);
    case 24:
      return Key::extendedKey(scan::ShiftF2);
    default:
      break;
  }
  int function = 0;  // F1-F10 in the VT220 numbering, which skips 16 and 22
  if (number >= 11 && number <= 15) function = number - 10;
  if (number >= 17 && number <= 21) function = number - 11;
  if (function == 0) return std::nullopt;
  if (shifted) {
    if (function == 1) return Key::extendedKey(scan::ShiftF1);
    if (function == 2) return Key::extendedKey(scan::ShiftF2);
    return std::nullopt;
  }
  return Key::extendedKey(static_cast<std::uint8_t>(scan::F1 + function - 1));
}

// Keys named by the final byte of a CSI or SS3 sequence ("\e[A", "\eOP", "\e[1;2P").
std::optional<Key> finalByteKey(int final, int modifier) {
  switch (final) {
    case 'A':
      return Key::extendedKey(scan::Up);
    case 'B':
      return Key::extendedKey(scan::Down);
    case 'C':
      return Key::extendedKey(scan::Right);
    case 'D':
      return Key::extendedKey(scan::Left);
    case 'H':
      return Key::extendedKey(scan::Home);
    case 'F':
      return Key::extendedKey(scan::End);
    case 'M':
      return Key::character(ch::Enter);  // keypad Enter in application mode
    default:
      break;
  }
  if (final < 'P' || final > 'S') return std::nullopt;
  const int function = final - 'P' + 1;  // F1-F4
  if (modifier == 2) {
    if (function == 1) return Key::extendedKey(scan::ShiftF1);
    if (function == 2) return Key::extendedKey(scan::ShiftF2);
    return std::nullopt;
  }
  if (modifier > 1) return std::nullopt;
  return Key::extendedKey(static_cast<std::uint8_t>(scan::F1 + function - 1));
}

bool isByte(int code) { return code >= 0 && code < 256; }

class BurstParser {
 public:
  BurstParser(std::span<const int> codes, bool utf8) : codes_(codes), utf8_(utf8) {}

  DecodedBurst run() {
    while (pos_ < codes_.size()) step();
    return std::move(result_);
  }

 private:
  bool atEnd() const { return pos_ >= codes_.size(); }
  int peek() const { return codes_[pos_]; }
  void emit(std::optional<Key> key) {
    if (key) result_.keys.push_back(*key);
  }

  void step() {
    const int code = codes_[pos_++];
    if (!isByte(code)) {
      emit(curseKey(code));
      return;
    }
    if (code == kEsc) {
      escape();
      return;
    }
    if (code >= 128) {
      highByte(code);
      return;
    }
    emit(plainByte(code));
  }

  static std::optional<Key> plainByte(int code) {
    if (code == '\r' || code == '\n') return Key::character(ch::Enter);
    if (code == 127 || code == 8) return Key::character(ch::Backspace);
    // Other control characters (Tab, Ctrl-C, ...) go through as they are.
    return Key::character(static_cast<std::uint8_t>(code));
  }

  void escape() {
    if (atEnd()) {
      result_.keys.push_back(Key::character(ch::Esc));
      return;
    }
    const int next = peek();
    if (next == 'p' || next == 'P') {
      ++pos_;
      result_.keys.push_back(Key::extendedKey(scan::AltP));
      return;
    }
    if (next == '[' || next == 'O') {
      ++pos_;
      controlSequence(next == '[');
      return;
    }
    // Anything else after Esc is a separate key: Esc pressed, then something typed quickly.
    result_.keys.push_back(Key::character(ch::Esc));
  }

  // After "\e[" (csi) or "\eO": parameters, then one final byte.
  void controlSequence(bool csi) {
    if (atEnd()) {
      // Alt+[ or Alt+O, or a sequence still arriving.
      result_.incomplete = true;
      return;
    }
    if (csi && peek() == '[') {
      // The Linux console's F1-F5: "\e[[A" to "\e[[E".
      ++pos_;
      if (atEnd()) {
        result_.incomplete = true;
        return;
      }
      const int letter = codes_[pos_++];
      if (letter >= 'A' && letter <= 'E') {
        emit(Key::extendedKey(static_cast<std::uint8_t>(scan::F1 + (letter - 'A'))));
      }
      return;
    }
    int numbers[2] = {0, 0};
    int count = 0;
    bool sawDigit = false;
    while (!atEnd() && isByte(peek()) && peek() >= 0x20 && peek() <= 0x3F) {
      const int c = codes_[pos_++];
      if (c >= '0' && c <= '9') {
        sawDigit = true;
        if (count < 2 && numbers[count] < 1000) numbers[count] = numbers[count] * 10 + (c - '0');
      } else if (c == ';') {
        if (count < 2) ++count;
      }
    }
    if (atEnd() || !isByte(peek()) || peek() < 0x40 || peek() > 0x7E) {
      // No final byte: the sequence is cut off; whatever it was is dropped.
      result_.incomplete = atEnd();
      return;
    }
    const int final = codes_[pos_++];
    const int first = sawDigit ? numbers[0] : 0;
    // "\e[1;2P": the second number carries the modifiers; "\eO2P" puts them first.
    int modifier = count >= 1 ? numbers[1] : 0;
    if (!csi && count == 0) modifier = first;
    if (final == '~') {
      emit(tildeKey(first, modifier == 2));
      return;
    }
    emit(finalByteKey(final, modifier));
  }

  void highByte(int lead) {
    if (!utf8_) {
      // A meta byte: the high bit added to the key pressed with Alt.
      if (lead == (0x80 | 'p') || lead == (0x80 | 'P')) {
        result_.keys.push_back(Key::extendedKey(scan::AltP));
      }
      return;
    }
    int length = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
      length = 2;
      value = static_cast<char32_t>(lead & 0x1F);
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      value = static_cast<char32_t>(lead & 0x0F);
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      value = static_cast<char32_t>(lead & 0x07);
    }
    if (length == 0) {
      // A stray continuation byte, or a meta byte that no UTF-8 character starts with.
      return;
    }
    int taken = 1;
    while (taken < length && !atEnd() && isByte(peek()) && (peek() & 0xC0) == 0x80) {
      value = (value << 6) | static_cast<char32_t>(codes_[pos_++] & 0x3F);
      ++taken;
    }
    if (taken < length) {
      result_.incomplete = atEnd();
      // A lone 0xF0 is Alt+P sent as a meta byte: it stands unless the rest of a character
      // turns up within the escape delay.
      if (taken == 1 && lead == 0xF0) result_.keys.push_back(Key::extendedKey(scan::AltP));
      return;
    }
    // A terminal in UTF-8 mode sends the meta byte 0xF0 as the character U+00F0.
    if (value == 0xF0) {
      result_.keys.push_back(Key::extendedKey(scan::AltP));
      return;
    }
    if (auto byte = cp437FromUnicode(value); byte && *byte >= 128) {
      result_.keys.push_back(Key::character(*byte));
    }
  }

  std::span<const int> codes_;
  bool utf8_;
  std::size_t pos_ = 0;
  DecodedBurst result_;
};

}  // namespace

DecodedBurst decodeKeyBurst(std::span<const int> codes, bool utf8Input) {
  return BurstParser(codes, utf8Input).run();
}

}  // namespace planka
