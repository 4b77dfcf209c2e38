#pragma once
// Texts that come into a job from outside (a configuration file, the shared block, a data file)
// are shown on screens and written into documents. A document holds no control bytes but the
// line ends and form feeds its writer puts there, and the screens never let one be typed; so a
// control byte in such a text (0 to 31, and 127) is taken as a blank when the text is read.

#include <string>

namespace planka {

// The text with every control byte replaced by a blank; its length is unchanged.
std::string blankControlBytes(std::string text);
// The same in place, for a reader that fills many short texts of its own (inline: the model
// data hold 501 of them).
inline void blankControlBytesIn(std::string& text) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = ' ';
  }
}

}  // namespace planka
