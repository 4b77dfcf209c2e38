#pragma once
// Builds a paged plain-text document: lines ended by carriage return and line feed, each page
// closed by its footer line and a form feed with no line end after it.

#include <initializer_list>
#include <string>
#include <string_view>

namespace planka::genspec {

class PageWriter {
 public:
  explicit PageWriter(int pageCount) : pageCount_(pageCount) {}

  void line(std::string_view text);
  void lines(std::initializer_list<std::string_view> texts);
  void emptyLines(int count);
  // Ends the page: 57 blanks and "page n of N", then the form feed.
  void footer();

  const std::string& bytes() const { return bytes_; }

 private:
  int pageCount_;
  int pageNumber_ = 1;
  std::string bytes_;
};

}  // namespace planka::genspec
