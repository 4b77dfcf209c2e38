/*
 * Wraps a cairo PDF surface whose output flows through append() into a sink, by default the
 * canvas's own byte string. Errors while drawing stay in cairo's status until finish() turns them
 * into a PdfError.
 */
#include "pdf/pdf_canvas.h"

#include <cairo-pdf.h>

#include <new>

#include "pdf/pdf_error.h"

namespace planka::pdf {
namespace {

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw PdfError(std::string("the PDF could not be made: ") + cairo_status_to_string(status));
  }
}

}  // namespace

PdfCanvas::PdfCanvas(PaperSize paper, const PdfMetadata& metadata)
    : PdfCanvas(paper, metadata, {}) {}

PdfCanvas::PdfCanvas(PaperSize paper, const PdfMetadata& metadata, PdfByteSink sink)
    : paper_(paper), sink_(std::move(sink)) {
  // This function and the cairo stream both hold `this`, so the canvas must stay at its address.
  if (!sink_) sink_ = [this](std::string_view bytes) { bytes_.append(bytes); };
  surface_ =
      cairo_pdf_surface_create_for_stream(&PdfCanvas::append, this, paper.width, paper.height);
  cr_ = cairo_create(surface_);
  // A context made on a failed surface carries its error, so one test covers both. The destructor
  // does not run when a constructor throws, hence the release by hand.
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
  // Finishing writes out the remaining bytes through append(), so the surface is checked again
  // before the bytes are handed over.
  cairo_surface_finish(surface_);
  check(cairo_surface_status(surface_));
  return std::move(bytes_);
}

// Called by cairo, from C: every exception ends here and becomes cairo's status, which the
// surface keeps and finish() reports.
cairo_status_t PdfCanvas::append(void* closure, const unsigned char* data, unsigned int length) {
  try {
    static_cast<PdfCanvas*>(closure)->sink_(
        std::string_view(reinterpret_cast<const char*>(data), length));
    return CAIRO_STATUS_SUCCESS;
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  } catch (...) {
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

}  // namespace planka::pdf
