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

void ItemsReader::skipPastSeparator() {
  while (pos_ < content_.size() && content_[pos_] != ',' && !isLineEnd(content_[pos_])) ++pos_;
  if (pos_ >= content_.size()) return;
  if (content_[pos_] == ',') {
    ++pos_;
  } else {
    skipLineEnd();
  }
}

std::string ItemsReader::readItem() {
  if (atEnd()) throw Failure(code::InputPastEnd, "read past the end of the file");
  while (pos_ < content_.size() && isBlank(content_[pos_])) ++pos_;
  std::string item;
  if (pos_ < content_.size() && content_[pos_] == '"') {
    std::size_t close = content_.find('"', pos_ + 1);
    if (close == std::string::npos) close = content_.size();
    item = content_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close < content_.size() ? close + 1 : close;
    skipPastSeparator();
    return item;
  }
  std::size_t start = pos_;
  while (pos_ < content_.size() && content_[pos_] != ',' && !isLineEnd(content_[pos_])) ++pos_;
  std::size_t end = pos_;
  while (end > start && isBlank(content_[end - 1])) --end;
  item = content_.substr(start, end - start);
  if (pos_ < content_.size()) {
    if (content_[pos_] == ',') {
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
