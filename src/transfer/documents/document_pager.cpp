/*
 * Builds the printed pages as one growing byte string, where callers of the uncounted writeLine
 * must set or advance the counter themselves before newPage pads by it.
 */
#include "transfer/documents/document_pager.h"

namespace planka::transfer {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kFooterIndent = "                                PAGE ";
}  // namespace

void DocumentPager::writeLine(std::string_view text) {
  bytes_.append(text);
  bytes_.append(kLineEnd);
}

void DocumentPager::writeCountedLine(std::string_view text, int lastLine) {
  writeLine(text);
  addLines(1);
  newPageIfPast(lastLine);
}

void DocumentPager::newPageIfPast(int lastLine) {
  if (lineCounter_ > lastLine) newPage();
}

void DocumentPager::newPage() {
  ++pageNumber_;
  // With the counter at 59 this writes three empty lines, 59 to 61; at 62 it writes none.
  for (int line = lineCounter_; line <= kFooterLine - 1; ++line) writeLine();
  bytes_.append(kFooterIndent);
  writeLine(std::to_string(pageNumber_));
  bytes_.push_back('\f');
  writeLine();
  writeLine();
  writeLine();
  lineCounter_ = kFirstBodyLine;
}

}  // namespace planka::transfer
