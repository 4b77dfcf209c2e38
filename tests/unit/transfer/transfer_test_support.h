#pragma once
// Switch records and document pages for the transfer switch tests.

#include <string>
#include <vector>

#include "transfer/documents/part_number.h"
#include "transfer/documents/transfer_switch_state.h"

namespace planka::transfer::testing {

inline SwitchRecord committedSwitch(int quantity, SwitchOptions options) {
  return SwitchRecord{wholeNumberText(quantity), composePartNumber(options), options};
}

// The lines of a document split at CR LF; a line end other than CR LF is kept inside a line,
// where the checks on line contents find it.
inline std::vector<std::string> documentLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      if (start < bytes.size()) lines.push_back(bytes.substr(start));
      return lines;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
}

// Pages of 62 lines each: a page ends with its footer line. Whatever follows the last footer
// is returned in `tail`.
struct Pages {
  std::vector<std::vector<std::string>> pages;
  std::vector<std::string> tail;
};

inline bool isFooter(const std::string& line) {
  return line.rfind("                                PAGE ", 0) == 0;
}

inline Pages splitPages(const std::string& bytes) {
  Pages result;
  std::vector<std::string> page;
  for (const std::string& line : documentLines(bytes)) {
    page.push_back(line);
    if (isFooter(line)) {
      result.pages.push_back(page);
      page.clear();
    }
  }
  result.tail = page;
  return result;
}

}  // namespace planka::transfer::testing
