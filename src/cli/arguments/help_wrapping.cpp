#include "cli/arguments/help_wrapping.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

namespace planka::cli {
namespace {

constexpr std::size_t DefaultWidth = 80;
constexpr std::size_t MaxLabelLength = 6;
constexpr std::size_t NearComma = 16;

// Where the continuation of a line starts: the description column for an option's line (its
// name, blanks up to the column, then the text), two further in for another indented line (an
// example command goes on visibly as one), else the line's own indentation.
std::size_t continuationIndent(std::string_view line) {
  const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
  const std::size_t column = HelpDescriptionColumn;
  if (indent == 0) return 0;
  if (line.size() > column && line.substr(column - 2, 2) == "  " && line[column] != ' ') {
    return std::max(indent, column);
  }
  // A short label and two blanks ("  10  Pushbutton ..."): under the text after the label.
  const std::size_t labelEnd = line.find(' ', indent);
  if (labelEnd != std::string_view::npos && labelEnd - indent <= MaxLabelLength &&
      line.substr(labelEnd, 2) == "  ") {
    const std::size_t text = line.find_first_not_of(' ', labelEnd);
    if (text != std::string_view::npos) return text;
  }
  return indent + 2;
}

void appendWrapped(std::string& out, std::string_view line, std::size_t width) {
  const std::size_t indent = continuationIndent(line);
  std::size_t start = 0;  // the first character of the part still to place
  bool first = true;
  while (true) {
    const std::size_t lead = first ? 0 : indent;
    std::string_view rest = line.substr(start);
    if (lead + rest.size() <= width) {
      out.append(lead, ' ');
      out.append(rest);
      return;
    }
    // The last blank that leaves the line within the width, past the line's own indentation.
    const std::size_t room = width - std::min(width, lead);
    const std::size_t textStart = first ? std::min(rest.find_first_not_of(' '), rest.size()) : 0;
    std::size_t cut = rest.rfind(' ', room);
    // In a list, the break goes after a comma when one is near, keeping each item whole.
    if (const std::size_t comma = rest.rfind(", ", room > 0 ? room - 1 : 0);
        cut != std::string_view::npos && comma != std::string_view::npos && comma > textStart &&
        cut - (comma + 1) <= NearComma) {
      cut = comma + 1;
    }
    if (cut == std::string_view::npos || cut <= textStart) {
      // One word wider than the room: it stays whole, broken after it.
      cut = rest.find(' ', std::max(room, textStart));
      if (cut == std::string_view::npos) {
        out.append(lead, ' ');
        out.append(rest);
        return;
      }
    }
    std::size_t end = cut;
    while (end > textStart && rest[end - 1] == ' ') --end;
    out.append(lead, ' ');
    out.append(rest.substr(0, end));
    out += '\n';
    std::size_t next = cut;
    while (next < rest.size() && rest[next] == ' ') ++next;
    if (next == rest.size()) return;
    start += next;
    first = false;
  }
}

}  // namespace

std::string wrapHelp(std::string_view help, std::size_t width) {
  std::string out;
  out.reserve(help.size() + help.size() / 16);
  std::size_t start = 0;
  while (start < help.size()) {
    const std::size_t end = std::min(help.find('\n', start), help.size());
    appendWrapped(out, help.substr(start, end - start), width);
    if (end < help.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

std::size_t helpWidth() {
  struct winsize size {};
  if (!::isatty(STDOUT_FILENO)) return DefaultWidth;
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return DefaultWidth;
  return std::max<std::size_t>(size.ws_col, NarrowestHelp);
}

}  // namespace planka::cli
