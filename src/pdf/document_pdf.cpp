/*
 * Turns document bytes into a finished PDF. Each entry point has the bytes split into sheets, or
 * refused with a PdfError, before render starts a canvas. render then draws one page per sheet,
 * followed by the extra pages in the order given. documentToPdf derives its chart page from the
 * report text, while the optionReportToPdf overloads take theirs from the caller.
 */
#include "pdf/document_pdf.h"

#include "common/text/cp437.h"
#include "pdf/chart_drawing.h"
#include "pdf/document_fonts.h"
#include "pdf/document_pages.h"
#include "pdf/fuel_steps_drawing.h"
#include "pdf/pdf_error.h"
#include "pdf/report_chart_reading.h"
#include "pdf/sheet_drawing.h"
#include "planka_version.h"

namespace planka::pdf {
namespace {

DocumentPages readOrRefuse(std::string_view bytes) {
  DocumentReading reading = readDocumentPages(bytes);
  if (!reading.document) throw PdfError("not a document of this system: " + reading.refusal);
  return std::move(*reading.document);
}

PdfMetadata metadataOf(const DocumentPages& document) {
  std::string title(kindName(document.kind));
  // The project is still code page 437 here, unlike the rest of the title, so it is converted
  // before joining.
  if (!document.project.empty()) title += ", " + utf8FromCp437(document.project);
  return {title, std::string("planka ") + PLANKA_VERSION_TEXT};
}

std::string render(const DocumentPages& document, const std::vector<PageBuilder>& pages,
                   Paper paper) {
  // Has to precede drawing, since it sets the fonts pango uses; it throws when one is missing.
  requireDocumentFonts();
  PdfCanvas canvas(paperSize(paper), metadataOf(document));
  for (const Sheet& sheet : document.sheets) {
    drawSheet(canvas.context(), canvas.paper(), sheet);
    canvas.endPage();
  }
  // A builder ends its own page, so there is no endPage here as there is for sheets.
  for (const PageBuilder& page : pages) page(canvas);
  return canvas.finish();
}

}  // namespace

std::string documentToPdf(std::string_view documentBytes, Paper paper) {
  const DocumentPages document = readOrRefuse(documentBytes);
  std::vector<PageBuilder> pages;
  if (document.kind == DocumentKind::OptionReport) {
    // A report that yields no chart still becomes a PDF, of its sheets alone.
    if (std::optional<SizingChart> chart = sizingChartOfReportText(documentBytes)) {
      pages.push_back(chartPage(std::move(*chart)));
    }
  }
  return render(document, pages, paper);
}

std::string optionReportToPdf(std::string_view reportBytes, const std::vector<PageBuilder>& pages,
                              Paper paper) {
  return render(readOrRefuse(reportBytes), pages, paper);
}

std::string optionReportToPdf(std::string_view reportBytes, const SizingChart& chart, Paper paper) {
  return render(readOrRefuse(reportBytes), {chartPage(chart)}, paper);
}

std::string optionReportToPdf(std::string_view reportBytes, const SizingChart& chart,
                              const FuelStepsPage& fuelSteps, Paper paper) {
  // List order is page order: chart first, then fuel steps.
  return render(readOrRefuse(reportBytes), {chartPage(chart), fuelStepsPage(fuelSteps)}, paper);
}

}  // namespace planka::pdf
