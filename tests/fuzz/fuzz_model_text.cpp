// Any bytes as MODELDAT.DAT: the reader either fills the whole table or reports the file as read
// past its end. A table that was read writes back (unless a field holds what a quoted field
// cannot carry) and reads back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "common/platform/failure.h"
#include "sizing/engine/model_data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace planka::sizing;
  ModelText text;
  try {
    text = readModelText(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const planka::Failure& failure) {
    if (failure.code != planka::code::InputPastEnd) std::abort();
    return 0;
  }
  std::string written;
  try {
    written = encodeModelText(text);
  } catch (const std::invalid_argument&) {
    return 0;
  }
  const ModelText back = readModelText(written);
  for (int r = 1; r <= ModelCount; ++r) {
    const ModelTextRow& a = text.row(r);
    const ModelTextRow& b = back.row(r);
    if (a.frame != b.frame || a.setModel != b.setModel || a.voltage != b.voltage) std::abort();
  }
  return 0;
}
