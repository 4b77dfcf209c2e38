#pragma once
// Reads the items of a sequential text file held in memory: items are separated by commas or line
// ends, leading blanks are skipped, a quoted item may hold commas. Reading past the end is a
// Failure{code::InputPastEnd}.

#include <cstddef>
#include <string>
#include <string_view>

namespace planka {

class ItemsReader {
 public:
  explicit ItemsReader(std::string content) : content_(std::move(content)) {}

  // The next item as text (without its quotes).
  std::string readItem();
  // The next item read as a number.
  double readNumber();
  // The rest of the current line, without its line end.
  std::string readLine();
  // True when only blanks and line ends remain... or nothing at all.
  bool atEnd() const;

 private:
  std::string content_;
  std::size_t pos_ = 0;
};

}  // namespace planka
