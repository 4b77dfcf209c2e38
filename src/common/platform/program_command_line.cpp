#include "common/platform/program_command_line.h"

#include <cstdio>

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
      name + ": unexpected argument \"" + odd + "\"; usage: " + name + " [--help | --version]\n"};
}

std::optional<int> answerCommandLine(int argc, char** argv, std::string_view programName,
                                     std::string_view helpText) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  const auto answer = answerCommandLine(arguments, programName, helpText);
  if (!answer) return std::nullopt;
  std::fputs(answer->standardOutput.c_str(), stdout);
  std::fputs(answer->standardError.c_str(), stderr);
  // A full disk or a closed pipe on the way out is still a failure the caller should see.
  if (std::fflush(stdout) != 0 && answer->exitStatus == 0) return 1;
  return answer->exitStatus;
}

}  // namespace planka
