#pragma once
// The command line of the three programs. They take no arguments and work on the terminal and
// in the current folder; only --help and --version are answered, on standard output and without
// touching the terminal or any file, so that a user (or a package tool) can ask what a program
// is before starting it. Anything else is a usage error.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace planka {

inline constexpr int kUsageExitStatus = 2;

struct CommandLineAnswer {
  int exitStatus = 0;
  std::string standardOutput;
  std::string standardError;
};

// The answer to the arguments after the program name; nothing when there are none and the
// program is to run. "--help" (or "-h") gives `helpText`, "--version" gives
// "NAME (planka) VERSION"; either alone exits 0, anything else is one usage line on standard
// error and exit 2.
std::optional<CommandLineAnswer> answerCommandLine(const std::vector<std::string>& arguments,
                                                   std::string_view programName,
                                                   std::string_view helpText);

// The same for main(): writes the answer and returns its exit status, or nothing to run. An
// answer that standard output does not take (a full disk, a closed descriptor) is one line
// "NAME: standard output: REASON" on standard error and status 1.
std::optional<int> answerCommandLine(int argc, char** argv, std::string_view programName,
                                     std::string_view helpText);

}  // namespace planka
