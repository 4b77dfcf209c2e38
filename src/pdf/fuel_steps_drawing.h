#pragma once
// The "Fuel and load steps" page of an option report, drawn as vectors with cairo: the set's fuel
// table with the rate at the job's load, the run time and class figures, and each step's pick-up
// as bars against the G2 acceptance line. Greys and dashes keep it readable in black and white.

#include <cairo.h>

#include <functional>

#include "pdf/fuel_steps_page.h"
#include "pdf/paper.h"
#include "pdf/pdf_canvas.h"

namespace planka::pdf {

void drawFuelStepsPage(cairo_t* cr, PaperSize paper, const FuelStepsPage& page);

// The page drawn and ended on the canvas (a PageBuilder of document_pdf.h).
std::function<void(PdfCanvas&)> fuelStepsPage(FuelStepsPage page);

}  // namespace planka::pdf
