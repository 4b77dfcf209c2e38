#pragma once
// A PDF being drawn with cairo, kept in memory: pages are drawn on the cairo context and the
// finished file comes back as bytes, so nothing reaches the disk until the whole PDF exists.

#include <cairo.h>

#include <string>

#include "pdf/paper.h"

namespace planka::pdf {

struct PdfMetadata {
  std::string title;  // UTF-8
  std::string creator;
};

class PdfCanvas {
 public:
  PdfCanvas(PaperSize paper, const PdfMetadata& metadata);
  ~PdfCanvas();
  PdfCanvas(const PdfCanvas&) = delete;
  PdfCanvas& operator=(const PdfCanvas&) = delete;

  cairo_t* context() const { return cr_; }
  PaperSize paper() const { return paper_; }

  // Ends the page drawn so far and starts a new one.
  void endPage();
  // Completes the file; PdfError when cairo failed at any point.
  std::string finish();

 private:
  static cairo_status_t append(void* closure, const unsigned char* data, unsigned int length);

  PaperSize paper_;
  std::string bytes_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace planka::pdf
