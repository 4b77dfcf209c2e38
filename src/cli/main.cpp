// planka: the sizing and the documents of the programs from the command line, for scripts and
// batches. Each verb is registered from its own file (verbs.h); this file parses the command
// line and turns every way a verb can end into its exit status and one message on standard
// error (error_line.h: what the user typed is shown with its control bytes escaped). Nothing
// here touches the terminal.
//
// The same file is the PDF helper, planka-pdf (output/pdf_helper.h), when built with
// PLANKA_PDF_HELPER: it then installs the PDF maker of the graphics libraries before parsing.
// planka itself has none and hands the verbs that write a PDF over to the helper, so that every
// other verb starts without loading cairo, pango and fontconfig.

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
#include "cli/arguments/verb_suggestion.h"
#include "cli/output/pdf_helper.h"
#include "cli/verbs/verbs.h"
#include "common/platform/write_all.h"
#include "planka_version.h"

#ifdef PLANKA_PDF_HELPER
#include "cli/output/pdf_maker.h"
#include "cli/pdf/graphics_pdf_maker.h"
#endif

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
  planka::cli::writeErrorLine("planka: " + message);
  std::cerr << usageLine(app) << std::flush;
  return planka::cli::exit_status::Usage;
}

// CLI11's help, fitted to the width it is read in (help_wrapping.h).
class WrappingFormatter : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override {
    return planka::cli::wrapHelp(CLI::Formatter::make_help(app, std::move(name), mode),
                                 planka::cli::helpWidth());
  }
};

// The first argument, when it is there and is no option, must be a verb: a slip is answered with
// the verb meant, as a usage error, before anything else is looked at.
std::optional<std::string> notAVerb(const CLI::App& app, int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') return std::nullopt;
  std::vector<std::string> verbs;
  for (const CLI::App* verb : app.get_subcommands({})) verbs.push_back(verb->get_name());
  if (std::find(verbs.begin(), verbs.end(), argv[1]) != verbs.end()) return std::nullopt;
  return planka::cli::notAVerbMessage(argv[1], verbs);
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
  if (const int failure = planka::writeAll(STDOUT_FILENO, out.str()); failure != 0) {
    planka::cli::writeErrorLine(std::string("planka: standard output: ") + std::strerror(failure));
    return planka::cli::exit_status::FileError;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef PLANKA_PDF_HELPER
  planka::cli::runningAsPdfHelper();
  planka::cli::installPdfMaker(planka::cli::graphicsPdfMaker());
#endif
  planka::cli::rememberCommandLine(argc, argv);
  CLI::App app(kDescription, "planka");
  app.formatter(std::make_shared<WrappingFormatter>());
  app.set_version_flag("--version", std::string("planka ") + PLANKA_VERSION_TEXT);
  app.require_subcommand(0, 1);
  app.fallthrough(false);

  planka::cli::addSizeVerb(app);
  planka::cli::addReportVerb(app);
  planka::cli::addSpecVerb(app);
  planka::cli::addTspVerb(app);
  planka::cli::addModelsVerb(app);
  planka::cli::addStartVerb(app);
  planka::cli::addPdfVerb(app);
  planka::cli::addJobVerb(app);

  if (const auto message = notAVerb(app, argc, argv)) return usageFailure(app, *message);
  try {
    app.parse(argc, argv);
    if (app.get_subcommands().empty()) planka::cli::startSystem(".");
  } catch (const CLI::CallForHelp& e) {
    return answerOnStandardOutput(app, e);
  } catch (const CLI::CallForAllHelp& e) {
    return answerOnStandardOutput(app, e);
  } catch (const CLI::CallForVersion& e) {
    return answerOnStandardOutput(app, e);
  } catch (const CLI::ParseError& e) {
    return usageFailure(app, e.what());
  } catch (const planka::cli::CommandError& e) {
    if (e.exitStatus == planka::cli::exit_status::Usage && e.withUsageLine) {
      return usageFailure(app, e.what());
    }
    // An empty message: the verb has said everything already.
    if (*e.what() != '\0') planka::cli::writeErrorLine(e.what());
    return e.exitStatus;
  } catch (const std::bad_alloc&) {
    planka::cli::writeErrorLine("planka: out of memory");
    return planka::cli::exit_status::FileError;
  } catch (const std::exception& e) {
    // A library refusing its input: still one line and a failing status.
    planka::cli::writeErrorLine(std::string("planka: ") + e.what());
    return planka::cli::exit_status::FileError;
  }
  return planka::cli::exit_status::Ok;
}
