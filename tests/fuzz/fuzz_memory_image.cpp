// Any bytes as MODEL.BIN or RUNKW.BIN: the loader fills the table with finite numbers or refuses
// the file with the bad-image code and leaves the table alone.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/platform/failure.h"
#include "sizing/engine/memory_image.h"
#include "sizing/engine/model_data.h"

namespace {

template <std::size_t N>
void load(std::string_view file) {
  static std::array<float, N> values;
  values.fill(-7.0f);
  try {
    planka::sizing::decodeMemoryImage(file, values);
  } catch (const planka::Failure& failure) {
    if (failure.code != planka::code::BadImageFile) std::abort();
    for (float v : values) {
      if (v != -7.0f) std::abort();  // a refused file must not touch the table
    }
    return;
  }
  for (float v : values) {
    if (!std::isfinite(v)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  load<planka::sizing::ModelTable::ValueCount>(file);
  load<planka::sizing::RunningKwTable::ValueCount>(file);
  load<3>(file);
  return 0;
}
