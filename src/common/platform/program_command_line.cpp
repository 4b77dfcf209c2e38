#include "common/platform/program_command_line.h"

#include <unistd.h>

#include <cstring>

#include "common/platform/write_all.h"
#include "common/text/escaped_controls.h"
#include "planka_version.h"

namespace planka {

std::optional<CommandLineAnswer> answerCommandLine(const std::vector<std::string>& arguments,
                                                   std::string_view programName,
                                                   std::string_view helpText) {
  if (arguments.empty()) return std::nullopt;
  const std::string name(programName);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    return CommandLineAnswer{0, std::string(helpText), {}};
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    return CommandLineAnswer{0, name + " (planka) " + PLANKA_VERSION_TEXT + "\n", {}};
  }
  const std::string& odd =
      (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "--version")
          ? arguments[1]
          : arguments[0];
  return CommandLineAnswer{
      kUsageExitStatus,
      {},
      name + ": unexpected argument \"" + escapedControls(odd) + "\"; usage: " + name +
          " [--help | --version]\n"};
}

std::optional<int> answerCommandLine(int argc, char** argv, std::string_view programName,
                                     std::string_view helpText) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  const auto answer = answerCommandLine(arguments, programName, helpText);
  if (!answer) return std::nullopt;
  // A full disk or a closed descriptor on the way out is a failure the caller should see, said
  // in one line; a reader that has gone away ends the program by SIGPIPE, as it ends cat.
  if (const int failure = writeAll(STDOUT_FILENO, answer->standardOutput); failure != 0) {
    (void)writeAll(STDERR_FILENO, std::string(programName) + ": standard output: " +
                                      std::strerror(failure) + "\n");
    return 1;
  }
  (void)writeAll(STDERR_FILENO, answer->standardError);
  return answer->exitStatus;
}

}  // namespace planka
