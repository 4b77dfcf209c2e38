#include "common/ui/setup_file.h"

#include <optional>

#include "common/platform/failure.h"
#include "common/platform/file_limits.h"
#include "common/platform/files.h"
#include "common/platform/output_file.h"

namespace planka {

void readSetupFile(ErrorHandler& errors, ColourScheme& colours, int location,
                   const std::string& path) {
  errors.record(location);
  std::optional<std::string> content;
  errors.attempt(location, [&] {
    try {
      content = readWholeFile(path, file_limits::kSetupFile);
    } catch (const Failure& failure) {
      // Only a missing file is asked for. A file that is there but cannot be read (not a
      // regular file, too large, no permission) counts as a damaged one: asking again would
      // hold the user at start-up, where [F3] cannot be reached to write a good file.
      if (failure.code == code::FileNotFound) throw;
      content.reset();
    }
  });
  std::optional<ColourScheme> scheme;
  if (content) scheme = parseSetupFile(std::move(*content));
  colours = scheme ? std::move(*scheme) : shippedColourScheme();
}

void writeSetupFile(ErrorHandler& errors, const ColourScheme& colours, int location,
                    const std::string& path) {
  for (;;) {
    try {
      errors.record(location);
      errors.attempt(location, [&] {
        OutputFile file(path);
        file.write(setupFileText(colours));
        file.close();
      });
      return;
    } catch (const ResumeAt& resume) {
      if (resume.place != location) throw;
    }
  }
}

}  // namespace planka
