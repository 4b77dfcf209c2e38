#pragma once
// How a verb describes its arguments: names, help texts, checks and the work to do, as data
// given to this small interface. Only the command line (command_line.cpp) implements it, with
// CLI11, so that CLI11 is compiled in one unit of planka and not in every verb.
//
//     void defineSize(VerbArguments& verb, SizeOptions& options) {
//       verb.option("jobs", options.jobs, "Saved jobs (.GSC)").required().typeName("JOB.GSC");
//       verb.run([&options] { runSize(options); });
//     }

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace planka::cli {

// A check of an argument as typed: the reason it is refused, or "" when it is taken. The
// description follows the type name in the help ("N:1-20").
struct ArgumentCheck {
  std::function<std::string(std::string& text)> refusal;
  std::string description;
};

// One option or positional argument of a verb, to say more about it.
class Argument {
 public:
  explicit Argument(CLI::Option* option) : option_(option) {}

  Argument& required();
  // The word standing for the value in the help ("FILE", "1-3").
  Argument& typeName(const std::string& name);
  Argument& check(const ArgumentCheck& check);
  // One of `names` exactly; with anyCase, in any case, and taken as the name listed.
  Argument& oneOf(const std::vector<std::string>& names, bool anyCase = false);
  // Not with `other` / only with `other`.
  Argument& excludes(const Argument& other);
  Argument& needs(const Argument& other);
  // An option given several times takes one value each time, never the arguments after it.
  Argument& oneValueEach();

 private:
  CLI::Option* option_;
};

// The verb being defined.
class VerbArguments {
 public:
  explicit VerbArguments(CLI::App* verb) : verb_(verb) {}

  // An option ("--data", "-o,--output") or a positional argument ("job"), bound to its value.
  Argument option(const std::string& names, std::string& value, const std::string& help);
  Argument option(const std::string& names, std::optional<std::string>& value,
                  const std::string& help);
  Argument option(const std::string& names, int& value, const std::string& help);
  Argument option(const std::string& names, std::vector<std::string>& values,
                  const std::string& help);
  // An option whose value goes to `take` when it is given.
  Argument option(const std::string& names, std::function<void(const std::string&)> take,
                  const std::string& help);
  Argument flag(const std::string& names, bool& value, const std::string& help);
  // The argument defined under `name` before ("--output").
  Argument defined(const std::string& name);
  // Text after the options in the verb's help, made when the help is shown.
  void footer(std::function<std::string()> text);
  // The verb's work, once its arguments are parsed and checked.
  void run(std::function<void()> work);

 private:
  CLI::App* verb_;
};

// A verb of planka: its name and one-line description for planka --help, and how its
// arguments are defined; `define` is called only when the command line names the verb.
struct VerbDefinition {
  const char* name;
  const char* description;
  void (*define)(VerbArguments& verb);
};

}  // namespace planka::cli
