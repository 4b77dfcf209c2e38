// Any bytes as a .GSC file, through retrieve and identify. Retrieve either refuses the file with
// a reason naming its line, or gives a job the screens could have produced: every value within
// its field's range, every code in the code letter table, no control byte in a text. Such a job
// saved and retrieved again is the same job, and saving it again gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/ui/entry_ranges.h"
#include "configuration_checks.h"
#include "fuzz_checks.h"
#include "sizing/documents/configuration_file.h"
#include "sizing/engine/builtin_tables.h"

namespace {

using namespace planka;
using namespace planka::sizing;

using planka::fuzz::hasControlByte;
using planka::fuzz::require;
using planka::fuzz::requireScreenConfiguration;

bool isEntryOrNone(float value, EntryRange range) { return value == 0 || range.holds(value); }

void requireScreenJob(const SavedJob& job) {
  requireScreenConfiguration(job.configuration);
  require(job.loads.loadCount >= 0 && job.loads.loadCount <= MaxLoadLines);
  for (int i = 1; i <= MaxLoadLines; ++i) {
    const MotorLoad& load = job.loads.lines[static_cast<std::size_t>(i)];
    if (i > job.loads.loadCount) {
      require(load.codeLetter.empty() && load.description.empty() && load.step == 0);
      continue;
    }
    require(findCodeLetter(load.codeLetter) != 0 && !hasControlByte(load.description));
    require(isEntryOrNone(load.step, kStepRange) && isEntryOrNone(load.quantity, kQuantityRange) &&
            isEntryOrNone(load.horsepower, kHorsepowerRange));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);

  if (const auto identity = identifyConfigurationFile(content)) {
    require(!hasControlByte(identity->project) && !hasControlByte(identity->date) &&
            !hasControlByte(identity->time));
  }

  std::string refusal;
  const std::optional<SavedJob> job = readConfigurationFile(content, &refusal);
  if (!job) {
    require(refusal.starts_with("line ") && !hasControlByte(refusal));
    return 0;
  }
  require(refusal.empty());
  requireScreenJob(*job);
  const std::string saved = writeConfigurationFile(job->configuration, job->loads);
  std::string again;
  const std::optional<SavedJob> back = readConfigurationFile(saved, &again);
  require(back.has_value());
  requireScreenJob(*back);
  require(writeConfigurationFile(back->configuration, back->loads) == saved);
  return 0;
}
