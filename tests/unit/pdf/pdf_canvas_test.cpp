// cairo is C, and nothing thrown while it hands over the bytes of the PDF may pass through it:
// a byte sink that fails (memory run out, or any other exception) becomes cairo's own error,
// and finishing the PDF then fails with a reason instead of the program aborting.

#include "pdf/pdf_canvas.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "pdf/document_fonts.h"
#include "pdf/pdf_error.h"
#include "pdf/sheet_drawing.h"

namespace planka::pdf {
namespace {

// The reason finish() gives, "" when it succeeds.
std::string finishFailure(PdfByteSink sink) {
  requireDocumentFonts();
  PdfCanvas canvas(paperSize(Paper::Letter), {"Test", "planka"}, std::move(sink));
  drawSheet(canvas.context(), canvas.paper(), Sheet{"A LINE OF THE DOCUMENT", "", "page 1"});
  canvas.endPage();
  try {
    canvas.finish();
  } catch (const PdfError& error) {
    return error.what();
  }
  return {};
}

TEST(PdfCanvas, AFailingByteSinkIsCairosErrorAndNeverCrossesIt) {
  struct Case {
    const char* name;
    PdfByteSink sink;
    std::string reason;
  };
  std::size_t taken = 0;
  const Case cases[] = {
      {"memory runs out", [](std::string_view) { throw std::bad_alloc(); },
       "the PDF could not be made: out of memory"},
      {"any other exception", [](std::string_view) { throw std::runtime_error("disk gone"); },
       "the PDF could not be made: error while writing to output stream"},
      {"memory runs out after the first bytes",
       [&taken](std::string_view bytes) {
         if (taken > 0) throw std::bad_alloc();
         taken += bytes.size();
       },
       "the PDF could not be made: out of memory"},
      {"a sink that takes everything", [](std::string_view) {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(finishFailure(c.sink), c.reason) << c.name;
  }
  EXPECT_GT(taken, 0u);
}

TEST(PdfCanvas, WithoutASinkTheBytesComeBackFromFinish) {
  requireDocumentFonts();
  PdfCanvas canvas(paperSize(Paper::A4), {"Test", "planka"});
  drawSheet(canvas.context(), canvas.paper(), Sheet{"page 1"});
  canvas.endPage();
  const std::string bytes = canvas.finish();
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_NE(bytes.find("%%EOF"), std::string::npos);
}

}  // namespace
}  // namespace planka::pdf
