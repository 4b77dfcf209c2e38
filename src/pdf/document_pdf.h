#pragma once
// Our documents as PDF: the bytes of a .TSP, .OPT or .GSP in, the bytes of a PDF out, one PDF
// page for each page of the document, the fonts embedded. The title names the kind of document
// and its project; the creator is this system. The option report carries pages of our own
// drawing after its two text pages: from "planka report" the list of page builders of
// option_report_pages.h, from a report that arrives as bare bytes the chart rebuilt from its text.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/fuel_steps_page.h"
#include "pdf/paper.h"
#include "pdf/pdf_canvas.h"
#include "pdf/sizing_chart.h"

namespace planka::pdf {

// One page, or a run of pages, drawn after the document's own: it draws on the canvas and ends
// every page it draws (PdfCanvas::endPage).
using PageBuilder = std::function<void(PdfCanvas&)>;

// PdfError when the bytes are not a document of ours (with the reason) or the fonts are
// missing. An option report whose figures can all be read back from its text
// (report_chart_reading.h) is followed by its chart page; any other report by nothing.
std::string documentToPdf(std::string_view documentBytes, Paper paper);

// The option report's pages followed by the pages of `pages`, in their order.
std::string optionReportToPdf(std::string_view reportBytes, const std::vector<PageBuilder>& pages,
                              Paper paper);

// The option report's pages followed by the chart page.
std::string optionReportToPdf(std::string_view reportBytes, const SizingChart& chart, Paper paper);
// The same followed by the "Fuel and load steps" page.
std::string optionReportToPdf(std::string_view reportBytes, const SizingChart& chart,
                              const FuelStepsPage& fuelSteps, Paper paper);

}  // namespace planka::pdf
