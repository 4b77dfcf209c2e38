// Any bytes as SETUP.INT. The reader either refuses them (the programs then take the shipped
// colours) or gives a scheme with finite colours and no control byte in its text item; that
// scheme written and read again gives the same colours, and writing it is then stable.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/ui/setup_file_codec.h"
#include "fuzz_checks.h"

namespace {

using planka::fuzz::require;

bool sameColours(const planka::ColourScheme& a, const planka::ColourScheme& b) {
  return a.normalForeground == b.normalForeground && a.reversedForeground == b.reversedForeground &&
         a.highlightedForeground == b.highlightedForeground &&
         a.normalBackground == b.normalBackground && a.reversedBackground == b.reversedBackground &&
         a.highlightedBackground == b.highlightedBackground;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace planka;
  const std::optional<ColourScheme> scheme =
      parseSetupFile(std::string(reinterpret_cast<const char*>(data), size));
  if (!scheme) return 0;
  for (float v :
       {scheme->normalForeground, scheme->reversedForeground, scheme->highlightedForeground,
        scheme->normalBackground, scheme->reversedBackground, scheme->highlightedBackground}) {
    require(std::isfinite(v));
  }
  for (char c : scheme->textItem) {
    const auto byte = static_cast<unsigned char>(c);
    require(byte >= 32 && byte != 127);
  }
  const std::string written = setupFileText(*scheme);
  const std::optional<ColourScheme> back = parseSetupFile(written);
  require(back.has_value() && sameColours(*back, *scheme));
  require(setupFileText(*back) == written);
  return 0;
}
