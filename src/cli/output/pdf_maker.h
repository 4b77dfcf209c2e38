#pragma once
// Where the command line's PDFs are made. planka itself holds no graphics library, so that the
// verbs that write no PDF start without loading cairo, pango and fontconfig; the PDF helper
// (pdf_helper.h), a second program with the same verbs, holds them. A verb that writes a PDF
// asks for the maker before it reads anything: in planka there is none and the whole command
// line is handed over to the helper, which installs its maker before it parses.

#include <string>
#include <string_view>

#include "cli/jobs/sized_job.h"
#include "sizing/engine/model_data.h"

namespace planka::cli {

// The PDF work of the verbs. Each throws pdf::PdfError (pdf/pdf_error.h) with the reason when
// the input is not a document of this system, a font is missing or the graphics library fails.
class PdfMaker {
 public:
  virtual ~PdfMaker() = default;

  // The PDF of a .TSP, .OPT or .GSP on `paper` ("letter" or "a4").
  virtual std::string documentPdf(std::string_view document, const std::string& paper) = 0;

  // The code of the kind of document the bytes are ("TSP", "OPT", "GSP", else "DOC").
  virtual std::string kindCode(std::string_view document) = 0;

  // The option report's pages (`report`, the bytes of option `option` of `sized`) followed by
  // the pages drawn from the same sizing.
  virtual std::string reportPdf(const std::string& report, const SizedJob& sized, int option,
                                const sizing::ModelData& models, const std::string& paper) = 0;
};

// Makes `maker` the one pdfMaker() returns (the PDF helper does, before parsing).
void installPdfMaker(PdfMaker& maker);

// The installed maker; without one (planka itself), the command line is handed over to the PDF
// helper, and this returns only by throwing CommandError when the helper cannot be started.
PdfMaker& pdfMaker();

}  // namespace planka::cli
