#pragma once
// The verbs of the planka command, each added to the application by its own registration
// function (one file each under verbs/). A verb parses its own options and does its work in its
// callback; it ends with CommandError (command_error.h) when it cannot.

#include <string>

namespace CLI {
class App;
}

namespace planka::cli {

void addSizeVerb(CLI::App& app);    // planka size JOB.GSC... [--format]
void addReportVerb(CLI::App& app);  // planka report JOB.GSC --option N [-o FILE]
void addSpecVerb(CLI::App& app);    // planka spec JOB.GSC --option N [answers] [-o FILE]
void addTspVerb(CLI::App& app);     // planka tsp --switch PART[:QTY]... [-o FILE]
void addModelsVerb(CLI::App& app);  // planka models [--format]
void addStartVerb(CLI::App& app);   // planka start [DIR]
void addPdfVerb(CLI::App& app);     // planka pdf FILE|- [-o OUT.pdf | --out-dir DIR] [--paper]
void addJobVerb(CLI::App& app);     // planka job JOB [-o OUT] [--format] [--drop-extensions]

// What "planka start" and planka with no verb do: seed the job folder and replace this process
// by PLANKA01 there. Returns only by throwing CommandError.
[[noreturn]] void startSystem(const std::string& folder);

}  // namespace planka::cli
