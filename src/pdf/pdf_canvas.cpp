#include "pdf/pdf_canvas.h"

#include <cairo-pdf.h>

#include "pdf/pdf_error.h"

namespace planka::pdf {
namespace {

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw PdfError(std::string("the PDF could not be made: ") + cairo_status_to_string(status));
  }
}

}  // namespace

PdfCanvas::PdfCanvas(PaperSize paper, const PdfMetadata& metadata) : paper_(paper) {
  surface_ =
      cairo_pdf_surface_create_for_stream(&PdfCanvas::append, &bytes_, paper.width, paper.height);
  cr_ = cairo_create(surface_);
  const cairo_status_t status = cairo_status(cr_);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    check(status);
  }
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, metadata.title.c_str());
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, metadata.creator.c_str());
}

PdfCanvas::~PdfCanvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void PdfCanvas::endPage() { cairo_show_page(cr_); }

std::string PdfCanvas::finish() {
  check(cairo_status(cr_));
  cairo_surface_finish(surface_);
  check(cairo_surface_status(surface_));
  return std::move(bytes_);
}

cairo_status_t PdfCanvas::append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace planka::pdf
