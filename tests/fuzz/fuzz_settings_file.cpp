// Any bytes as planka.ini: the telephone settings come out no wider than where they are shown
// and without control bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/platform/settings.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

bool fits(std::string_view shown, std::size_t width) {
  if (shown.size() > width) return false;
  for (char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace planka;
  const InstallationSettings settings =
      readInstallationSettings(std::string(reinterpret_cast<const char*>(data), size));
  require(fits(settings.supportPhone, kSupportPhoneWidth));
  require(fits(settings.supportExtension, kSupportExtensionWidth));
  require(fits(settings.applicationsPhone, kApplicationsPhoneWidth));
  return 0;
}
