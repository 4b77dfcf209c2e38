// The reader of sequential text files driven through any sequence of reads over any bytes. It
// fails only by reading past the end, an item fails exactly when only blanks and line ends are
// left, a number is never a NaN, and lines are counted forward only, never past the line ends
// the content holds.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/platform/failure.h"
#include "common/platform/items_reader.h"
#include "fuzz_checks.h"

namespace {

using planka::fuzz::require;

enum class Read { Item, Number, Line, AtEnd };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace planka;
  FuzzedDataProvider in(data, size);
  // The reads come from the end of the input, the content is what is left at its front.
  const std::size_t readCount = in.ConsumeIntegralInRange<std::size_t>(0, 200);
  std::vector<Read> reads;
  for (std::size_t i = 0; i < readCount; ++i) {
    reads.push_back(static_cast<Read>(in.ConsumeIntegralInRange(0, 3)));
  }
  const std::string content = in.ConsumeRemainingBytesAsString();
  std::size_t lineEnds = 0;
  for (char c : content) lineEnds += (c == '\r' || c == '\n') ? 1 : 0;

  ItemsReader reader(content);
  int line = reader.lineNumber();
  require(line == 1);
  for (Read read : reads) {
    const bool atEnd = reader.atEnd();
    bool failed = false;
    try {
      switch (read) {
        case Read::Item:
          reader.readItem();
          break;
        case Read::Number:
          require(!std::isnan(reader.readNumber()));
          break;
        case Read::Line:
          reader.readLine();
          break;
        case Read::AtEnd:
          break;
      }
    } catch (const Failure& failure) {
      require(failure.code == code::InputPastEnd);
      failed = true;
    }
    if (read == Read::Item || read == Read::Number) require(failed == atEnd);
    const int now = reader.lineNumber();
    require(now >= line && static_cast<std::size_t>(now) <= lineEnds + 1);
    line = now;
  }
  return 0;
}
