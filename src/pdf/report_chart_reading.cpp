#include "pdf/report_chart_reading.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/format/number_format.h"
#include "sizing/documents/option_report_document.h"

namespace planka::pdf {
namespace {

using Lines = std::vector<std::string>;

// The lines of each page (split at form feeds, then at line ends), trailing blanks removed.
std::vector<Lines> pagesOf(std::string_view bytes) {
  std::vector<Lines> pages(1);
  std::string line;
  auto closeLine = [&] {
    line.erase(line.find_last_not_of(' ') + 1);
    pages.back().push_back(std::move(line));
    line.clear();
  };
  for (const char c : bytes) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      closeLine();
    } else if (c == '\f') {
      if (!line.empty()) closeLine();
      pages.emplace_back();
    } else {
      line += c;
    }
  }
  if (!line.empty()) closeLine();
  return pages;
}

// A figure printed through a numeric field: blanks around digits, a sign and a point only. A
// field of asterisks (too wide for it) or anything else reads as nothing.
std::optional<float> figureIn(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t last = text.find_last_not_of(' ');
  const std::string_view figure = text.substr(first, last - first + 1);
  bool digit = false;
  for (const char c : figure) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c != '.' && c != '-' && c != ',') {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  std::string plain;
  for (const char c : figure) {
    if (c != ',') plain += c;
  }
  const double value = readAsNumber(plain);
  // A run of digits longer than any field of ours may be no single-precision figure at all.
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(value);
}

// The columns of page 1's figures, found in the masks the report prints its totals through: the
// starting kVA in the first field of #, the running kW in the second, the label after them.
constexpr std::string_view TotalMask = sizing::kOptionReportStepTotalMask;
constexpr std::size_t KvaColumn = TotalMask.find('#');
constexpr std::size_t FigureWidth = TotalMask.find_first_not_of("#.", KvaColumn) - KvaColumn;
constexpr std::size_t KwColumn = TotalMask.find('#', KvaColumn + FigureWidth);
constexpr std::size_t LabelColumn = TotalMask.find_last_of(' ', TotalMask.find("STEP TOTAL")) + 1;
static_assert(sizing::kOptionReportLightingMask.substr(0, LabelColumn) ==
                  TotalMask.substr(0, LabelColumn) &&
              sizing::kOptionReportLoadTotalMask.substr(0, LabelColumn) ==
                  TotalMask.substr(0, LabelColumn),
              "the LIGHTING, STEP TOTAL and LOAD TOTAL lines share their columns");

// The label a total line prints after its figures.
constexpr std::string_view labelOf(std::string_view mask) { return mask.substr(LabelColumn); }

struct TotalLine {
  float kva = 0;
  float kw = 0;
};

// A LIGHTING, STEP TOTAL or LOAD TOTAL line: blanks up to the figures, the two figures, the
// label. A load line never starts with that many blanks (its quantity is printed in columns 5 to
// 8), so a description that reads "STEP TOTAL" is never taken for one.
std::optional<TotalLine> totalLine(const std::string& line, std::string_view mask) {
  const std::string_view label = labelOf(mask);
  if (line.size() != LabelColumn + label.size() ||
      line.compare(LabelColumn, label.size(), label) != 0 ||
      line.find_first_not_of(' ') < KvaColumn) {
    return std::nullopt;
  }
  const std::optional<float> kva = figureIn(std::string_view(line).substr(KvaColumn, FigureWidth));
  const std::optional<float> kw = figureIn(std::string_view(line).substr(KwColumn, FigureWidth));
  if (!kva || !kw) return std::nullopt;
  return TotalLine{*kva, *kw};
}

const std::string* lineStarting(const Lines& lines, std::string_view start) {
  for (const std::string& line : lines) {
    if (line.starts_with(start)) return &line;
  }
  return nullptr;
}

// The figure that ends a page 2 line ("...   96.0", "...   24 %"), after the label `start`.
std::optional<float> endingFigure(const Lines& lines, std::string_view start,
                                  std::string_view unit = "") {
  const std::string* line = lineStarting(lines, start);
  if (!line || !line->ends_with(unit)) return std::nullopt;
  const std::string_view text =
      std::string_view(*line).substr(start.size(), line->size() - unit.size() - start.size());
  const std::size_t end = text.find_last_not_of(' ');
  if (end == std::string_view::npos) return std::nullopt;
  const std::size_t blank = text.find_last_of(' ', end);
  return figureIn(text.substr(blank == std::string_view::npos ? 0 : blank + 1));
}

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

constexpr std::string_view ProjectMask = sizing::kOptionReportProjectMask;
constexpr std::string_view ProjectLabel = ProjectMask.substr(0, ProjectMask.find('\\'));
constexpr std::size_t ProjectWidth =
    ProjectMask.find('\\', ProjectLabel.size() + 1) + 1 - ProjectLabel.size();
constexpr std::string_view OptionLabel = sizing::kOptionReportOptionLabel;
constexpr std::string_view StepLabel =
    sizing::kOptionReportStepMask.substr(0, sizing::kOptionReportStepMask.find('#'));

// Lines 1 to 7 of a page of the report: its titles, the PROJECT and the OPTION lines.
bool hasReportHeading(const Lines& lines) {
  return lines.size() >= 7 && lines[0] == trimmed(std::string(sizing::kOptionReportTitle)) &&
         lines[2] == trimmed(std::string(sizing::kOptionReportSubtitle)) &&
         lines[5].starts_with(ProjectLabel) && lines[6].starts_with(OptionLabel);
}

// Page 1: the steps, the lighting load and the load totals.
bool readLoadsPage(const Lines& lines, SizingChart& chart) {
  std::vector<int> stepNumbers;
  std::vector<TotalLine> stepTotals;
  std::optional<TotalLine> lighting, loadTotal;
  for (std::size_t i = 7; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.starts_with(StepLabel)) {
      const std::optional<float> step = figureIn(std::string_view(line).substr(StepLabel.size()));
      if (!step) return false;
      stepNumbers.push_back(static_cast<int>(*step));
    } else if (auto total = totalLine(line, sizing::kOptionReportStepTotalMask)) {
      stepTotals.push_back(*total);
    } else if (auto light = totalLine(line, sizing::kOptionReportLightingMask); light && !lighting) {
      lighting = light;
    } else if (auto whole = totalLine(line, sizing::kOptionReportLoadTotalMask)) {
      loadTotal = whole;
    }
  }
  if (stepNumbers.empty() || stepNumbers.size() != stepTotals.size() || !lighting || !loadTotal)
    return false;
  // A step's demand: its own starting kVA and the running kW of every group before it.
  float earlierRunningKw = 0;
  std::size_t worst = 0;
  for (std::size_t k = 0; k < stepTotals.size(); ++k) {
    const float demand = stepTotals[k].kva + earlierRunningKw;
    chart.steps.push_back({stepNumbers[k], demand, demand, false});
    if (demand > chart.steps[worst].demandKva) worst = k;
    earlierRunningKw += stepTotals[k].kw;
  }
  chart.steps[worst].worst = true;
  chart.lightingKw = lighting->kw;
  chart.runningKw = loadTotal->kw;
  chart.allAtOnceKva = loadTotal->kva;
  return true;
}

// Page 2: the set, the dip, the ratings and how the loads must start.
bool readOptionPage(const Lines& lines, SizingChart& chart) {
  constexpr std::string_view SetLabel = "     TARVEK GENERATOR SET ............................. ";
  constexpr std::string_view CapabilityLabel = "     MAXIMUM STARTING KVA AT ";
  constexpr std::size_t DipWidth = 15;
  const std::string* set = lineStarting(lines, SetLabel);
  const std::string* capability = lineStarting(lines, CapabilityLabel);
  const auto rated = endingFigure(lines, "     GENERATOR'S KW STANDBY RATING ");
  const auto derated = endingFigure(lines, "     GENERATOR'S DERATED RUNNING KW'S ");
  const auto percent = endingFigure(lines, "     PERCENT OF AVAILABLE KW'S USED ", " %");
  const auto capabilityKva = endingFigure(lines, CapabilityLabel);
  if (!set || !capability || !rated || !derated || !percent || !capabilityKva ||
      capability->size() < CapabilityLabel.size() + DipWidth) {
    return false;
  }
  chart.setModel = trimmed(set->substr(SetLabel.size(), 8));
  chart.dipText = trimmed(capability->substr(CapabilityLabel.size(), DipWidth));
  chart.ratedKw = *rated;
  chart.deratedKw = *derated;
  chart.percentUsed = *percent;
  chart.capabilityKva = *capabilityKva;
  chart.allAtOnce = lineStarting(lines, "     WITH ALL LOADS STARTING") != nullptr;
  if (chart.allAtOnce) {
    const auto dip = endingFigure(lines, "     ACTUAL VOLTAGE DIP IS", " %");
    if (!dip) return false;
    chart.actualDipPercent = *dip;
  } else {
    chart.allAtOnceKva = 0;
  }
  return true;
}

}  // namespace

std::optional<SizingChart> sizingChartOfReportText(std::string_view bytes) {
  const std::vector<Lines> pages = pagesOf(bytes);
  if (pages.size() < 2 || !hasReportHeading(pages[0]) || !hasReportHeading(pages[1])) {
    return std::nullopt;
  }
  SizingChart chart;
  chart.project = trimmed(pages[0][5].substr(ProjectLabel.size(), ProjectWidth));
  const std::optional<float> option =
      figureIn(std::string_view(pages[0][6]).substr(OptionLabel.size()));
  if (!option || *option < 1) return std::nullopt;
  chart.option = static_cast<int>(*option);
  // The lighting and load totals are read first: page 2 decides whether the all-at-once demand
  // is shown.
  if (!readLoadsPage(pages[0], chart) || !readOptionPage(pages[1], chart)) return std::nullopt;
  return chart;
}

}  // namespace planka::pdf
