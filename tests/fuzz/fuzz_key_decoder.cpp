// A byte stream from the terminal, cut into bursts as the console reads them, through the key
// decoder. Nothing crashes, a burst never gives more keys than it has codes, and every key is
// one the programs know: an extended key of the PC's scan codes, or a character (Enter and
// Backspace for their bytes, a byte above 127 only from a UTF-8 character).
//
// Input: the first byte says whether the terminal sends UTF-8. Then each byte is a code, except
// that 0xFE starts a pair: 0xFE 0xFE is the byte 0xFE, 0xFE n a curses key code (256 + n), and
// 0xFD ends a burst.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/platform/key.h"
#include "common/platform/terminal/key_decoder.h"
#include "fuzz_checks.h"

namespace {

using namespace planka;

using planka::fuzz::require;

bool isKnownScanCode(std::uint8_t code) {
  switch (code) {
    case scan::F1:
    case scan::F2:
    case scan::F3:
    case scan::F4:
    case scan::F5:
    case scan::F6:
    case scan::F7:
    case scan::F8:
    case scan::F9:
    case scan::F10:
    case scan::ShiftF1:
    case scan::ShiftF2:
    case scan::AltP:
    case scan::Home:
    case scan::Up:
    case scan::PgUp:
    case scan::Left:
    case scan::Right:
    case scan::End:
    case scan::Down:
    case scan::PgDn:
    case scan::Ins:
    case scan::Del:
      return true;
    default:
      return false;
  }
}

void decode(const std::vector<int>& burst, bool utf8) {
  if (burst.empty()) return;
  const DecodedBurst decoded = decodeKeyBurst(burst, utf8);
  require(decoded.keys.size() <= burst.size());
  for (const Key& key : decoded.keys) {
    if (key.extended) {
      require(isKnownScanCode(key.code));
    } else {
      require(key.code != '\n' && key.code != 127);
      require(utf8 || key.code < 128);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool utf8 = (data[0] & 1) != 0;
  std::vector<int> burst;
  for (std::size_t i = 1; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (byte == 0xFD) {
      decode(burst, utf8);
      burst.clear();
    } else if (byte == 0xFE && i + 1 < size) {
      const std::uint8_t next = data[++i];
      burst.push_back(next == 0xFE ? 0xFE : 256 + next);
    } else {
      burst.push_back(byte);
    }
  }
  decode(burst, utf8);
  return 0;
}
