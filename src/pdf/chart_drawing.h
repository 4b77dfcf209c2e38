#pragma once
// The chart page of an option report, drawn as vectors with cairo: the starting demand of each
// step as bars against the set's starting capability, and the running kW of the job against the
// set's rated and derated kW. Grey fills, hatching and dashes keep it readable in black and
// white.

#include <cairo.h>

#include "pdf/paper.h"
#include "pdf/sizing_chart.h"

namespace planka::pdf {

void drawSizingChart(cairo_t* cr, PaperSize paper, const SizingChart& chart);

}  // namespace planka::pdf
