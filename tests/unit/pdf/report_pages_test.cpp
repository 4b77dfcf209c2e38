// The pages of our own drawing in the option report's PDF and the figures they are drawn from:
// the method of each load line in words, the table of loads and starting methods from a job's
// sizing, the chart's step demands with their locked-rotor demands, the chart rebuilt from a
// report's text (as a print job brings it) agreeing with the sizing's own, a report of more
// lines than the screens hold keeping its two pages, and the PDF itself read back by poppler.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "files/temp_directory.h"
#include "pdf/document_pdf.h"
#include "pdf/option_report_pages.h"
#include "pdf/report_chart_reading.h"
#include "pdf/sizing_chart.h"
#include "pdf/starting_methods_page.h"
#include "pdf_test_support.h"
#include "sizing/documents/option_report_document.h"
#include "sizing/engine/extended_sizing.h"
#include "sizing/load_extension_test_support.h"

namespace planka::pdf {
namespace {

using testing::commandOutput;

using planka::testing::nonLinear;
using planka::testing::started;
using sizing::LoadExtension;
using sizing::LoadKind;
using sizing::Rectifier;
using sizing::StartingMethod;

struct Line {
  float step, quantity, horsepower;
  const char* code;
  const char* description;
  LoadExtension extension = {};
};

// A job sized by the engine itself. Running kW table: one row per 10 hp at 0.8 kW per hp; one
// model, 277/480 V three phase diesel, 200 kW, no derating at the site, 300 kVA at 35 % dip.
class ReportPages : public ::testing::Test {
 protected:
  ReportPages() {
    for (int r = 1; r < sizing::RunningKwRows; ++r) {
      models.runningKw.set(r, 1, 10.0f * static_cast<float>(r));
      models.runningKw.set(r, 2, 8.0f * static_cast<float>(r));
    }
    models.text.mutableRow(1) = {"F1", "200XKA", "277/480"};
    models.table.set(1, 1, 200);
    models.table.set(1, 5, 3);
    models.table.set(1, 7, 1000);
    models.table.set(1, 9, 77);
    models.table.set(1, 10, 300);
    job.configuration.project = "NORTH WING";
    job.configuration.jobDate = "12-24-2026";
    job.configuration.jobTime = "09:15:00";
    job.configuration.voltsPhase = 5;
    job.configuration.voltageDip = 6;  // 35 %
    job.configuration.fuel = 1;
    job.configuration.lightingKw = 5;
  }

  void setLines(std::initializer_list<Line> lines) {
    job.loads.clear();
    for (const Line& l : lines) {
      sizing::JobLoad load;
      load.load = {l.step, l.quantity, l.horsepower, l.code, l.description, 0, 0};
      load.extension = l.extension;
      job.loads.push_back(load);
    }
  }

  // Sizes the job; the report input refers into this fixture.
  sizing::OptionReportInput size() {
    sized = sizing::sizeExtendedJob(job, models);
    EXPECT_GE(sized.options.optionCount, 1);
    std::vector<sizing::MotorLoad> lines;
    for (const sizing::LineFigures& f : sized.figures.lines) lines.push_back(f.line.load);
    return {job.configuration,
            sizing::ReportLoads(std::move(lines)),
            sized.totals,
            sized.options.options[1],
            1,
            models.text.row(static_cast<int>(sized.options.options[1].modelRow)),
            phone};
  }

  sizing::ModelData models;
  sizing::Job job;
  sizing::ExtendedSizing sized;
  std::string phone = "(800) 555-0187";
  planka::testing::TempDirectory dir;
};

TEST_F(ReportPages, EachLinesMethodInWordsWithItsTapLimitOrRectifier) {
  struct Case {
    LoadExtension extension;
    const char* code;
    const char* text;
  };
  const Case cases[] = {
      {{}, "G", "Across the line"},
      {started(StartingMethod::Autotransformer, 65), "G", "Autotransformer, 65 % tap"},
      {started(StartingMethod::Reactor, 50), "G", "Reactor, 50 % tap"},
      {started(StartingMethod::WyeDelta), "G", "Wye-delta"},
      {started(StartingMethod::PartWinding), "G", "Part winding"},
      {started(StartingMethod::SoftStarter), "G", "Soft starter, limit 3 x FLC"},
      {started(StartingMethod::SoftStarter, {}, 2.5), "G", "Soft starter, limit 2.5 x FLC"},
      {nonLinear(LoadKind::Motor, {}), "G", "VFD, limit 1.25 x FLC, 6-pulse rectifier"},
      {nonLinear(LoadKind::Motor, Rectifier::TwelvePulse), "G",
       "VFD, limit 1.25 x FLC, 12-pulse rectifier"},
      {nonLinear(LoadKind::Ups, Rectifier::SixPulseFiltered), "@",
       "UPS, 6-pulse filtered rectifier"},
      {nonLinear(LoadKind::Ups, {}, 1.6), "@", "UPS"},
      {{}, "@", "Load given in kW"},
  };
  for (const Case& c : cases) {
    setLines({{1, 1, 20, c.code, "X", c.extension}});
    size();
    ASSERT_EQ(sized.figures.lines.size(), 1u);
    EXPECT_EQ(methodText(sized.figures.lines[0]), c.text);
  }
}

TEST_F(ReportPages, TheTableHoldsEachLinesLockedRotorAndStartingKvaAndFactor) {
  // Step 1: 10 hp G across the line (59.5 kVA) and 20 hp G wye-delta (119 kVA locked-rotor,
  // 39.27 starting); step 2: 10 hp G at a 50 % autotransformer tap (14.875), a 30 kW UPS with a
  // 12-pulse rectifier (factor 1.4).
  setLines({{2, 1, 10, "G", "CHILLER", started(StartingMethod::Autotransformer, 50)},
            {1, 1, 10, "G", "FAN", {}},
            {1, 1, 20, "G", "PUMP", started(StartingMethod::WyeDelta)},
            {2, 1, 30, "@", "DATA ROOM UPS", nonLinear(LoadKind::Ups, Rectifier::TwelvePulse)}});
  const sizing::OptionReportInput input = size();
  const StartingMethodsTable table = startingMethodsTableOf(input, sized);
  EXPECT_EQ(table.project, "NORTH WING");
  EXPECT_EQ(table.setModel, "200XKA");
  struct Row {
    const char *step, *size, *code, *description, *method, *lockedRotor, *starting, *factor;
  };
  const Row expected[] = {
      {"1", "10 hp", "G", "FAN", "Across the line", "59.50", "59.50", ""},
      {"1", "20 hp", "G", "PUMP", "Wye-delta", "119.00", "39.27", ""},
      {"2", "10 hp", "G", "CHILLER", "Autotransformer, 50 % tap", "59.50", "14.88", ""},
      {"2", "30 kW", "@", "DATA ROOM UPS", "UPS, 12-pulse rectifier", "30.00", "30.00", "1.4"},
  };
  ASSERT_EQ(table.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const StartingMethodRow& row = table.rows[i];
    const Row& e = expected[i];
    EXPECT_EQ(row.step, e.step) << i;
    EXPECT_EQ(row.quantity, "1") << i;
    EXPECT_EQ(row.size, e.size) << i;
    EXPECT_EQ(row.code, e.code) << i;
    EXPECT_EQ(row.description, e.description) << i;
    EXPECT_EQ(row.method, e.method) << i;
    EXPECT_EQ(row.lockedRotorKva, e.lockedRotor) << i;
    EXPECT_EQ(row.startingKva, e.starting) << i;
    EXPECT_EQ(row.sizingFactor, e.factor) << i;
  }
  // Lighting 5 kW; locked-rotor 5 + 59.5 + 119 + 59.5 + 30 = 273, starting 5 + 59.5 + 39.27 +
  // 14.875 + 30 = 148.645 (148.65 as the report rounds it); alternator 5 + 8 + 16 + 8 + 1.4 x 30 =
  // 79 against 67 running.
  ASSERT_EQ(table.totals.size(), 4u);
  EXPECT_EQ(table.totals[1],
            "All loads with the lighting: locked-rotor 273.00 kVA, starting 148.65 kVA (the "
            "report's LOAD TOTAL)");
  EXPECT_EQ(table.totals[3], "Running kW 67.00; alternator kW required 79.00");
}

TEST_F(ReportPages, TheChartsStepsCarryTheirLockedRotorDemandsBesideTheSearchedOnes) {
  setLines(
      {{1, 1, 20, "G", "PUMP", started(StartingMethod::WyeDelta)}, {2, 1, 10, "G", "FAN", {}}});
  const sizing::OptionReportInput input = size();
  const SizingChart chart = sizingChartOf(input, sized.figures);
  ASSERT_EQ(chart.steps.size(), 2u);
  // Step 1: 5 + 39.27 against 5 + 119; step 2: 59.5 + the 21 kW running before it, both ways.
  EXPECT_FLOAT_EQ(chart.steps[0].demandKva, 44.27f);
  EXPECT_FLOAT_EQ(chart.steps[0].lockedRotorDemandKva, 124.0f);
  EXPECT_FLOAT_EQ(chart.steps[1].demandKva, 80.5f);
  EXPECT_FLOAT_EQ(chart.steps[1].lockedRotorDemandKva, 80.5f);
  EXPECT_TRUE(chart.steps[1].worst);
  EXPECT_FALSE(chart.steps[0].worst);
  EXPECT_TRUE(chart.startersSave());
  EXPECT_EQ(chart.alternatorKw, 0.0f);  // no non-linear load: the running kW is all
  // Across the line, the steps' locked-rotor demands are their demands: no lighter bar.
  setLines({{1, 1, 20, "G", "PUMP", {}}, {2, 1, 10, "G", "FAN", {}}});
  const sizing::OptionReportInput plain = size();
  const SizingChart plainChart = sizingChartOf(plain, sized.figures);
  EXPECT_FALSE(plainChart.startersSave());
  const SizingChart screens = sizingChartOf(plain);
  ASSERT_EQ(screens.steps.size(), plainChart.steps.size());
  for (std::size_t i = 0; i < screens.steps.size(); ++i) {
    EXPECT_EQ(screens.steps[i].demandKva, plainChart.steps[i].demandKva);
    EXPECT_EQ(screens.steps[i].worst, plainChart.steps[i].worst);
  }
  // A 30 kW UPS with a 6-pulse rectifier: the alternator carries 5 + 16 + 8 + 2 x 30 = 89 kW
  // against 59 running.
  setLines({{1, 1, 20, "G", "PUMP", {}},
            {2, 1, 10, "G", "FAN", {}},
            {2, 1, 30, "@", "UPS", nonLinear(LoadKind::Ups, Rectifier::SixPulse)}});
  const sizing::OptionReportInput withUps = size();
  const SizingChart upsChart = sizingChartOf(withUps, sized.figures);
  EXPECT_FLOAT_EQ(upsChart.runningKw, 59.0f);
  EXPECT_FLOAT_EQ(upsChart.alternatorKw, 89.0f);
}

// The chart rebuilt from a report's text is the sizing's own chart, to the printed decimals.
void expectSameChart(const SizingChart& read, const SizingChart& sized, const std::string& what) {
  EXPECT_EQ(read.project, sized.project) << what;
  EXPECT_EQ(read.setModel, sized.setModel) << what;
  EXPECT_EQ(read.dipText, sized.dipText) << what;
  EXPECT_EQ(read.option, sized.option) << what;
  ASSERT_EQ(read.steps.size(), sized.steps.size()) << what;
  for (std::size_t i = 0; i < read.steps.size(); ++i) {
    EXPECT_EQ(read.steps[i].step, sized.steps[i].step) << what << " step " << i;
    EXPECT_NEAR(read.steps[i].demandKva, sized.steps[i].demandKva, 0.02) << what << " " << i;
    EXPECT_EQ(read.steps[i].worst, sized.steps[i].worst) << what << " step " << i;
  }
  EXPECT_FALSE(read.lockedRotorKnown) << what;
  EXPECT_NEAR(read.capabilityKva, sized.capabilityKva, 0.05) << what;
  EXPECT_EQ(read.allAtOnce, sized.allAtOnce) << what;
  EXPECT_NEAR(read.allAtOnceKva, sized.allAtOnceKva, 0.005) << what;
  EXPECT_NEAR(read.actualDipPercent, sized.actualDipPercent, 0.05) << what;
  EXPECT_NEAR(read.runningKw, sized.runningKw, 0.005) << what;
  EXPECT_NEAR(read.lightingKw, sized.lightingKw, 0.005) << what;
  EXPECT_NEAR(read.ratedKw, sized.ratedKw, 0.05) << what;
  EXPECT_NEAR(read.deratedKw, sized.deratedKw, 0.05) << what;
  EXPECT_NEAR(read.percentUsed, sized.percentUsed, 0.5) << what;
}

TEST_F(ReportPages, TheChartReadBackFromAReportsTextIsTheSizingsChart) {
  struct Case {
    const char* what;
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {"two steps", {{1, 2, 10, "G", "FAN"}, {2, 1, 20, "K", "PUMP"}}},
      {"all in step 2: step 1 is the lighting alone", {{2, 1, 15, "G", "PUMP"}}},
      {"no loads", {}},
      {"a description that reads STEP TOTAL", {{1, 1, 10, "G", "STEP TOTAL"}}},
      {"starters and a UPS",
       {{1, 1, 20, "G", "PUMP", started(StartingMethod::SoftStarter, {}, 2.0)},
        {3, 1, 25, "@", "UPS", nonLinear(LoadKind::Ups, {})},
        {3, 2, 10, "H", "FANS", started(StartingMethod::Reactor, 65)}}},
  };
  for (const Case& c : cases) {
    job.loads.clear();
    for (const Line& l : c.lines) {
      sizing::JobLoad load;
      load.load = {l.step, l.quantity, l.horsepower, l.code, l.description, 0, 0};
      load.extension = l.extension;
      job.loads.push_back(load);
    }
    const sizing::OptionReportInput input = size();
    const std::optional<SizingChart> read =
        sizingChartOfReportText(sizing::buildOptionReport(input));
    ASSERT_TRUE(read.has_value()) << c.what;
    expectSameChart(*read, sizingChartOf(input, sized.figures), c.what);
  }
}

TEST_F(ReportPages, AReportWhoseFiguresCannotAllBeReadGetsNoChart) {
  setLines({{1, 1, 10, "G", "FAN"}, {2, 1, 20, "G", "PUMP"}});
  const std::string report = sizing::buildOptionReport(size());
  ASSERT_TRUE(sizingChartOfReportText(report).has_value());
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = report;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  const std::size_t formFeed = report.find('\f');
  // The first STEP TOTAL's kVA as a figure too wide for its field prints it.
  std::string asterisks = report;
  const std::size_t stepTotal = asterisks.rfind("\r\n", asterisks.find("STEP TOTAL")) + 2;
  asterisks.replace(stepTotal + 26, 7, "*******");
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"page 1 alone", report.substr(0, formFeed + 1)},
      {"cut within page 1", report.substr(0, formFeed / 2)},
      {"a STEP TOTAL too wide for its field", asterisks},
      {"a step total missing", replaced("STEP TOTAL", "STEP TOTAX")},
      {"no rating", replaced("GENERATOR'S KW STANDBY", "GENERATORS KW STANDBY")},
      {"a rating beyond any figure",
       replaced("GENERATOR'S KW STANDBY RATING ....................    200.0",
                "GENERATOR'S KW STANDBY RATING .................... " + std::string(60, '9'))},
      {"not a report", "HELLO\r\n\f"},
  };
  for (const Case& c : cases) EXPECT_FALSE(sizingChartOfReportText(c.text).has_value()) << c.what;
}

TEST_F(ReportPages, MoreLinesThanTheScreensHoldRunOnWithinTheReportsFirstPage) {
  // 40 lines in 4 steps: page 1 runs on over the sheet's 66 lines and the report keeps its two
  // pages, each line listed once and each step totalled once.
  job.loads.clear();
  for (int i = 0; i < 40; ++i) {
    sizing::JobLoad load;
    load.load = {static_cast<float>(1 + i / 10), 1, 2, "G", "MOTOR " + std::to_string(i + 1), 0, 0};
    if (i % 2 == 1) load.extension = started(StartingMethod::WyeDelta);
    job.loads.push_back(load);
  }
  const std::string report = sizing::buildOptionReport(size());
  EXPECT_EQ(std::count(report.begin(), report.end(), '\f'), 2);
  EXPECT_EQ(report.back(), '\f');
  auto count = [&](const std::string& text) {
    int n = 0;
    for (std::size_t at = report.find(text); at != std::string::npos;
         at = report.find(text, at + 1)) {
      ++n;
    }
    return n;
  };
  EXPECT_EQ(count("STEP TOTAL"), 4);
  EXPECT_EQ(count("LOAD TOTAL"), 1);
  for (int i = 1; i <= 40; ++i) {
    EXPECT_EQ(count("MOTOR " + std::to_string(i) + " "), 1) << i;
  }
  // A wye-delta 2 hp G line prints its starting kVA: 11.9 x 0.33.
  EXPECT_NE(report.find("       1     2.00   G        3.93 "), std::string::npos) << report;
  const std::size_t firstPageLines =
      std::count(report.begin(), report.begin() + report.find('\f'), '\n');
  EXPECT_GT(firstPageLines, 66u);
  // As PDF the first page runs on over two sheets, then page 2 and the chart page follow.
  dir.put("long.pdf", documentToPdf(report, Paper::Letter));
  EXPECT_NE(commandOutput("pdfinfo " + (dir / "long.pdf")).find("Pages:           4\n"),
            std::string::npos);
}

TEST_F(ReportPages, ThePdfHasTheChartTheFuelAndTheLoadsPagesAfterTheReportsTwo) {
  setLines({{1, 1, 20, "G", "FIRE PUMP", started(StartingMethod::Autotransformer, 65)},
            {2, 1, 30, "@", "DATA ROOM UPS", nonLinear(LoadKind::Ups, Rectifier::SixPulse)}});
  const sizing::OptionReportInput input = size();
  const std::string report = sizing::buildOptionReport(input);
  dir.put("job.pdf", optionReportToPdf(report, optionReportPages({input, job, sized, 1, models}),
                                       Paper::Letter));
  const std::string file = dir / "job.pdf";
  EXPECT_NE(commandOutput("pdfinfo " + file).find("Pages:           5\n"), std::string::npos);
  EXPECT_NE(commandOutput("pdftotext -q -f 4 -l 4 " + file + " -").find("Fuel and load steps"),
            std::string::npos);
  const std::string chart = commandOutput("pdftotext -q -layout -f 3 -l 3 " + file + " -");
  for (const char* text :
       {"Sizing chart of option 1: NORTH WING", "Locked-rotor demand", "STEP TOTAL",
        "running kW of the steps started before it", "Starting capability at 35% VOLTAGE DIP"}) {
    EXPECT_NE(chart.find(text), std::string::npos) << text << " in\n" << chart;
  }
  // Step 1: 5 + 119 x 0.4225 = 55.2775 against 124 across the line.
  EXPECT_NE(chart.find("55.3"), std::string::npos) << chart;
  EXPECT_NE(chart.find("124.0"), std::string::npos) << chart;
  const std::string loads = commandOutput("pdftotext -q -layout -f 5 -l 5 " + file + " -");
  for (const char* text :
       {"Loads and starting methods", "Option 1: NORTH WING, TARVEK generator set 200XKA",
        "Autotransformer, 65 % tap", "119.00", "50.28", "UPS, 6-pulse rectifier",
        "alternator kW required 81.00"}) {
    EXPECT_NE(loads.find(text), std::string::npos) << text << " in\n" << loads;
  }
}

TEST_F(ReportPages, TwoHundredLinesRunOnOverLoadsPagesThatEachNameThemselves) {
  job.loads.clear();
  for (int i = 0; i < 200; ++i) {
    sizing::JobLoad load;
    load.load = {static_cast<float>(1 + i / 12), 1, 1, "G", "MOTOR " + std::to_string(i + 1), 0, 0};
    job.loads.push_back(load);
  }
  const sizing::OptionReportInput input = size();
  const std::string report = sizing::buildOptionReport(input);
  dir.put("long.pdf",
          optionReportToPdf(report, optionReportPages({input, job, sized, 1, models}), Paper::A4));
  const std::string file = dir / "long.pdf";
  const std::string info = commandOutput("pdfinfo " + file);
  int pages = 0;
  std::sscanf(info.c_str() + info.find("Pages:"), "Pages: %d", &pages);
  // The report's first page over several sheets, its second, the chart, the fuel page, then the
  // loads pages.
  const auto firstPageLines =
      std::count(report.begin(), report.begin() + static_cast<long>(report.find('\f')), '\n');
  const int reportSheets = static_cast<int>((firstPageLines + 65) / 66) + 1;
  EXPECT_EQ(reportSheets, 6);  // 267 lines of page 1 on 66-line sheets, then page 2
  ASSERT_GT(pages, reportSheets + 2 + 2) << info;
  int loadsPages = 0;
  std::string everyLine;
  for (int page = reportSheets + 3; page <= pages; ++page) {
    const std::string text = commandOutput("pdftotext -q -layout -f " + std::to_string(page) +
                                           " -l " + std::to_string(page) + " " + file + " -");
    loadsPages += text.find("Loads and starting methods") != std::string::npos ? 1 : 0;
    everyLine += text;
  }
  EXPECT_EQ(loadsPages, pages - reportSheets - 2);
  for (int i = 1; i <= 200; ++i) {
    EXPECT_NE(everyLine.find("MOTOR " + std::to_string(i) + " "), std::string::npos) << i;
  }
  EXPECT_NE(everyLine.find("(continued)"), std::string::npos);
  EXPECT_NE(everyLine.find("alternator kW required"), std::string::npos);
}

// A page rendered grey (pdftoppm -gray, 8 bits), to look at what is drawn where.
struct GreyPage {
  int width = 0, height = 0;
  std::string pixels;
  int at(int x, int y) const {
    return static_cast<unsigned char>(
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)]);
  }
  // Pixels from `low` to `high` in the rows from `top` to `bottom` (fractions of the height).
  int count(int low, int high, double top, double bottom) const {
    int n = 0;
    for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y) {
      for (int x = 0; x < width; ++x) n += at(x, y) >= low && at(x, y) <= high ? 1 : 0;
    }
    return n;
  }
};

GreyPage rendered(const planka::testing::TempDirectory& dir, const std::string& pdf, int page) {
  commandOutput("pdftoppm -q -gray -r 144 -f " + std::to_string(page) + " -l " +
                std::to_string(page) + " " + (dir / pdf) + " " + (dir / "page"));
  std::ifstream in(dir / ("page-" + std::to_string(page) + ".pgm"), std::ios::binary);
  const std::string pgm((std::istreambuf_iterator<char>(in)), {});
  GreyPage grey;
  int maxValue = 0, offset = 0;
  if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &grey.width, &grey.height, &maxValue, &offset) !=
      3) {
    ADD_FAILURE() << "pdftoppm wrote no page " << page << " of " << pdf;
    return {};
  }
  grey.pixels = pgm.substr(static_cast<std::size_t>(offset) + 1);
  if (grey.pixels.size() <
      static_cast<std::size_t>(grey.width) * static_cast<std::size_t>(grey.height)) {
    ADD_FAILURE() << "a short rendering of " << pdf;
    return {};
  }
  return grey;
}

TEST_F(ReportPages, TheLighterLockedRotorBarsShowOnlyWhereTheStartersSave) {
  // The locked-rotor fill is 90 % white: 229 or 230 of 255, nowhere else on the starting chart.
  struct Case {
    const char* what;
    LoadExtension extension;
    bool lighterBars;
  };
  const Case cases[] = {{"wye-delta", started(StartingMethod::WyeDelta), true},
                        {"soft starter", started(StartingMethod::SoftStarter, {}, 2.0), true},
                        {"across the line", {}, false}};
  for (const Case& c : cases) {
    setLines({{1, 1, 20, "G", "PUMP", c.extension}, {2, 1, 30, "G", "FAN", c.extension}});
    const sizing::OptionReportInput input = size();
    dir.put("chart.pdf", optionReportToPdf(sizing::buildOptionReport(input),
                                           sizingChartOf(input, sized.figures), Paper::Letter));
    const GreyPage page = rendered(dir, "chart.pdf", 3);
    const int lighter = page.count(228, 231, 0.15, 0.62);
    if (c.lighterBars) {
      EXPECT_GT(lighter, 10000) << c.what << " " << lighter;
    } else {
      EXPECT_LT(lighter, 1000) << c.what << " " << lighter;  // the edges of text and lines
    }
  }
}

TEST_F(ReportPages, ADeratedKwEqualToTheRatedOneLeavesBothLinesVisible) {
  setLines({{1, 1, 20, "G", "PUMP"}});
  const sizing::OptionReportInput input = size();
  SizingChart chart = sizingChartOf(input, sized.figures);
  ASSERT_EQ(chart.deratedKw, chart.ratedKw);  // no derating at the fixture's site
  dir.put("chart.pdf", optionReportToPdf(sizing::buildOptionReport(input), chart, Paper::Letter));
  const GreyPage page = rendered(dir, "chart.pdf", 3);
  // In the running chart's plot, the columns of the rated kW's grey band (62 % white: 158) and,
  // within them, the black of the derated kW's dashes.
  const int top = static_cast<int>(0.74 * page.height),
            bottom = static_cast<int>(0.84 * page.height);
  int bandColumns = 0, dashedColumns = 0;
  for (int x = page.width / 2; x < page.width; ++x) {
    int grey = 0, black = 0;
    for (int y = top; y < bottom; ++y) {
      grey += page.at(x, y) >= 150 && page.at(x, y) <= 166 ? 1 : 0;
      black += page.at(x, y) < 60 ? 1 : 0;
    }
    bandColumns += grey > (bottom - top) / 2 ? 1 : 0;
    dashedColumns += black > (bottom - top) / 3 && black < (bottom - top) * 9 / 10 ? 1 : 0;
  }
  EXPECT_GE(bandColumns, 4) << "the rated kW's band";
  EXPECT_GE(dashedColumns, 1) << "the derated kW's dashes";
}

}  // namespace
}  // namespace planka::pdf
