/*
 * Turns a sizing into a table of ready-made texts, then sets that table on as many pages as it
 * takes. startingMethodsTableOf does the wording and number formatting without any graphics;
 * drawStartingMethodsPages only measures and places the result. While drawing, a running y passes
 * from the heading through the rows to the closing lines, and whatever would cross the bottom
 * margin is measured first and moved to a new page under a repeated heading. Columns fixes the
 * order and widths that the heads, the row measuring and the cell drawing share.
 */
#include "pdf/starting_methods_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/format/number_format.h"
#include "common/text/cp437.h"
#include "pdf/label_drawing.h"
#include "pdf/line_drawing.h"
#include "sizing/engine/starting_method.h"

namespace planka::pdf {
namespace {

constexpr double Margin = 54;
constexpr double TextSize = 8;

// kVA and kW with two decimals, rounded as the report rounds them, so the two agree.
std::string kva(float value) {
  const std::string text = formatMask("##########.##", value);
  // The mask pads the number to 13 characters; the padding is cut so the figure can stand inside a
  // sentence as well as in a cell.
  return text.substr(text.find_first_not_of(' '));
}

// The first character of numberText's result is dropped unseen, so the digits have to begin at the
// second.
std::string number(double value) { return numberText(static_cast<float>(value)).substr(1); }

std::string rectifierText(sizing::Rectifier rectifier) {
  switch (rectifier) {
    case sizing::Rectifier::SixPulse:
      return "6-pulse";
    case sizing::Rectifier::SixPulseFiltered:
      return "6-pulse filtered";
    case sizing::Rectifier::TwelvePulse:
      return "12-pulse";
  }
  return "";
}

std::string tapText(const sizing::LineFigures& line) {
  // A line without a tap adds nothing, so the method's name stands alone; a tap of 65 adds ", 65 %
  // tap".
  return line.tapPercent ? ", " + std::to_string(*line.tapPercent) + " % tap" : "";
}

std::string limitText(const sizing::LineFigures& line) {
  return line.currentLimit ? ", limit " + number(*line.currentLimit) + " x FLC" : "";
}

// The rectifier, when the sizing factor follows from it (not given directly).
std::string rectifierOf(const sizing::LoadExtension& extension) {
  if (extension.sizingFactor) return "";
  // With neither a factor nor a rectifier given, the page names the 6-pulse one.
  return ", " + rectifierText(extension.rectifier.value_or(sizing::Rectifier::SixPulse)) +
         " rectifier";
}

bool givenInKw(const sizing::LineFigures& line) {
  // A UPS counts as given in kW whatever its code letter says.
  return line.line.extension.kind == sizing::LoadKind::Ups || line.line.load.codeLetter == "@";
}

}  // namespace

// The order of the tests matters: a UPS is named first even when its code is "@", and a load in kW
// is named before its method is looked at, so the switch is reached by motor lines alone.
std::string methodText(const sizing::LineFigures& line) {
  const sizing::LoadExtension& extension = line.line.extension;
  if (extension.kind == sizing::LoadKind::Ups) return "UPS" + rectifierOf(extension);
  if (line.line.load.codeLetter == "@") return "Load given in kW";
  switch (line.method) {
    case sizing::StartingMethod::AcrossTheLine:
      return "Across the line";
    case sizing::StartingMethod::Autotransformer:
      return "Autotransformer" + tapText(line);
    case sizing::StartingMethod::Reactor:
      return "Reactor" + tapText(line);
    case sizing::StartingMethod::WyeDelta:
      return "Wye-delta";
    case sizing::StartingMethod::PartWinding:
      return "Part winding";
    case sizing::StartingMethod::SoftStarter:
      return "Soft starter" + limitText(line);
    case sizing::StartingMethod::Vfd:
      return "VFD" + limitText(line) + rectifierOf(extension);
  }
  return "";
}

StartingMethodsTable startingMethodsTableOf(const sizing::OptionReportInput& report,
                                            const sizing::ExtendedSizing& sizing) {
  StartingMethodsTable table;
  table.project = report.configuration.project;
  // For a project of blanks only, the search returns npos, and adding 1 wraps it to 0, so the
  // whole text is erased and the subtitle leaves the project out.
  table.project.erase(table.project.find_last_not_of(' ') + 1);
  table.option = report.viewedOption;
  table.setModel = report.model.setModel;
  const sizing::ExtendedLoadFigures& figures = sizing.figures;
  for (const sizing::LineFigures& line : figures.lines) {
    const sizing::MotorLoad& load = line.line.load;
    StartingMethodRow row;
    row.step = number(load.step);
    row.quantity = number(load.quantity);
    row.size = number(load.horsepower) + (givenInKw(line) ? " kW" : " hp");
    row.code = line.line.extension.kind == sizing::LoadKind::Ups ? "@" : load.codeLetter;
    row.description = load.description;
    row.method = methodText(line);
    row.lockedRotorKva = kva(line.lockedRotorKva);
    row.startingKva = kva(line.startingKva);
    // A linear load leaves this text empty; cellsOf turns that into a dash on the page.
    if (line.sizingFactor) row.sizingFactor = number(*line.sizingFactor);
    table.rows.push_back(std::move(row));
  }
  const float lightingKw = report.configuration.lightingKw;
  // One lighting figure serves as both kVA and kW: 12.5 prints as 12.50 in both places.
  table.totals.push_back("Lighting: " + kva(lightingKw) + " kVA starting, " + kva(lightingKw) +
                         " kW running (on from step 1)");
  table.totals.push_back("All loads with the lighting: locked-rotor " +
                         kva(figures.lockedRotorStartingKva) + " kVA, starting " +
                         kva(figures.totals.totalStartingKva) + " kVA (the report's LOAD TOTAL)");
  table.totals.push_back("Worst step demand: locked-rotor " + kva(figures.lockedRotorWorstStepKva) +
                         " kVA, with the starting methods " + kva(figures.totals.worstStepKva) +
                         " kVA");
  table.totals.push_back("Running kW " + kva(figures.totals.totalRunningKw) +
                         "; alternator kW required " + kva(figures.alternatorKwRequired));
  return table;
}

namespace {

constexpr double LineHeight = 10.5;  // of one line of a row's text
constexpr double RowGap = 2.5;

struct Column {
  const char* head;  // " " parts the lines of a head too wide for one
  double width;
  Align align;
  bool wraps;  // a long text wraps within the column
};

// The columns across 522 points, centred: letter and A4 alike (A4 is 595 points wide).
constexpr Column Columns[] = {
    {"Step", 22, Align::Right, false},
    {"Qty", 20, Align::Right, false},
    {"Size", 40, Align::Right, false},
    {"Code", 24, Align::Centre, false},
    {"Motor use", 152, Align::Left, true},
    {"Starting method", 120, Align::Left, true},
    {"Locked-rotor kVA", 52, Align::Right, false},
    {"Starting kVA", 52, Align::Right, false},
    {"Sizing factor", 40, Align::Right, false},
};
// The sum of the nine widths above. It sets the left edge, the rules and the wrap of the note, so
// it must change along with them.
constexpr double TableWidth = 522;

LabelStyle textStyle(Align align, bool bold = false) {
  LabelStyle style;
  style.size = TextSize;
  style.align = align;
  style.bold = bold;
  return style;
}


// Where a cell's text is placed for its alignment; a left-aligned text keeps 4 points clear.
double anchor(const Column& column, double x) {
  // The x returned is the left edge, middle or right edge of the text, as the alignment asks. A
  // Code column starting at 127 and 24 wide is centred on 139.
  return column.align == Align::Left     ? x + 4
         : column.align == Align::Centre ? x + column.width / 2
                                         : x + column.width - 2;
}

LabelStyle cellStyle(const Column& column, bool bold = false) {
  LabelStyle style = textStyle(column.align, bold);
  // The 6 points are the 4 kept clear on the left and 2 on the right, so the 152-point column
  // wraps at 146.
  if (column.wraps) style.wrapWidth = column.width - 6;
  return style;
}

std::vector<std::string> cellsOf(const StartingMethodRow& row) {
  // The order must be that of Columns, since cells and columns are read with the same index. The
  // description stays in code page 437 in the table and becomes UTF-8 only here, for drawing.
  return {row.step,
          row.quantity,
          row.size,
          row.code,
          utf8FromCp437(row.description),
          row.method,
          row.lockedRotorKva,
          row.startingKva,
          row.sizingFactor.empty() ? "-" : row.sizingFactor};
}

double rowHeight(cairo_t* cr, const std::vector<std::string>& cells) {
  double height = LineHeight;
  // Only the wrapping columns can make a row taller. A row whose texts fit on one line takes at
  // least 10.5 + 2.5 = 13 points.
  for (std::size_t c = 0; c < std::size(Columns); ++c) {
    if (Columns[c].wraps && !cells[c].empty()) {
      height = std::max(height, measureLabel(cr, cells[c], cellStyle(Columns[c])).height);
    }
  }
  return height + RowGap;
}

// The titles and column heads of a page; returns where its first row goes.
double drawHeading(cairo_t* cr, PaperSize paper, const StartingMethodsTable& table, bool first,
                   double left) {
  LabelStyle heading = textStyle(Align::Centre, true);
  heading.size = 14;
  drawLabel(cr, first ? "Loads and starting methods" : "Loads and starting methods (continued)",
            paper.width / 2, Margin, heading);
  std::string subtitle = "Option " + std::to_string(table.option);
  if (!table.project.empty()) subtitle += ": " + utf8FromCp437(table.project);
  subtitle += ", TARVEK generator set " + utf8FromCp437(table.setModel);
  LabelStyle sub = textStyle(Align::Centre);
  sub.size = 10;
  drawLabel(cr, subtitle, paper.width / 2, Margin + 21, sub);

  const double headTop = Margin + 46;
  double x = left;
  for (const Column& column : Columns) {
    const LabelStyle style = textStyle(column.align, true);
    const std::string head = column.head;
    const std::size_t space = head.rfind(' ');
    // Splits at the last space, so "Locked-rotor kVA" puts "kVA" on the second line. A head that
    // fits goes on that lower line too, which keeps all heads resting just above the rule.
    if (space != std::string::npos && measureLabel(cr, head, style).width > column.width - 4) {
      drawLabel(cr, head.substr(0, space), anchor(column, x), headTop, style);
      drawLabel(cr, head.substr(space + 1), anchor(column, x), headTop + LineHeight, style);
    } else {
      drawLabel(cr, head, anchor(column, x), headTop + LineHeight, style);
    }
    x += column.width;
  }
  const double ruleY = headTop + 2 * LineHeight + 3;
  drawLine(cr, left, ruleY, left + TableWidth, ruleY, 0.8);
  // With the top margin at 54 the heads start at 100, the rule lies at 124 and the first row at
  // 127.
  return ruleY + 3;
}

// The totals and the note on what the columns mean; their height when `draw` is false.
double drawClosing(cairo_t* cr, const StartingMethodsTable& table, double left, double y,
                   bool draw) {
  const double top = y;
  if (draw) drawLine(cr, left, y, left + TableWidth, y, 0.8);
  y += 5;
  for (const std::string& line : table.totals) {
    if (draw) drawLabel(cr, line, left + 4, y, textStyle(Align::Left));
    y += LineHeight + 1;
  }
  LabelStyle note = textStyle(Align::Left);
  note.size = 8;
  note.wrapWidth = TableWidth - 8;
  note.grey = 0.2;
  y += 6;
  const std::string text =
      "Locked-rotor kVA: the size x the code letter's kVA per hp x the quantity, every motor "
      "started across the line. Starting kVA: what the sizing used in its place, by the starting "
      "method: autotransformer the tap squared, reactor the tap, wye-delta 0.33 and part winding "
      "0.60 of the locked-rotor kVA; soft starter the current limit x the full-load kVA (running "
      "kW / 0.85), at most the locked-rotor kVA; VFD the current limit x the running kW / 0.95. "
      "Sizing factor: of a non-linear load (UPS, VFD), by its rectifier (6-pulse 2, filtered or "
      "12-pulse 1.4) or as given; the alternator must carry its running kW times the factor.";
  // The note's height depends on how it wraps, so it is taken from the label itself rather than
  // from a count of lines.
  y += draw ? drawLabel(cr, text, left + 4, y, note).height : measureLabel(cr, text, note).height;
  return y - top;
}

}  // namespace

void drawStartingMethodsPages(PdfCanvas& canvas, const StartingMethodsTable& table) {
  // This context is used across each endPage below, so the canvas must keep the same one for all
  // its pages.
  cairo_t* cr = canvas.context();
  const PaperSize paper = canvas.paper();
  const double left = (paper.width - TableWidth) / 2;
  const double bottom = paper.height - Margin;

  double y = drawHeading(cr, paper, table, true, left);
  for (const StartingMethodRow& row : table.rows) {
    const std::vector<std::string> cells = cellsOf(row);
    const double height = rowHeight(cr, cells);
    // The test comes before any cell is drawn, so a row is not split between pages. On letter the
    // bottom is 792 - 54 = 738, which leaves room for 47 rows of 13 points from 127; the next one
    // starts a new page.
    if (y + height > bottom) {
      canvas.endPage();
      y = drawHeading(cr, paper, table, false, left);
    }
    double x = left;
    for (std::size_t c = 0; c < std::size(Columns); ++c) {
      drawLabel(cr, cells[c], anchor(Columns[c], x), y, cellStyle(Columns[c]));
      x += Columns[c].width;
    }
    y += height;
  }
  // The totals below the last row when they fit there, else on a page of their own.
  if (y + drawClosing(cr, table, left, y, false) > bottom) {
    canvas.endPage();
    y = drawHeading(cr, paper, table, false, left);
  }
  drawClosing(cr, table, left, y + 2, true);
  // Ends the last page as well, so the caller need not. A table without rows still gives one page,
  // with the heading and the totals.
  canvas.endPage();
}

}  // namespace planka::pdf
