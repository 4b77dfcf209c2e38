#pragma once
// The PDF form of the option report for "planka report --pdf": the report's two pages as
// "planka pdf" sets them, followed by the pages of pdf/option_report_pages.h drawn from the same
// sizing (the chart, the fuel and load steps, the loads and their starting methods). They take
// their figures from the same sized job, option and model row the report is written from, so
// they show exactly what the text pages print.

#include <string>

#include "cli/arguments/verb_arguments.h"
#include "cli/output/document_output.h"
#include "cli/jobs/sized_job.h"
#include "sizing/engine/model_data.h"

namespace planka::cli {

struct ReportPdfOptions {
  bool pdf = false;
  std::string paper = "letter";
};

// Adds "--pdf" and "--paper letter|a4" (with --pdf only) to the report verb.
void addReportPdfOptions(VerbArguments& verb, ReportPdfOptions& options);

// What the report verb writes: the report's bytes, or with --pdf the PDF of `report` followed by
// the chart page. A PDF is refused for standard output that is a terminal (a usage error); a
// missing font is status 1 with the package to install.
std::string reportDocument(const ReportPdfOptions& options, const DocumentOutput& output,
                           const std::string& report, const SizedJob& sized, int option,
                           const sizing::ModelData& models);

}  // namespace planka::cli
