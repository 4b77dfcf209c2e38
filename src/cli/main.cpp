// planka: the sizing and the documents of the programs from the command line, for scripts and
// batches (arguments/command_line.h).
//
// The same file is the PDF helper, planka-pdf (output/pdf_helper.h), when built with
// PLANKA_PDF_HELPER: it then installs the PDF maker of the graphics libraries before parsing.
// planka itself has none and hands the verbs that write a PDF over to the helper, so that every
// other verb starts without loading cairo, pango and fontconfig.

#include "cli/arguments/command_line.h"

#ifdef PLANKA_PDF_HELPER
#include "cli/output/pdf_helper.h"
#include "cli/output/pdf_maker.h"
#include "cli/pdf/graphics_pdf_maker.h"
#endif

int main(int argc, char** argv) {
#ifdef PLANKA_PDF_HELPER
  planka::cli::runningAsPdfHelper();
  planka::cli::installPdfMaker(planka::cli::graphicsPdfMaker());
#endif
  return planka::cli::runCommandLine(argc, argv);
}
