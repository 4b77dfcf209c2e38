/*
 * Converts between image files and float tables. Decoding makes all its checks before the first
 * write, then converts the whole words in bulk, repeats that pass one word at a time if a small
 * exponent turned up, and zeroes the rest of the table. Encoding writes the header and appends
 * each value through encodeMbf, whose range_error reaches the caller.
 */
#include "sizing/engine/memory_image.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "common/platform/failure.h"
#include "sizing/engine/mbf_number.h"

namespace planka::sizing {

void decodeMemoryImage(std::string_view file, std::span<float> values) {
  if (file.size() < ImageHeaderSize) throw Failure(code::BadImageFile, "image file too short");
  if (static_cast<unsigned char>(file[0]) != ImageMark) {
    throw Failure(code::BadImageFile, "not a memory-image file");
  }
  // The casts keep bytes of 0x80 and above from being sign-extended. Bytes 0x10, 0x02 give 528,
  // which is 132 values.
  const std::size_t length = static_cast<unsigned char>(file[5]) |
                             static_cast<std::size_t>(static_cast<unsigned char>(file[6])) << 8;
  // The size check above keeps this subtraction from wrapping.
  if (length > file.size() - ImageHeaderSize) {
    throw Failure(code::BadImageFile, "image length beyond the end of the file");
  }
  if (length > values.size() * 4) throw Failure(code::BadImageFile, "image larger than its table");

  const std::string_view data = file.substr(ImageHeaderSize, length);
  const std::size_t whole = data.size() / 4;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  // One straight pass for the usual exponents, in blocks of eight words that the compiler turns
  // into vector operations; the rare values below the smallest normal float are decoded again
  // one by one afterwards.
  constexpr std::size_t Block = 8;
  std::uint32_t small = 0;
  std::size_t i = 0;
  for (; i + Block <= whole; i += Block) {
    std::uint32_t words[Block];
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(words, bytes + 4 * i, sizeof words);
    } else {
      for (std::size_t k = 0; k < Block; ++k) words[k] = mbfWord(bytes + 4 * (i + k));
    }
    for (std::size_t k = 0; k < Block; ++k) {
      // Exponent 0 wraps to the largest unsigned value and fails the test, so just 1 and 2 set the
      // flag, without a branch in the loop.
      small |= static_cast<std::uint32_t>((words[k] >> 24) - 1u < 2u);
      words[k] = normalMbfBits(words[k]);
    }
    std::memcpy(&values[i], words, sizeof words);
  }
  for (; i < whole; ++i) {
    const std::uint32_t word = mbfWord(bytes + 4 * i);
    small |= static_cast<std::uint32_t>((word >> 24) - 1u < 2u);
    values[i] = std::bit_cast<float>(normalMbfBits(word));
  }
  if (small != 0) {
    // Decodes from the file bytes again, because normalMbfBits left wrong bits in `values` for
    // exponents 1 and 2.
    for (std::size_t k = 0; k < whole; ++k) values[k] = decodeMbfWord(mbfWord(bytes + 4 * k));
  }
  std::size_t next = whole;
  if (data.size() % 4 != 0) {
    // A partly covered last element gets the bytes it has; the missing ones are 0.
    MbfBytes bytes{};
    std::memcpy(bytes.data(), data.data() + 4 * whole, data.size() % 4);
    // The exponent byte is always among the missing ones, so this element decodes to 0. With L =
    // 10, `whole` is 2 and values[2] is written here.
    values[next++] = decodeMbf(bytes);
  }
  std::fill(values.begin() + static_cast<std::ptrdiff_t>(next), values.end(), 0.0f);
}

std::string encodeMemoryImage(std::span<const float> values) {
  const std::size_t length = values.size() * 4;
  // The header has two bytes for the length, so 16383 values are the most that fit.
  if (length > 0xFFFF) throw std::length_error("table too large for a memory image");
  std::string file;
  file.reserve(ImageHeaderSize + length);
  file.push_back(static_cast<char>(ImageMark));
  file.append(4, '\0');
  file.push_back(static_cast<char>(length & 0xFFu));
  file.push_back(static_cast<char>((length >> 8) & 0xFFu));
  for (float value : values) {
    const MbfBytes bytes = encodeMbf(value);
    file.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  return file;
}

}  // namespace planka::sizing
