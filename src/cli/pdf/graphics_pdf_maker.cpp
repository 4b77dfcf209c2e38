/*
 * Implements the PDF maker by passing each request to the PDF library, with paper names turned
 * into the library's paper sizes on the way. For a report it also rebuilds the report's input from
 * the sized job, so the added pages come from the same option and model data as the report text.
 */
#include "cli/pdf/graphics_pdf_maker.h"

#include "cli/output/option_report_bytes.h"
#include "pdf/document_kind.h"
#include "pdf/document_pages.h"
#include "pdf/document_pdf.h"
#include "pdf/option_report_pages.h"
#include "pdf/paper.h"
#include "pdf/pdf_error.h"

namespace planka::cli {
namespace {

pdf::Paper paperOf(const std::string& name) {
  const std::optional<pdf::Paper> paper = pdf::paperNamed(name);
  // The verbs accept only the names the library knows; anything else is a fault of ours.
  if (!paper) throw pdf::PdfError("no paper size " + name);
  return *paper;
}

class GraphicsPdfMaker final : public PdfMaker {
 public:
  std::string documentPdf(std::string_view document, const std::string& paper) override {
    return pdf::documentToPdf(document, paperOf(paper));
  }

  std::string kindCode(std::string_view document) override {
    // Bytes that cannot be read as a document give no reading.document and get the code of Other
    // instead of an error.
    const pdf::DocumentReading reading = pdf::readDocumentPages(document);
    return std::string(
        pdf::kindCode(reading.document ? reading.document->kind : pdf::DocumentKind::Other));
  }

  std::string reportPdf(const std::string& report, const SizedJob& sized, int option,
                        const sizing::ModelData& models, const std::string& paper) override {
    // A named string rather than a temporary, because the input refers to it until the pages are
    // made.
    const std::string noPhone;  // the added pages show none
    const sizing::OptionReportInput input = optionReportInputOf(sized, option, models, noPhone);
    return pdf::optionReportToPdf(
        report, pdf::optionReportPages({input, sized.job, sized.sizing, option, models}),
        paperOf(paper));
  }
};

}  // namespace

PdfMaker& graphicsPdfMaker() {
  // Built on the first call and kept until the program ends, so an installed pointer to it stays
  // valid.
  static GraphicsPdfMaker maker;
  return maker;
}

}  // namespace planka::cli
