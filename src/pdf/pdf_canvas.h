#pragma once
// A PDF being drawn with cairo, kept in memory: pages are drawn on the cairo context and the
// finished file comes back as bytes, so nothing reaches the disk until the whole PDF exists.
//
// cairo is C: no C++ exception may pass through it. The bytes cairo hands over are taken in
// through a callback that catches everything (out of memory above all) and gives cairo its own
// error status instead; the failure then comes out of finish() as a PdfError.

#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>

#include "pdf/paper.h"

namespace planka::pdf {

struct PdfMetadata {
  std::string title;  // UTF-8
  std::string creator;
};

// Takes the next bytes of the file; may throw (std::bad_alloc when memory runs out).
using PdfByteSink = std::function<void(std::string_view)>;

class PdfCanvas {
 public:
  PdfCanvas(PaperSize paper, const PdfMetadata& metadata);
  // The bytes go to `sink` as cairo makes them (tests); finish() then returns nothing.
  PdfCanvas(PaperSize paper, const PdfMetadata& metadata, PdfByteSink sink);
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
  PdfByteSink sink_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace planka::pdf
