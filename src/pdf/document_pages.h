#pragma once
// A document of this system read back from its bytes, as the pages a PDF shows: the kind of
// document (recognised from its text, so that a print job needs no other label), the project it
// is for, and its lines page by page. Pure: no graphics, no files, so the rules of what counts
// as a document are tested on their own.
//
// Our documents are code page 437 text with CR LF line ends, and a page ends at a form feed.
// Every page fits a sheet of 80 columns and 66 lines (11 inches at 6 lines per inch, the form
// the documents were laid out for): transfer switch pages have 62 lines, specification pages up
// to 64. The one exception is the option report, whose load list runs on over the paper's page
// boundary; such a page continues on the next sheet, as it does on the printer.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/document_kind.h"

namespace planka::pdf {

inline constexpr int SheetColumns = 80;
inline constexpr int SheetLines = 66;
// The most sheets a document of ours may fill. Our longest document has a few dozen pages; the
// limit keeps a file of form feeds (4 MB of them would be four million pages) from being drawn
// into a PDF of gigabytes, and is checked before anything is drawn.
inline constexpr std::size_t MostSheets = 1000;

// One sheet: its lines in code page 437, without line ends and trailing blanks.
using Sheet = std::vector<std::string>;

struct DocumentPages {
  DocumentKind kind = DocumentKind::Other;
  std::string project;  // code page 437; empty where the document names none
  std::vector<Sheet> sheets;
};

struct DocumentReading {
  std::optional<DocumentPages> document;
  std::string refusal;  // why the bytes are not a document of ours, when document is empty
};

// Splits the bytes into sheets, or says why they are not a document of ours: nothing printable
// in them (empty), bytes no text of ours holds (binary: control bytes other than CR, LF and form
// feed, or a CR that does not end a line), a line wider than 80 columns (trailing blanks do not
// count) or a page longer than 66 lines. A lone LF is taken as a line end too. Text after the
// last form feed makes a sheet only when it holds more than blanks and line ends, as the
// transfer switch document ends with empty lines after its last form feed. A document of more
// than MostSheets pages (or sheets, an option report's running on counted) is refused with its
// count; the pages are counted before they are split.
DocumentReading readDocumentPages(std::string_view bytes);

}  // namespace planka::pdf
