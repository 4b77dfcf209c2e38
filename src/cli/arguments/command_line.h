#pragma once
// The planka command line: every verb (verbs.h) added, the arguments parsed, the verb run, and
// every way it can end turned into its exit status and one message on standard error
// (error_line.h: what the user typed is shown with its control bytes escaped). It is the one
// unit that compiles CLI11; the verbs describe their arguments through verb_arguments.h. planka
// and its PDF helper (pdf_helper.h) both run it, so both take the same arguments the same way.
// Nothing here touches the terminal.

namespace planka::cli {

// The exit status of the command line `argv` (argv[0] the program's name).
int runCommandLine(int argc, char** argv);

}  // namespace planka::cli
