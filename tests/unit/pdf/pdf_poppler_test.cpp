// The PDFs as a reader sees them, through poppler's tools (poppler-utils): the page count, paper
// size, title and creator (pdfinfo), the embedded font (pdffonts), the text of every page
// (pdftotext), and the chart page rendered (pdftoppm). The expected text is the document's own
// page, its code page 437 bytes converted with the terminal's table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "common/text/cp437.h"
#include "files/temp_directory.h"
#include "pdf/document_pdf.h"
#include "pdf/sheet_drawing.h"
#include "pdf/sizing_chart.h"
#include "pdf_test_support.h"
#include "sizing/documents/option_report_document.h"
#include "sizing/engine/load_figures.h"

namespace planka::pdf {
namespace {

using testing::commandOutput;
using testing::goldenDocument;
using testing::plainPages;

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // Text after the last line feed still counts as a line, but a line feed at the end adds no empty
  // one. "a\n\nb\n" gives "a", "" and "b".
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Cuts blanks alone, not tabs or form feeds. For a line of blanks the search gives npos, which + 1
// wraps to 0, so the whole line is erased.
std::string rtrim(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// Indents stay and blank lines go, so a comparison of such lists says nothing about vertical gaps;
// placedText covers those.
std::vector<std::string> nonEmpty(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    if (!rtrim(line).empty()) kept.push_back(rtrim(line));
  }
  return kept;
}

// Empty lines at the end are dropped because placedText ends at the last row holding a word and
// could not give them back.
std::vector<std::string> utf8Lines(const std::vector<std::string>& cp437Lines) {
  std::vector<std::string> lines;
  for (const std::string& line : cp437Lines) lines.push_back(utf8FromCp437(line));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string unescapeXml(std::string text) {
  // The ampersand comes last: "&amp;lt;" stands for the text "&lt;" and must stay so. Replaced
  // first, it would turn into "<" in a later round.
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},    {"&gt;", ">"},
                                                          {"&quot;", "\""}, {"&apos;", "'"},
                                                          {"&#39;", "'"},   {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;) {
      text.replace(at, std::string(entity).size(), character);
    }
  }
  return text;
}

// UTF-8 characters of a word, one string each, so that they can be put into columns.
std::vector<std::string> charactersOf(const std::string& utf8) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The first byte tells the length: the degree sign (C2 B0) takes 2 bytes, a box corner (E2 95
    // 94) takes 3. This holds as long as the text is valid UTF-8 and the loop starts on a first
    // byte.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.push_back(utf8.substr(i, length));
    i += length;
  }
  return characters;
}

// Reads a page back in two ways, as laid out by pdftotext and as rebuilt from word positions, and
// holds both against the document.
class PopplerTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running. Missing tools thus show as failed
  // tests, not as skipped ones.
  void SetUp() override {
    if (commandOutput("pdfinfo -v").find("pdfinfo version") == std::string::npos) {
      FAIL() << "poppler-utils is needed for these tests (scripts/test.sh installs it)";
    }
  }

  std::string writePdf(const std::string& bytes, const std::string& name = "out.pdf") {
    dir.put(name, bytes);
    return dir / name;
  }

  std::string info(const std::string& file) { return commandOutput("pdfinfo " + file); }

  int pageCount(const std::string& file) {
    std::smatch m;
    // The match refers into this string, so it needs a name and must live as long as the match is
    // read.
    const std::string text = info(file);
    // -1 can equal no expected count, so output without a page line fails the comparison.
    return std::regex_search(text, m, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(m[1]) : -1;
  }

  // pdftotext -layout of one page. The fixed pitch and the crop at the grid's left edge make
  // its columns the document's columns.
  std::vector<std::string> layoutText(const std::string& file, int page, Paper paper) {
    const PaperSize size = paperSize(paper);
    const SheetOrigin origin = sheetOrigin(size);
    char command[512];
    std::snprintf(command, sizeof command,
                  "pdftotext -q -layout -fixed %.4f -x %d -y 0 -W %d -H %d -f %d -l %d %s -",
                  DocumentColumnWidth, static_cast<int>(std::lround(origin.left)),
                  static_cast<int>(size.width), static_cast<int>(size.height), page, page,
                  file.c_str());
    std::vector<std::string> lines = splitLines(commandOutput(command));
    // pdftotext closes a page with a form feed, which splitLines returns as a line of its own.
    if (!lines.empty() && lines.back() == "\f") lines.pop_back();
    return lines;
  }

  // The page rebuilt from the place of every word (pdftotext -bbox): each character at the line
  // and column its position on the paper gives, so that blank lines and indents count too.
  std::vector<std::string> placedText(const std::string& file, int page, Paper paper) {
    const SheetOrigin origin = sheetOrigin(paperSize(paper));
    const std::string html = commandOutput("pdftotext -q -bbox -f " + std::to_string(page) + " -l " +
                                           std::to_string(page) + " " + file + " -");
    std::vector<std::vector<std::string>> grid;
    // The groups are the left edge, the top edge and the word. The raw string needs its own
    // delimiter, since the pattern contains a bracket followed by a quote, which would end a plain
    // one.
    const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>(.*?)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it) {
      // Reverses the drawing: the distance from the grid's origin divided by the size of a cell
      // gives the column, and below it the line, both from 0.
      const double column = (std::stod((*it)[1]) - origin.left) / DocumentColumnWidth;
      const double line = (std::stod((*it)[2]) - origin.top) / DocumentLinePitch;
      // A word more than a tenth of a cell off the grid fails here; rounding alone would hide the
      // shift.
      EXPECT_NEAR(column, std::round(column), 0.1) << (*it)[3];
      EXPECT_NEAR(line, std::round(line), 0.1) << (*it)[3];
      const auto row = static_cast<std::size_t>(std::lround(line));
      auto col = static_cast<std::size_t>(std::lround(column));
      // Rows skipped by this resize remain without cells and become the empty lines of the result,
      // which is how blank lines are compared.
      if (grid.size() <= row) grid.resize(row + 1);
      for (const std::string& character : charactersOf(unescapeXml((*it)[3]))) {
        // Fills the gap in front of a word with blanks: a word at column 5 of an empty row first
        // gets cells 0 to 5, then overwrites cell 5.
        if (grid[row].size() <= col) grid[row].resize(col + 1, " ");
        grid[row][col++] = character;
      }
    }
    std::vector<std::string> lines;
    for (const auto& cells : grid) {
      std::string line;
      for (const std::string& cell : cells) line += cell;
      lines.push_back(rtrim(line));
    }
    return lines;
  }

  // The PDF's first pages show the pages of the document, line for line; `addedPages` of our own
  // drawing follow them (the chart page of an option report).
  void expectPagesShowDocument(const std::string& document, const std::string& file, Paper paper,
                               int addedPages = 0) {
    const auto pages = plainPages(document);
    // Compared before the pages are read, so that a wrong count is reported once and not as a row
    // of differing pages. It leaves this helper, not the test that called it.
    ASSERT_EQ(pageCount(file), static_cast<int>(pages.size()) + addedPages);
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const int page = static_cast<int>(p + 1);
      // Blank lines are left out of the first comparison and kept in the second, which therefore
      // also proves the line on which each text stands.
      EXPECT_EQ(nonEmpty(layoutText(file, page, paper)), nonEmpty(utf8Lines(pages[p])))
          << "pdftotext -layout, page " << page;
      EXPECT_EQ(placedText(file, page, paper), utf8Lines(pages[p])) << "word places, page " << page;
    }
  }

  planka::testing::TempDirectory dir;
};

struct PaperCase {
  const char* document;
  Paper paper;
  int pages;
  const char* title;
};

class EveryKindOnEveryPaper : public PopplerTest,
                              public ::testing::WithParamInterface<PaperCase> {};

TEST_P(EveryKindOnEveryPaper, HasItsPagesPaperSizeTitleAndEmbeddedFont) {
  const PaperCase& c = GetParam();
  const std::string file = writePdf(documentToPdf(goldenDocument(c.document), c.paper));
  const std::string text = info(file);
  EXPECT_EQ(pageCount(file), c.pages);
  // Paper sizes in points of 1/72 inch: 210 mm / 25.4 x 72 = 595.276 for A4, 8.5 x 72 = 612 for
  // Letter.
  EXPECT_NE(text.find(c.paper == Paper::A4 ? "Page size:       595.276 x 841.89 pts (A4)"
                                           : "Page size:       612 x 792 pts (letter)"),
            std::string::npos)
      << text;
  // The line feed makes the title end here, so a project name added to a kind that has none would
  // fail.
  EXPECT_NE(text.find(std::string("Title:           ") + c.title + "\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Creator:         planka "), std::string::npos) << text;

  const std::string fonts = commandOutput("pdffonts " + file);
  // The plus sign follows the tag of a subset font, and the two "yes" are the columns for embedded
  // and subset.
  EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(\+DejaVuSansMono +TrueType +\S+ +yes yes)")))
      << fonts;
}

// The option report has two pages of its own and the chart, hence 3; the other kinds get no page
// added.
INSTANTIATE_TEST_SUITE_P(
    Documents, EveryKindOnEveryPaper,
    ::testing::Values(PaperCase{"transfer/golden/two_switches.TSP", Paper::Letter, 4,
                                "Transfer switch specification"},
                      PaperCase{"transfer/golden/two_switches.TSP", Paper::A4, 4,
                                "Transfer switch specification"},
                      PaperCase{"sizing_documents/golden/two_steps.OPT", Paper::Letter, 3,
                                "Generator set option report, HARBOR VIEW CLINIC"},
                      PaperCase{"sizing_documents/golden/two_steps.OPT", Paper::A4, 3,
                                "Generator set option report, HARBOR VIEW CLINIC"},
                      PaperCase{"genspec/golden/diesel_day_tank.GSP", Paper::Letter, 6,
                                "Generator set specification"},
                      PaperCase{"genspec/golden/diesel_day_tank.GSP", Paper::A4, 6,
                                "Generator set specification"}));

struct TextCase {
  const char* document;
  Paper paper;
  int addedPages = 0;  // the chart page of an option report
};

class EveryPageText : public PopplerTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(EveryPageText, IsTheDocumentsPage) {
  const std::string document = goldenDocument(GetParam().document);
  expectPagesShowDocument(document, writePdf(documentToPdf(document, GetParam().paper)),
                          GetParam().paper, GetParam().addedPages);
}

// Cases without a third value expect no added page, so the page count also shows that a chart
// follows option reports alone.
INSTANTIATE_TEST_SUITE_P(
    Documents, EveryPageText,
    ::testing::Values(TextCase{"transfer/golden/fourteen_switches.TSP", Paper::Letter},
                      TextCase{"sizing_documents/golden/two_steps.OPT", Paper::Letter, 1},
                      TextCase{"sizing_documents/golden/no_loads.OPT", Paper::A4, 1},
                      TextCase{"genspec/golden/air_cooled_gasoline.GSP", Paper::A4},
                      TextCase{"genspec/golden/remote_radiator_gas.GSP", Paper::Letter}));

// A page with box drawing, the degree, phase and scratch-name signs the programs use, and every
// other character of code page 437 above ASCII, at the first and last column and line.
std::string specialCharacterDocument() {
  // 5 signs, 74 blanks and the X fill 80 columns, which puts the X in the last one.
  std::string page = "\xC9\xCD\xCD\xCD\xBB" + std::string(74, ' ') + "X\r\n";
  page +=
      "\xBA 3\xED \xBA  95\xF8"
      "F  \xF2\xF2\xF2  \xB0\xB1\xB2\xDB \xDA\xC4\xBF\xC0\xD9\r\n";
  page += "\xC8\xCD\xCD\xCD\xBC\r\n";
  // Four lines of up to 32 characters, bytes 128 to 254. The blank after each makes it a word with
  // its own position, and 64 columns still fit the page. Byte 255, the no-break space, is left
  // out.
  for (int first = 128; first < 255; first += 32) {
    std::string line;
    for (int byte = first; byte < std::min(first + 32, 255); ++byte) {
      line += static_cast<char>(byte);
      line += ' ';
    }
    page += line + "\r\n";
  }
  while (std::count(page.begin(), page.end(), '\n') < 65) page += "\r\n";
  page += std::string(79, ' ') + "\xDB\r\n\f";
  return page;
}

TEST_F(PopplerTest, BoxDrawingAndSpecialCharactersComeBackAsTheTerminalShowsThem) {
  const std::string document = specialCharacterDocument();
  const std::string file = writePdf(documentToPdf(document, Paper::Letter));
  expectPagesShowDocument(document, file, Paper::Letter);
  const std::string text = commandOutput("pdftotext -q -layout " + file + " -");
  // These literals do not pass through utf8FromCp437, from which the expected lines above are
  // made, so a wrong entry for one of these signs would show here.
  EXPECT_NE(text.find("╔═══╗"), std::string::npos) << text;
  EXPECT_NE(text.find("3φ"), std::string::npos) << text;
  EXPECT_NE(text.find("95°F"), std::string::npos) << text;
  EXPECT_NE(text.find("≥≥≥"), std::string::npos) << text;
}

}  // namespace
}  // namespace planka::pdf
