#pragma once
// Our documents as PDF: the bytes of a .TSP, .OPT or .GSP in, the bytes of a PDF out, one PDF
// page for each page of the document, the fonts embedded. The title names the kind of document
// and its project; the creator is this system. The option report can carry a third page, the
// chart of its sizing.

#include <string>
#include <string_view>

#include "pdf/fuel_steps_page.h"
#include "pdf/paper.h"
#include "pdf/sizing_chart.h"

namespace planka::pdf {

// PdfError when the bytes are not a document of ours (with the reason) or the fonts are
// missing.
std::string documentToPdf(std::string_view documentBytes, Paper paper);

// The option report's pages followed by the chart page.
std::string optionReportToPdf(std::string_view reportBytes, const SizingChart& chart, Paper paper);
// The same followed by the "Fuel and load steps" page.
std::string optionReportToPdf(std::string_view reportBytes, const SizingChart& chart,
                              const FuelStepsPage& fuelSteps, Paper paper);

}  // namespace planka::pdf
