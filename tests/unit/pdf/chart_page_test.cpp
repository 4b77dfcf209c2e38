// The chart page of the option report: its values are the report's own (the load arithmetic's
// step demands and worst step, the option's figures), its text names the axes, the set and the
// steps, and it is really drawn: rendered, the chart areas are not blank.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "files/temp_directory.h"
#include "pdf/chart_scale.h"
#include "pdf/document_pdf.h"
#include "pdf/sizing_chart.h"
#include "pdf_test_support.h"
#include "sizing/documents/option_report_document.h"
#include "sizing/engine/load_figures.h"

namespace planka::pdf {
namespace {

using testing::commandOutput;

// A job sized by the load arithmetic itself: lighting 10 kW; step 1 a 20 kVA / 5 kW load, step 2
// a 32 kVA / 8 kW load (both entered in kW), so the steps demand 30 and 47 kVA.
class ChartPage : public ::testing::Test {
 protected:
  ChartPage() {
    job.project = "HARBOR VIEW CLINIC";
    job.jobDate = "12-22-2026";
    job.jobTime = "10:30:00";
    job.voltsPhase = 5;
    job.voltageDip = 4;  // 25 %
    job.fuel = 1;
    job.lightingKw = 10;
    loads.lines[1] = {2, 4, 8, "@", "CHILLED WATER PUMP", 0, 0};
    loads.lines[2] = {1, 4, 5, "@", "SUPPLY FAN", 0, 0};
    loads.loadCount = 2;
    for (int r = 1; r < sizing::RunningKwRows; ++r) {
      table.set(r, 1, 5.0f * static_cast<float>(r));
      table.set(r, 2, 4.0f * static_cast<float>(r));
    }
    totals = sizing::computeLoadFigures(loads, job.lightingKw, table);
    model = {"F100", "100XKA", "277/480"};
  }

  sizing::OptionReportInput input() const { return {job, loads, totals, option, 3, model, phone}; }

  sizing::SizingConfiguration job;
  sizing::MotorLoadList loads;
  sizing::RunningKwTable table;
  sizing::LoadTotals totals;
  // Rated 100 kW, derated 96, 24 % used, 125 kVA, 150 kVA at the dip; mode set per test.
  sizing::SizingOption option{9, 100, 0.8f, 96, 24, 125, 150, 1, 0, 0};
  sizing::ModelTextRow model;
  std::string phone = "(800) 555-0187";
  planka::testing::TempDirectory dir;
};

TEST_F(ChartPage, TakesEveryFigureFromTheReportsValues) {
  option.startMode = 2;
  option.actualDipPercent = 10.3f;
  const SizingChart chart = sizingChartOf(input());
  EXPECT_EQ(chart.project, "HARBOR VIEW CLINIC");
  EXPECT_EQ(chart.setModel, "100XKA");
  EXPECT_EQ(chart.dipText, "25% VOLTAGE DIP");
  EXPECT_EQ(chart.option, 3);
  ASSERT_EQ(chart.steps.size(), 2u);
  EXPECT_EQ(chart.steps[0].step, 1);
  EXPECT_EQ(chart.steps[0].demandKva, 30.0f);
  EXPECT_FALSE(chart.steps[0].worst);
  EXPECT_EQ(chart.steps[1].step, 2);
  EXPECT_EQ(chart.steps[1].demandKva, 47.0f);
  EXPECT_TRUE(chart.steps[1].worst);
  EXPECT_EQ(chart.steps[1].demandKva, totals.worstStepKva);
  EXPECT_EQ(chart.capabilityKva, option.maxStartingKva);
  EXPECT_TRUE(chart.allAtOnce);
  EXPECT_EQ(chart.allAtOnceKva, totals.totalStartingKva);
  EXPECT_EQ(chart.allAtOnceKva, 62.0f);
  EXPECT_EQ(chart.actualDipPercent, 10.3f);
  EXPECT_EQ(chart.runningKw, totals.totalRunningKw);
  EXPECT_EQ(chart.lightingKw, 10.0f);
  EXPECT_EQ(chart.ratedKw, 100.0f);
  EXPECT_EQ(chart.deratedKw, 96.0f);
  EXPECT_EQ(chart.percentUsed, 24.0f);
}

TEST_F(ChartPage, AnOptionThatNeedsTheStepsHasNoAllAtOnceBar) {
  const SizingChart chart = sizingChartOf(input());
  EXPECT_FALSE(chart.allAtOnce);
  EXPECT_EQ(chart.allAtOnceKva, 0.0f);
}

TEST_F(ChartPage, OnlyTheFirstOfEqualWorstStepsIsMarked) {
  loads.lines[1] = {2, 1, 20, "@", "", 0, 0};  // step 2: 20 + 10 running of the lighting = 30
  loads.lines[2] = {1, 4, 5, "@", "", 0, 0};   // step 1: 20 + 10 lighting = 30, but 5 kW more...
  loads.lines[2] = {1, 2, 5, "@", "", 0, 0};   // step 1: 10 + 10 = 20; step 2: 20 + 15 = 35
  loads.lines[3] = {3, 1, 15, "@", "", 0, 0};  // step 3: 15 + 35 = 50... the worst
  loads.loadCount = 3;
  totals = sizing::computeLoadFigures(loads, job.lightingKw, table);
  const SizingChart chart = sizingChartOf(input());
  int marked = 0;
  for (const ChartStep& step : chart.steps) marked += step.worst ? 1 : 0;
  EXPECT_EQ(marked, 1);
  EXPECT_TRUE(chart.steps.back().worst);
}

TEST(ChartScale, RoundTicksAboveTheLargestValue) {
  struct Case {
    double largest, top, tick;
  };
  for (const Case& c : {Case{47, 60, 10}, Case{150, 200, 50}, Case{96, 120, 20}, Case{1, 1.2, 0.2},
                        Case{0, 1, 0.2}, Case{-5, 1, 0.2}, Case{1234.5, 1400, 200}}) {
    const AxisScale scale = axisScaleFor(c.largest);
    EXPECT_DOUBLE_EQ(scale.top, c.top) << c.largest;
    EXPECT_DOUBLE_EQ(scale.tick, c.tick) << c.largest;
  }
  EXPECT_EQ(tickLabel(150, 50), "150");
  EXPECT_EQ(tickLabel(0.4, 0.2), "0.4");
}

TEST_F(ChartPage, IsTheThirdPageAfterTheReportsTwoAndNamesAxesSetAndSteps) {
  option.startMode = 2;
  option.actualDipPercent = 10.3f;
  const std::string report = sizing::buildOptionReport(input());
  dir.put("job.pdf", optionReportToPdf(report, sizingChartOf(input()), Paper::Letter));
  dir.put("report.pdf", documentToPdf(report, Paper::Letter));
  const std::string file = dir / "job.pdf";
  EXPECT_NE(commandOutput("pdfinfo " + file).find("Pages:           3\n"), std::string::npos);
  // The text pages are those of the report alone.
  for (int page = 1; page <= 2; ++page) {
    const std::string range = " -f " + std::to_string(page) + " -l " + std::to_string(page) + " ";
    EXPECT_EQ(commandOutput("pdftotext -q -layout" + range + file + " -"),
              commandOutput("pdftotext -q -layout" + range + (dir / "report.pdf") + " -"));
  }
  const std::string chart = commandOutput("pdftotext -q -layout -f 3 -l 3 " + file + " -");
  for (const char* text :
       {"Sizing chart of option 3: HARBOR VIEW CLINIC", "100XKA", "25% VOLTAGE DIP", "Starting kVA",
        "Step", "Running kW", "ALL", "Worst step", "All loads at once", "Derated kW: 96.0",
        "Rated kW: 100.0", "Starting capability at 25% VOLTAGE DIP: 150.0 kVA",
        "24 % of the derated kW used", "47.0", "30.0", "62.0"}) {
    EXPECT_NE(chart.find(text), std::string::npos) << text << " in\n" << chart;
  }
  // The step numbers under the bars: a line holding 1, 2 and ALL and nothing else.
  EXPECT_TRUE(chart.find("ALL") != std::string::npos);
  bool stepLine = false;
  std::size_t start = 0;
  for (std::size_t end; (end = chart.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = chart.substr(start, end - start);
    std::string words;
    for (char c : line) {
      if (c != ' ')
        words += c;
      else if (!words.empty() && words.back() != ' ')
        words += ' ';
    }
    if (words.ends_with(' ')) words.pop_back();
    stepLine = stepLine || words == "1 2 ALL";
  }
  EXPECT_TRUE(stepLine) << chart;
}

// Dark pixels in a band of a grey rendering (P5, 8 bits), rows from `top` to `bottom` as fractions
// of the page height.
int darkPixels(const std::string& pgm, double top, double bottom) {
  int width = 0, height = 0, maxValue = 0, offset = 0;
  if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &maxValue, &offset) != 3)
    return -1;
  const std::size_t pixels = static_cast<std::size_t>(offset) + 1;
  if (pgm.size() < pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return -1;
  }
  int dark = 0;
  for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y) {
    for (int x = 0; x < width; ++x) {
      const auto value = static_cast<unsigned char>(
          pgm[pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
              static_cast<std::size_t>(x)]);
      dark += value < 160 ? 1 : 0;
    }
  }
  return dark;
}

TEST_F(ChartPage, RendersWithBothChartAreasDrawn) {
  dir.put("job.pdf",
          optionReportToPdf(sizing::buildOptionReport(input()), sizingChartOf(input()), Paper::A4));
  commandOutput("pdftoppm -q -gray -r 40 -f 3 -l 3 " + (dir / "job.pdf") + " " + (dir / "chart"));
  std::ifstream in(dir / "chart-3.pgm", std::ios::binary);
  const std::string pgm((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(pgm.empty()) << "pdftoppm wrote no chart-3.pgm";
  // The bar chart lies in the upper part below the titles, the running kW chart in the lower.
  EXPECT_GT(darkPixels(pgm, 0.30, 0.60), 500);
  EXPECT_GT(darkPixels(pgm, 0.72, 0.88), 300);
  // And the text pages rendered the same way are not what the chart page shows.
  EXPECT_LT(darkPixels(pgm, 0.96, 1.0), 10);
}

}  // namespace
}  // namespace planka::pdf
