#pragma once
// Turns what a curses terminal delivers (curses key codes and raw bytes, with keypad mode on)
// into the PC keys the programs act on. Pure: the console reads the codes, this decides.
//
// A burst is the codes that arrived together: curses returns Esc and leaves the rest of an
// escape sequence it does not know waiting, so sequences such as "\e[F" (End under tmux) or
// Esc followed by "p" (Alt+P) reach the decoder as a run of bytes.

#include <span>
#include <vector>

#include "common/platform/key.h"

namespace planka {

struct DecodedBurst {
  std::vector<Key> keys;
  // The burst stopped inside an escape sequence or a UTF-8 character: more codes may follow at
  // once, and the console should wait the escape delay for them before decoding again.
  bool incomplete = false;
};

// Decodes a burst of wgetch() results. `utf8Input` says whether bytes of 128 and above are
// UTF-8 (a UTF-8 locale) or single meta bytes. Codes that mean nothing to the programs are
// dropped; KEY_RESIZE is the console's business and is dropped here too.
DecodedBurst decodeKeyBurst(std::span<const int> codes, bool utf8Input);

}  // namespace planka
