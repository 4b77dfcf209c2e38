/*
 * Passes the finished report through unchanged, or has the PDF maker set it together with the
 * pages drawn from the same sizing. The maker is asked for before the terminal check, so in planka
 * itself that check and the drawing are left to the helper.
 */
#include "cli/output/report_pdf.h"

#include "cli/arguments/command_error.h"
#include "cli/output/paper_option.h"
#include "cli/output/pdf_maker.h"
#include "pdf/pdf_error.h"

namespace planka::cli {

void addReportPdfOptions(VerbArguments& verb, ReportPdfOptions& options) {
  const Argument pdf =
      verb.flag("--pdf", options.pdf,
                "Write the report as PDF, followed by a chart of each step's demand (its "
                "starting kVA plus the running kW of the steps before it) against the set's "
                "capability, the locked-rotor demand lighter behind, and the job's running kW "
                "against the set; a page of the set's fuel and each step's pick-up against "
                "its G2 load acceptance; and a page of the loads and their starting methods");
  addPaperOption(verb, options.paper, "Paper size of the PDF (default letter)").needs(pdf);
}

std::string reportDocument(const ReportPdfOptions& options, const DocumentOutput& output,
                           const std::string& report, const SizedJob& sized, int option,
                           const sizing::ModelData& models) {
  if (!options.pdf) return report;
  PdfMaker& maker = pdfMaker();  // in planka itself: the hand-over to the PDF helper
  // Checked before drawing, so a refused output costs no PDF work.
  refusePdfOnTerminal(output, "-o OUT.pdf");
  try {
    return maker.reportPdf(report, sized, option, models, options.paper);
  } catch (const pdf::PdfError& error) {
    // Turns the library's error into the command line's own kind, with the file error status and
    // the reason kept.
    throw CommandError(exit_status::FileError, std::string("planka: ") + error.what());
  }
}

}  // namespace planka::cli
