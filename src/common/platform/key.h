#pragma once
// A key as the programs see it: one character, or an extended key identified by its scan code.

#include <cstdint>
#include <string>

namespace planka {

// Scan codes of the extended keys the programs act on.
namespace scan {
inline constexpr std::uint8_t F1 = 59;
inline constexpr std::uint8_t F2 = 60;
inline constexpr std::uint8_t F3 = 61;
inline constexpr std::uint8_t F4 = 62;
inline constexpr std::uint8_t F5 = 63;
inline constexpr std::uint8_t F6 = 64;
inline constexpr std::uint8_t F7 = 65;
inline constexpr std::uint8_t F8 = 66;
inline constexpr std::uint8_t F9 = 67;
inline constexpr std::uint8_t F10 = 68;
inline constexpr std::uint8_t ShiftF1 = 84;
inline constexpr std::uint8_t ShiftF2 = 85;
inline constexpr std::uint8_t AltP = 25;
inline constexpr std::uint8_t Home = 71;
inline constexpr std::uint8_t Up = 72;
inline constexpr std::uint8_t PgUp = 73;
inline constexpr std::uint8_t Left = 75;
inline constexpr std::uint8_t Right = 77;
inline constexpr std::uint8_t End = 79;
inline constexpr std::uint8_t Down = 80;
inline constexpr std::uint8_t PgDn = 81;
inline constexpr std::uint8_t Ins = 82;
inline constexpr std::uint8_t Del = 83;
}  // namespace scan

// Plain characters with a meaning of their own.
namespace ch {
inline constexpr std::uint8_t Backspace = 8;
inline constexpr std::uint8_t Enter = 13;
inline constexpr std::uint8_t Esc = 27;
}  // namespace ch

struct Key {
  bool extended = false;
  std::uint8_t code = 0;  // the character, or the scan code of an extended key

  static constexpr Key character(std::uint8_t c) { return Key{false, c}; }
  static constexpr Key extendedKey(std::uint8_t scanCode) { return Key{true, scanCode}; }

  constexpr bool isCharacter(std::uint8_t c) const { return !extended && code == c; }
  constexpr bool isExtended(std::uint8_t scanCode) const { return extended && code == scanCode; }

  // The key as the PC delivered it: one character, or character 0 followed by the scan code.
  std::string asText() const {
    return extended ? std::string{'\0', static_cast<char>(code)} : std::string(1, static_cast<char>(code));
  }

  friend constexpr bool operator==(const Key&, const Key&) = default;
};

}  // namespace planka
