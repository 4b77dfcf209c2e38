#include "cli/output/report_pdf.h"

#include <CLI/CLI.hpp>

#include "cli/arguments/command_error.h"
#include "cli/output/option_report_bytes.h"
#include "cli/output/paper_option.h"
#include "pdf/document_pdf.h"
#include "pdf/paper.h"
#include "pdf/pdf_error.h"
#include "pdf/sizing_chart.h"

namespace planka::cli {

void addReportPdfOptions(CLI::App& verb, ReportPdfOptions& options) {
  CLI::Option* pdf =
      verb.add_flag("--pdf", options.pdf,
                    "Write the report as PDF, with a third page charting the starting demand of "
                    "each step and the job's running kW against the set");
  addPaperOption(verb, options.paper, "Paper size of the PDF (default letter)")->needs(pdf);
}

std::string reportDocument(const ReportPdfOptions& options, const DocumentOutput& output,
                           const std::string& report, const SizedJob& sized, int option,
                           const sizing::ModelData& models) {
  if (!options.pdf) return report;
  refusePdfOnTerminal(output, "-o OUT.pdf");
  const std::string noPhone;  // the chart shows none
  const pdf::SizingChart chart =
      pdf::sizingChartOf(optionReportInputOf(sized, option, models, noPhone));
  try {
    return pdf::optionReportToPdf(report, chart, *pdf::paperNamed(options.paper));
  } catch (const pdf::PdfError& error) {
    throw CommandError(exit_status::FileError, std::string("planka: ") + error.what());
  }
}

}  // namespace planka::cli
