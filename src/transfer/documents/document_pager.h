#pragma once
// Page mechanics of a printed document: 62-line pages whose body runs from line 4 to line 58,
// the footer "PAGE n" on line 62, a form feed after it and two empty lines so that the next
// page's lines 1 to 3 are empty. Lines end with CR LF. The line counter is kept by the writer
// (it holds the number of the next line of the current page); the pager only uses it to fill
// the page when a new one starts.

#include <string>
#include <string_view>

namespace planka::transfer {

class DocumentPager {
 public:
  static constexpr int kFooterLine = 62;
  static constexpr int kFirstBodyLine = 4;
  static constexpr int kLastBodyLine = 58;

  // The text and a line end; the line counter is not touched.
  void writeLine(std::string_view text = {});
  // A line, then the counter moves on by one and a new page starts when it passes `lastLine`.
  void writeCountedLine(std::string_view text, int lastLine = kLastBodyLine);
  void addLines(int count) { lineCounter_ += count; }
  void newPageIfPast(int lastLine);
  void setLineCounter(int line) { lineCounter_ = line; }
  int lineCounter() const { return lineCounter_; }
  int pageNumber() const { return pageNumber_; }

  // Ends the current page: empty lines up to line 61, the footer, the form feed, and the empty
  // head of the next page. The line counter becomes 4.
  void newPage();

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  int pageNumber_ = 0;
  int lineCounter_ = 1;
};

}  // namespace planka::transfer
