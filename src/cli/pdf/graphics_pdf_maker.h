#pragma once
// The PDF maker of the PDF helper: the command line's PDFs drawn with cairo and pango through
// the PDF library (src/pdf). Only the helper links this room, so planka itself loads no
// graphics library (output/pdf_maker.h).

#include "cli/output/pdf_maker.h"

namespace planka::cli {

// The one maker, for installPdfMaker().
PdfMaker& graphicsPdfMaker();

}  // namespace planka::cli
