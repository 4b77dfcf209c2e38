// Any bytes as the shared block file. The decoder either refuses them or gives a block that
// holds only what the programs produce (load count and choices in range, no control byte in a
// text), and that block goes through the file form again unchanged. Each input is tried as it
// is and sealed with a checksum that fits it, so that the checks behind the checksum are
// reached as well.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/ui/shared_block.h"
#include "fuzz_checks.h"

namespace {

using planka::fuzz::hasControlByte;
using planka::fuzz::require;

// The bytes with their last four replaced by the FNV-1a checksum of the rest, as the file form
// ends.
std::string resealed(std::string_view bytes) {
  std::string body(bytes.substr(0, bytes.size() < 4 ? 0 : bytes.size() - 4));
  std::uint32_t hash = 2166136261u;
  for (const char c : body) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  for (int shift = 0; shift < 32; shift += 8) body.push_back(static_cast<char>(hash >> shift));
  return body;
}

void check(std::string_view bytes) {
  using namespace planka;
  const std::optional<SharedBlock> block = decodeSharedBlock(bytes);
  if (!block) return;
  require(block->loadCount >= 0 && block->loadCount <= SharedLoadLines);
  require(block->fuel >= 0 && block->fuel <= SharedFuelChoices);
  require(block->voltageDip >= 0 && block->voltageDip <= SharedVoltageDipChoices);
  require(block->voltsPhase >= 0 && block->voltsPhase <= SharedVoltsPhaseChoices);
  for (const std::string* text :
       {&block->project, &block->jobDate, &block->jobTime, &block->colours.textItem}) {
    require(!hasControlByte(*text));
  }
  for (const auto& line : block->motorLoadTexts)
    for (const std::string& text : line) require(!hasControlByte(text));
  for (const std::string& text : block->specText) require(!hasControlByte(text));

  const std::string encoded = encodeSharedBlock(*block);
  const std::optional<SharedBlock> again = decodeSharedBlock(encoded);
  require(again.has_value() && *again == *block);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check(bytes);
  check(resealed(bytes));
  return 0;
}
