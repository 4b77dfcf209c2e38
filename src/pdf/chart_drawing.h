#pragma once
// The chart page of an option report, drawn as vectors with cairo: the starting demand of each
// step as bars against the set's starting capability (the locked-rotor demand of a step whose
// starters lower it drawn lighter behind its bar), and the running kW of the job against the
// set's rated and derated kW. Grey fills, hatching and dashes keep it readable in black and
// white.

#include <cairo.h>

#include <functional>

#include "pdf/paper.h"
#include "pdf/pdf_canvas.h"
#include "pdf/sizing_chart.h"

namespace planka::pdf {

void drawSizingChart(cairo_t* cr, PaperSize paper, const SizingChart& chart);

// The chart as a page of its own: drawn and ended on the canvas (a PageBuilder of
// document_pdf.h).
std::function<void(PdfCanvas&)> chartPage(SizingChart chart);

}  // namespace planka::pdf
