#include "common/platform/items_reader.h"

#include "common/format/number_format.h"
#include "common/platform/failure.h"

namespace planka {
namespace {

constexpr char EndOfFileMark = 26;  // Ctrl-Z, which old PC text files end with

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

ItemsReader::ItemsReader(std::string content) : content_(std::move(content)) {
  // Nothing after an end-of-file mark is part of the file.
  std::size_t mark = content_.find(EndOfFileMark);
  if (mark != std::string::npos) content_.resize(mark);
}

bool ItemsReader::atEnd() const {
  for (std::size_t i = pos_; i < content_.size(); ++i) {
    if (!isBlank(content_[i]) && !isLineEnd(content_[i])) return false;
  }
  return true;
}

int ItemsReader::lineNumber() const {
  for (; countedTo_ < pos_; ++countedTo_) {
    const char c = content_[countedTo_];
    // CR LF is one line end, as are a CR or an LF alone.
    const bool secondHalf = c == '\n' && countedTo_ > 0 && content_[countedTo_ - 1] == '\r';
    if (isLineEnd(c) && !secondHalf) ++lineEndsCounted_;
  }
  return lineEndsCounted_ + 1;
}

void ItemsReader::skipLineEnd() {
  if (pos_ < content_.size() && content_[pos_] == '\r') ++pos_;
  if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
}

std::string ItemsReader::readItem() { return std::string(nextItem()); }

std::string_view ItemsReader::nextItem() {
  const std::string_view content(content_);
  std::size_t pos = pos_;
  while (pos < content.size() && isBlank(content[pos])) ++pos;
  // Only a line end here can start the blanks and line ends that end the file.
  if (pos == content.size() || (isLineEnd(content[pos]) && atEnd())) {
    throw Failure(code::InputPastEnd, "read past the end of the file");
  }
  std::string_view item;
  if (content[pos] == '"') {
    // Items are short: a plain scan is quicker than a library search.
    const std::size_t start = ++pos;
    while (pos < content.size() && content[pos] != '"') ++pos;
    item = std::string_view(content.data() + start, pos - start);
    if (pos < content.size()) ++pos;  // the closing quote
  } else {
    const std::size_t start = pos;
    while (pos < content.size() && content[pos] != ',' && !isLineEnd(content[pos])) ++pos;
    std::size_t end = pos;
    while (end > start && isBlank(content[end - 1])) --end;
    item = std::string_view(content.data() + start, end - start);
  }
  // On past the separator: the next comma or line end (after a quoted item, whatever stands
  // before it is dropped).
  while (pos < content.size() && content[pos] != ',' && !isLineEnd(content[pos])) ++pos;
  pos_ = pos;
  if (pos_ < content.size()) {
    if (content[pos_] == ',') {
      ++pos_;
    } else {
      skipLineEnd();
    }
  }
  return item;
}

double ItemsReader::readNumber() { return readAsNumber(readItem()); }

std::string ItemsReader::readLine() {
  if (pos_ >= content_.size()) throw Failure(code::InputPastEnd, "read past the end of the file");
  std::size_t start = pos_;
  while (pos_ < content_.size() && !isLineEnd(content_[pos_])) ++pos_;
  std::string line = content_.substr(start, pos_ - start);
  skipLineEnd();
  return line;
}

}  // namespace planka
