#include "sizing/engine/memory_image.h"

#include <stdexcept>

#include "common/platform/failure.h"
#include "sizing/engine/mbf_number.h"

namespace planka::sizing {

void decodeMemoryImage(std::string_view file, std::span<float> values) {
  if (file.size() < ImageHeaderSize) throw Failure(code::BadImageFile, "image file too short");
  if (static_cast<unsigned char>(file[0]) != ImageMark) {
    throw Failure(code::BadImageFile, "not a memory-image file");
  }
  const std::size_t length = static_cast<unsigned char>(file[5]) |
                             static_cast<std::size_t>(static_cast<unsigned char>(file[6])) << 8;
  if (length > file.size() - ImageHeaderSize) {
    throw Failure(code::BadImageFile, "image length beyond the end of the file");
  }
  if (length > values.size() * 4) throw Failure(code::BadImageFile, "image larger than its table");

  const std::string_view data = file.substr(ImageHeaderSize, length);
  for (std::size_t i = 0; i < values.size(); ++i) {
    MbfBytes bytes{};
    for (std::size_t b = 0; b < 4; ++b) {
      const std::size_t offset = 4 * i + b;
      if (offset < data.size()) bytes[b] = static_cast<unsigned char>(data[offset]);
    }
    values[i] = decodeMbf(bytes);
  }
}

std::string encodeMemoryImage(std::span<const float> values) {
  const std::size_t length = values.size() * 4;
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
