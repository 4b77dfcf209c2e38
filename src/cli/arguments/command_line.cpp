#include "cli/arguments/command_line.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/arguments/command_error.h"
#include "cli/arguments/error_line.h"
#include "cli/arguments/help_wrapping.h"
#include "cli/arguments/verb_arguments.h"
#include "cli/arguments/verb_suggestion.h"
#include "cli/output/pdf_helper.h"
#include "cli/verbs/verbs.h"
#include "common/platform/write_all.h"
#include "planka_version.h"

namespace planka::cli {

// --- the verbs' arguments, as CLI11 takes them --------------------------------------------

Argument& Argument::required() {
  option_->required();
  return *this;
}

Argument& Argument::typeName(const std::string& name) {
  option_->type_name(name);
  return *this;
}

Argument& Argument::check(const ArgumentCheck& check) {
  option_->check(CLI::Validator(check.refusal, check.description));
  return *this;
}

Argument& Argument::oneOf(const std::vector<std::string>& names, bool anyCase) {
  if (anyCase) {
    option_->transform(CLI::IsMember(names, CLI::ignore_case));
  } else {
    option_->check(CLI::IsMember(names));
  }
  return *this;
}

Argument& Argument::excludes(const Argument& other) {
  option_->excludes(other.option_);
  return *this;
}

Argument& Argument::needs(const Argument& other) {
  option_->needs(other.option_);
  return *this;
}

Argument& Argument::oneValueEach() {
  option_->allow_extra_args(false);
  return *this;
}

Argument VerbArguments::option(const std::string& names, std::string& value,
                               const std::string& help) {
  return Argument(verb_->add_option(names, value, help));
}

Argument VerbArguments::option(const std::string& names, std::optional<std::string>& value,
                               const std::string& help) {
  return Argument(verb_->add_option(names, value, help));
}

Argument VerbArguments::option(const std::string& names, int& value, const std::string& help) {
  return Argument(verb_->add_option(names, value, help));
}

Argument VerbArguments::option(const std::string& names, std::vector<std::string>& values,
                               const std::string& help) {
  return Argument(verb_->add_option(names, values, help));
}

Argument VerbArguments::option(const std::string& names,
                               std::function<void(const std::string&)> take,
                               const std::string& help) {
  return Argument(verb_->add_option_function<std::string>(names, std::move(take), help));
}

Argument VerbArguments::flag(const std::string& names, bool& value, const std::string& help) {
  return Argument(verb_->add_flag(names, value, help));
}

Argument VerbArguments::defined(const std::string& name) {
  return Argument(verb_->get_option(name));
}

void VerbArguments::footer(std::function<std::string()> text) { verb_->footer(std::move(text)); }

void VerbArguments::run(std::function<void()> work) { verb_->callback(std::move(work)); }

namespace {

constexpr const char* kDescription =
    "planka: the generator set sizing and its documents from the command line, with the same "
    "engine and document functions as the programs, so that every document is byte for byte "
    "what the programs write.\n\n"
    "With no verb, or with start [DIR], planka starts the programs (PLANKA01) in a job folder "
    "filled with the shipped data files it lacks.\n\n"
    "Every verb reads the model data from --data DIR, else the current directory when it holds "
    "the model data files, else the data shipped with the programs.\n\n"
    "Exit status: 0 success, 1 a file that cannot be read or written or is damaged, 2 a usage "
    "error.\n\n"
    "Examples:\n"
    "  planka start ~/jobs/pump-station\n"
    "  planka size HOUSE.GSC PUMPSTN.GSC\n"
    "  planka size *.GSC --format csv > options.csv\n"
    "  planka report PUMPSTN.GSC --option 2 -o PUMPSTN.OPT\n"
    "  planka spec PUMPSTN.GSC --option 2 --cooling 1 --governor 1 --day-tank 5 -o PUMPSTN.GSP\n"
    "  planka tsp --switch T-464342-0400:2 --accessory 12 -o SITE.TSP\n"
    "  planka job PUMPSTN.GSC -o PUMPSTN.toml\n"
    "  planka models --format json";

// The usage line of the verb given, or of planka when none was.
std::string usageLine(const CLI::App& app) {
  const CLI::App* verb = &app;
  std::string name = "planka";
  for (const CLI::App* selected : app.get_subcommands()) {
    verb = selected;
    name += " " + selected->get_name();
  }
  return CLI::Formatter().make_usage(verb, name);
}

int usageFailure(const CLI::App& app, const std::string& message) {
  writeErrorLine("planka: " + message);
  std::cerr << usageLine(app) << std::flush;
  return exit_status::Usage;
}

// CLI11's help, fitted to the width it is read in (help_wrapping.h).
class WrappingFormatter : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override {
    return wrapHelp(CLI::Formatter::make_help(app, std::move(name), mode), helpWidth());
  }
};

// The first argument, when it is there and is no option, must be a verb: a slip is answered with
// the verb meant, as a usage error, before anything else is looked at.
std::optional<std::string> notAVerb(const CLI::App& app, int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') return std::nullopt;
  std::vector<std::string> verbs;
  for (const CLI::App* verb : app.get_subcommands({})) verbs.push_back(verb->get_name());
  if (std::find(verbs.begin(), verbs.end(), argv[1]) != verbs.end()) return std::nullopt;
  return notAVerbMessage(argv[1], verbs);
}

// --help and --version: the text to standard output, and a failure to take it (a full disk, a
// closed descriptor) is one line and status 1 instead of a silent success. A reader that has
// gone away ends the command by SIGPIPE, as it ends cat.
template <typename Call>
int answerOnStandardOutput(CLI::App& app, const Call& call) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = app.exit(call, out, err);
  std::cerr << err.str() << std::flush;
  if (const int failure = writeAll(STDOUT_FILENO, out.str()); failure != 0) {
    writeErrorLine(std::string("planka: standard output: ") + std::strerror(failure));
    return exit_status::FileError;
  }
  return status;
}

// Every verb is added by its name and description, for planka --help and the check of the
// first argument; only the verb the command line names defines its arguments, as nothing else
// would read them.
void addVerbs(CLI::App& app, int argc, char** argv) {
  const std::string named = argc > 1 ? argv[1] : "";
  for (const VerbDefinition* definition : kVerbs) {
    CLI::App* verb = app.add_subcommand(definition->name, definition->description);
    if (named == definition->name) {
      VerbArguments arguments(verb);
      definition->define(arguments);
    }
  }
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  rememberCommandLine(argc, argv);
  CLI::App app(kDescription, "planka");
  app.formatter(std::make_shared<WrappingFormatter>());
  app.set_version_flag("--version", std::string("planka ") + PLANKA_VERSION_TEXT);
  app.require_subcommand(0, 1);
  app.fallthrough(false);

  addVerbs(app, argc, argv);

  if (const auto message = notAVerb(app, argc, argv)) return usageFailure(app, *message);
  try {
    app.parse(argc, argv);
    if (app.get_subcommands().empty()) startSystem(".");
  } catch (const CLI::CallForHelp& e) {
    return answerOnStandardOutput(app, e);
  } catch (const CLI::CallForAllHelp& e) {
    return answerOnStandardOutput(app, e);
  } catch (const CLI::CallForVersion& e) {
    return answerOnStandardOutput(app, e);
  } catch (const CLI::ParseError& e) {
    return usageFailure(app, e.what());
  } catch (const CommandError& e) {
    if (e.exitStatus == exit_status::Usage && e.withUsageLine) {
      return usageFailure(app, e.what());
    }
    // An empty message: the verb has said everything already.
    if (*e.what() != '\0') writeErrorLine(e.what());
    return e.exitStatus;
  } catch (const std::bad_alloc&) {
    writeErrorLine("planka: out of memory");
    return exit_status::FileError;
  } catch (const std::exception& e) {
    // A library refusing its input: still one line and a failing status.
    writeErrorLine(std::string("planka: ") + e.what());
    return exit_status::FileError;
  }
  return exit_status::Ok;
}

}  // namespace planka::cli
