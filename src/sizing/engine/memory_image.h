#pragma once
// Memory-image files (MODEL.BIN, RUNKW.BIN): a 7-byte header (0xFD, two words nobody reads,
// the data length L little-endian) and then L bytes laid onto a table of 4-byte numbers from its
// first element on.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace planka::sizing {

inline constexpr unsigned char ImageMark = 0xFD;
inline constexpr std::size_t ImageHeaderSize = 7;

// Decodes an image onto `values` (every element is written: those past L become 0).
// Failure{code::BadImageFile} when the file is shorter than its header, its first byte is not
// the mark, L runs past the end of the file, or L is larger than the table; `values` is left
// untouched then, so a table is never half-filled by a bad file. An L shorter than the table
// fills only the elements it covers (a partly covered last element gets the bytes it has).
void decodeMemoryImage(std::string_view file, std::span<float> values);

// The image of `values`, complete (L = 4 x values.size()). Both unused header words are 0.
std::string encodeMemoryImage(std::span<const float> values);

}  // namespace planka::sizing
