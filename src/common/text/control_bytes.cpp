/*
 * The by-value parameter is the copy that the in-place form edits.
 */
#include "common/text/control_bytes.h"

namespace planka {

std::string blankControlBytes(std::string text) {
  blankControlBytesIn(text);
  return text;
}

}  // namespace planka
