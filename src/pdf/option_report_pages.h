#pragma once
// The pages "planka report --pdf" draws after the option report's two text pages, as a list of
// page builders in the order they are printed: the sizing chart, the fuel and load steps, then
// the loads and their starting methods (last, as a long job runs on over several pages, so that
// the others keep their page numbers). A page of further figures of the same sizing is one more
// entry of the list (option_report_pages.cpp); each builder takes what it needs from the
// report's input and the job's sizing, and nothing is calculated a second time.

#include <vector>

#include "pdf/document_pdf.h"
#include "sizing/documents/option_report_document.h"
#include "sizing/engine/extended_sizing.h"
#include "sizing/engine/model_data.h"
#include "sizing/job/job.h"

namespace planka::pdf {

// What the pages are drawn from: the input the report was written from and the sizing of the
// whole job (its lines, however many, and its steps with their locked-rotor demands).
struct OptionReportFigures {
  const sizing::OptionReportInput& report;
  const sizing::Job& job;
  const sizing::ExtendedSizing& sizing;
  int option;  // the report's option, 1 to the sizing's option count
  const sizing::ModelData& models;
};

// The builders; each holds its own copy of what it draws, so the list outlives `figures`.
std::vector<PageBuilder> optionReportPages(const OptionReportFigures& figures);

}  // namespace planka::pdf
