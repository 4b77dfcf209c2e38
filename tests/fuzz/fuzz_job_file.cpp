// Any bytes as a job file, under any of the names that could decide its form (.toml, .json,
// .GSC, none). The reader either refuses them with a reason (one line, no control byte), or
// gives a job. One from a TOML or JSON file is one the sizing takes as it is: at most 200 lines,
// every figure within its field's range, every code in the code letter table, no control byte
// in a text, no line the engine would refuse; written as TOML and as JSON it reads back to the
// same job. A .GSC holds what the file utility's retrieve takes (fuzz_configuration_file checks
// that): written as a job file it is refused (a text longer than its field, a field never
// entered) or reads back to a job that then stays the same (planka job compares the two and
// refuses a conversion that changed the job: a text shorter than its field is filled). A job
// without extensions written as a .GSC reads back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/ui/entry_ranges.h"
#include "configuration_checks.h"
#include "fuzz_checks.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/extended_sizing.h"
#include "sizing/job/job_file.h"
#include "sizing/job/job_file_error.h"

namespace {

using namespace planka;
using namespace planka::sizing;

using planka::fuzz::hasControlByte;
using planka::fuzz::require;
using planka::fuzz::requireScreenConfiguration;

void requireSizeableJob(const Job& job) {
  requireScreenConfiguration(job.configuration);
  require(job.loads.size() <= static_cast<std::size_t>(MaxJobLoadLines));
  for (const JobLoad& line : job.loads) {
    require(findCodeLetter(line.load.codeLetter) != 0 && !hasControlByte(line.load.description));
    require(kStepRange.holds(line.load.step) && kQuantityRange.holds(line.load.quantity) &&
            kHorsepowerRange.holds(line.load.horsepower));
  }
  require(jobRefusal(job).empty());
}

std::string_view nameOf(std::uint8_t byte) {
  switch (byte % 4) {
    case 0:
      return "job.toml";
    case 1:
      return "job.json";
    case 2:
      return "JOB.GSC";
    default:
      return "job";
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view name = nameOf(data[0]);
  const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
  JobFileContent read;
  try {
    read = readJobFileContent(content, name);
  } catch (const JobFileError& error) {
    const std::string_view reason = error.what();
    require(!hasControlByte(reason));
    require(!reason.empty() || error.kind == JobFileError::Kind::DamagedConfiguration);
    return 0;
  }
  const Job& job = read.job;
  const bool jobFile = read.format != JobFileFormat::Configuration;
  if (jobFile) requireSizeableJob(job);
  const std::string toml = jobFileBytes(job, JobFileFormat::Toml);
  const std::string json = jobFileBytes(job, JobFileFormat::Json);
  try {
    const std::string fromToml =
        jobFileBytes(readJobFileContent(toml, "job.toml").job, JobFileFormat::Toml);
    const std::string fromJson =
        jobFileBytes(readJobFileContent(json, "job.json").job, JobFileFormat::Toml);
    require(fromJson == fromToml);
    if (jobFile) {
      require(fromToml == toml);
    } else {
      require(jobFileBytes(readJobFileContent(fromToml, "job.toml").job, JobFileFormat::Toml) ==
              fromToml);
    }
  } catch (const JobFileError& error) {
    require(!jobFile && error.kind == JobFileError::Kind::BadInput);
  }
  if (job.isPlainConfiguration()) {
    const std::string gsc = jobFileBytes(job, JobFileFormat::Configuration);
    require(jobFileBytes(readJobFileContent(gsc, "JOB.GSC").job, JobFileFormat::Configuration) ==
            gsc);
  }
  return 0;
}
