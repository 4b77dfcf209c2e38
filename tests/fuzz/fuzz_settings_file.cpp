// Any bytes as planka.ini: the telephone settings come out no wider than where they are shown
// and without control bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/platform/settings.h"
#include "fuzz_checks.h"

namespace {

using planka::fuzz::hasControlByte;
using planka::fuzz::require;

bool fits(std::string_view shown, std::size_t width) {
  return shown.size() <= width && !hasControlByte(shown);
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
