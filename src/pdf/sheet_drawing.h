#pragma once
// One sheet of a document drawn on a PDF page: every line at its place in an 80 by 66 grid of
// DejaVu Sans Mono, the grid centred on the paper, so that a column of the document is a column
// on paper and the margins stay above half an inch on letter and on A4.

#include <cairo.h>

#include "pdf/document_pages.h"
#include "pdf/paper.h"

namespace planka::pdf {

// Text size and line pitch in points: 80 columns of 6.02 pt and 66 lines of 10.8 pt make a
// block of 6.7 by 9.9 inches.
inline constexpr double DocumentFontSize = 10.0;
inline constexpr double DocumentLinePitch = 10.8;
// DejaVu Sans Mono advances 1233/2048 of its size per character.
inline constexpr double DocumentColumnWidth = DocumentFontSize * 1233.0 / 2048.0;

// The top left corner of the grid on the paper, in points from the top left of the page.
struct SheetOrigin {
  double left;
  double top;
};
SheetOrigin sheetOrigin(PaperSize paper);

void drawSheet(cairo_t* cr, PaperSize paper, const Sheet& sheet);

}  // namespace planka::pdf
