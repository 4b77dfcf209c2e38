/*
 * Collects the document in one string, with CR LF after each line on every platform. Nothing here
 * counts lines, so the page functions alone decide how far down a footer falls.
 */
#include "genspec/pages/page_writer.h"

namespace planka::genspec {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
constexpr int kFooterIndent = 57;
}  // namespace

void PageWriter::line(std::string_view text) {
  bytes_ += text;
  bytes_ += kLineEnd;
}

void PageWriter::lines(std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts) line(text);
}

// A count of zero or less writes nothing.
void PageWriter::emptyLines(int count) {
  for (int i = 0; i < count; ++i) line("");
}

void PageWriter::footer() {
  bytes_.append(kFooterIndent, ' ');
  bytes_ += "page " + std::to_string(pageNumber_) + " of " + std::to_string(pageCount_);
  // The form feed takes the place of a line end and starts the next sheet.
  bytes_ += '\f';
  ++pageNumber_;
}

}  // namespace planka::genspec
