#pragma once
// Shared by the PDF tests: the golden documents of the other tests as fixtures, their pages
// split the plain way (at form feeds and CR LF), to compare with what the PDF shows, and the
// poppler tools run on a PDF written, to read back what a reader of it sees.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace planka::pdf::testing {

// A golden document, by its path under tests/unit ("genspec/golden/diesel_day_tank.GSP").
inline std::string goldenDocument(const std::string& path) {
  std::ifstream in(std::string(PLANKA_SOURCE_DIR) + "/tests/unit/" + path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The lines of each page without trailing blanks; the text after the last form feed counts as a
// page only when it holds more than blanks and line ends.
inline std::vector<std::vector<std::string>> plainPages(const std::string& document) {
  std::vector<std::vector<std::string>> pages;
  std::size_t start = 0;
  while (start < document.size()) {
    std::size_t end = document.find('\f', start);
    const bool last = end == std::string::npos;
    const std::string page = document.substr(start, last ? std::string::npos : end - start);
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < page.size()) {
      std::size_t to = page.find("\r\n", from);
      std::string line = page.substr(from, to == std::string::npos ? std::string::npos : to - from);
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
      if (to == std::string::npos) break;
      from = to + 2;
    }
    bool blank = true;
    for (const std::string& line : lines) blank = blank && line.empty();
    if (!(last && blank)) pages.push_back(lines);
    if (last) break;
    start = end + 1;
  }
  return pages;
}

// What a shell command (a poppler tool run on a PDF) prints, its errors included.
inline std::string commandOutput(const std::string& command) {
  std::string text;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return text;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    text.append(buffer, got);
  }
  ::pclose(pipe);
  return text;
}

}  // namespace planka::pdf::testing
