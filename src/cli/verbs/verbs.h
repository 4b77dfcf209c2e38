#pragma once
// The verbs of the planka command, each defined in its own file under verbs/: its name, its
// description and how its arguments are defined (verb_arguments.h). A verb parses its own
// options and does its work in what it runs; it ends with CommandError (command_error.h) when it
// cannot. A new verb is one file and one line in kVerbs.

#include <array>
#include <string>

#include "cli/arguments/verb_arguments.h"

namespace planka::cli {

extern const VerbDefinition SizeVerb;    // planka size JOB.GSC... [--format]
extern const VerbDefinition ReportVerb;  // planka report JOB.GSC --option N [-o FILE]
extern const VerbDefinition SpecVerb;    // planka spec JOB.GSC --option N [answers] [-o FILE]
extern const VerbDefinition TspVerb;     // planka tsp --switch PART[:QTY]... [-o FILE]
extern const VerbDefinition ModelsVerb;  // planka models [--format]
extern const VerbDefinition StartVerb;   // planka start [DIR]
extern const VerbDefinition PdfVerb;     // planka pdf FILE|- [-o OUT.pdf | --out-dir DIR] [--paper]
extern const VerbDefinition JobVerb;     // planka job JOB [-o OUT] [--format] [--drop-extensions]

// In the order planka --help lists them.
inline constexpr std::array<const VerbDefinition*, 8> kVerbs{
    &SizeVerb, &ReportVerb, &SpecVerb, &TspVerb, &ModelsVerb, &StartVerb, &PdfVerb, &JobVerb};

// What "planka start" and planka with no verb do: seed the job folder and replace this process
// by PLANKA01 there. Returns only by throwing CommandError.
[[noreturn]] void startSystem(const std::string& folder);

}  // namespace planka::cli
