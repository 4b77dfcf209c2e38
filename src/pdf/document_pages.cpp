#include "pdf/document_pages.h"

#include <cstdint>

namespace planka::pdf {
namespace {

constexpr char FormFeed = '\f';

// A page of the document as written: its lines, trailing blanks removed.
using Page = std::vector<std::string>;

bool isForeignControlByte(unsigned char byte) {
  return byte < 32 && byte != '\r' && byte != '\n' && byte != FormFeed;
}

// Finds the first byte that no document of ours holds, if any, and says what it is.
std::string binaryReason(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const bool loneCr = byte == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
    if (isForeignControlByte(byte) || loneCr) {
      return "it is not a text document (control byte " + std::to_string(byte) + " at offset " +
             std::to_string(i) + ")";
    }
  }
  return {};
}

bool holdsText(std::string_view bytes) {
  for (const char c : bytes) {
    if (c != ' ' && c != '\r' && c != '\n' && c != FormFeed) return true;
  }
  return false;
}

std::string withoutTrailingBlanks(std::string_view line) {
  const std::size_t end = line.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : line.substr(0, end + 1));
}

// The lines of one page's bytes. A line end closes a line; bytes after the last line end (the
// footer of a page that ends with a form feed right after its text) make one more line.
Page splitLines(std::string_view text) {
  Page lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool closed = end != std::string_view::npos;
    if (!closed) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (closed && line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(withoutTrailingBlanks(line));
    start = end + 1;
  }
  return lines;
}

std::vector<Page> splitPages(std::string_view bytes) {
  std::vector<Page> pages;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = bytes.find(FormFeed, start);
    if (end == std::string_view::npos) {
      // What follows the last form feed is a page only when something would be printed on it.
      const std::string_view rest = bytes.substr(start);
      if (holdsText(rest)) pages.push_back(splitLines(rest));
      return pages;
    }
    pages.push_back(splitLines(bytes.substr(start, end - start)));
    start = end + 1;
  }
}

// A page longer than a sheet goes on over the next sheets, as on continuous paper.
void addRunningOn(std::vector<Sheet>& sheets, const Page& page) {
  if (page.empty()) {
    sheets.emplace_back();
    return;
  }
  for (std::size_t first = 0; first < page.size(); first += SheetLines) {
    const std::size_t last = std::min(page.size(), first + SheetLines);
    sheets.emplace_back(page.begin() + static_cast<std::ptrdiff_t>(first),
                        page.begin() + static_cast<std::ptrdiff_t>(last));
  }
}

// The pages the bytes make, counted without splitting them.
std::size_t pageCount(std::string_view bytes) {
  std::size_t pages = 0;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find(FormFeed, start)) != std::string_view::npos;
       start = end + 1) {
    ++pages;
  }
  return pages + (holdsText(bytes.substr(start)) ? 1 : 0);
}

std::size_t sheetCount(const std::vector<Page>& pages) {
  std::size_t sheets = 0;
  for (const Page& page : pages) {
    sheets += page.empty() ? 1 : (page.size() + SheetLines - 1) / SheetLines;
  }
  return sheets;
}

std::string tooManyReason(std::size_t count, const char* what) {
  return "it has " + std::to_string(count) + " " + what + "; a document has at most " +
         std::to_string(MostSheets);
}

}  // namespace

DocumentReading readDocumentPages(std::string_view bytes) {
  if (!holdsText(bytes)) return {std::nullopt, "it is empty"};
  if (std::string reason = binaryReason(bytes); !reason.empty()) return {std::nullopt, reason};
  if (const std::size_t pages = pageCount(bytes); pages > MostSheets) {
    return {std::nullopt, tooManyReason(pages, "pages")};
  }

  const std::vector<Page> pages = splitPages(bytes);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    for (std::size_t l = 0; l < pages[p].size(); ++l) {
      if (pages[p][l].size() > SheetColumns) {
        return {std::nullopt, "line " + std::to_string(l + 1) + " of page " +
                                  std::to_string(p + 1) + " is " +
                                  std::to_string(pages[p][l].size()) + " characters wide; a page " +
                                  "holds " + std::to_string(SheetColumns)};
      }
    }
  }

  DocumentPages document;
  document.kind = recogniseKind(pages.front());
  if (const std::size_t sheets = sheetCount(pages);
      sheets > MostSheets && document.kind == DocumentKind::OptionReport) {
    return {std::nullopt, tooManyReason(sheets, "sheets")};
  }
  document.project = projectOf(document.kind, pages.front());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (pages[p].size() > SheetLines) {
      if (document.kind != DocumentKind::OptionReport) {
        return {std::nullopt, "page " + std::to_string(p + 1) + " has " +
                                  std::to_string(pages[p].size()) + " lines; a page holds " +
                                  std::to_string(SheetLines)};
      }
    }
    addRunningOn(document.sheets, pages[p]);
  }
  return {std::move(document), {}};
}

}  // namespace planka::pdf
