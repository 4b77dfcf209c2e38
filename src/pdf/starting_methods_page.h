#pragma once
// The page "Loads and starting methods" of the option report's PDF: every load line as the sizing
// took it, with its starting method (the tap of an autotransformer or reactor, the current limit
// of a soft starter or drive), its locked-rotor kVA (hp x the code letter's kVA per hp x
// quantity), the starting kVA the sizing used in its place (by the method; the same across the
// line) and, for a non-linear load (a UPS, a drive), its generator sizing factor; then the totals
// and the alternator kW the job requires. A long job (up to 200 lines) runs on over as many pages
// as it needs, the column heads repeated on each. The table is pure data, for the tests; the
// drawing lays it out.

#include <optional>
#include <string>
#include <vector>

#include "pdf/pdf_canvas.h"
#include "sizing/documents/option_report_document.h"
#include "sizing/engine/extended_sizing.h"

namespace planka::pdf {

struct StartingMethodRow {
  std::string step;            // "1"
  std::string quantity;        // "2"
  std::string size;            // "25 hp", "40 kW" (a load given in kW and a UPS)
  std::string code;            // the code letter, "@" for a load given in kW
  std::string description;     // code page 437, as in the report
  std::string method;          // "Autotransformer, 65 % tap", "Soft starter, limit 3 x FLC", ...
  std::string lockedRotorKva;  // "123.45", as the report prints kVA
  std::string startingKva;
  std::string sizingFactor;  // "2", "1.4"; "" for a linear load
};

struct StartingMethodsTable {
  std::string project;  // code page 437
  int option = 0;
  std::string setModel;                 // code page 437
  std::vector<StartingMethodRow> rows;  // in the report's order: by step
  // The closing lines: the totals with the lighting load and the alternator kW required.
  std::vector<std::string> totals;
};

// What the method of a line is called on the page, with its tap or current limit; the rectifier
// of a non-linear load whose sizing factor follows from it.
std::string methodText(const sizing::LineFigures& line);

// The table of the report's job, from its sizing.
StartingMethodsTable startingMethodsTableOf(const sizing::OptionReportInput& report,
                                            const sizing::ExtendedSizing& sizing);

// Draws the table's pages, ending each.
void drawStartingMethodsPages(PdfCanvas& canvas, const StartingMethodsTable& table);

}  // namespace planka::pdf
