// The option report byte for byte: golden reports of a job with loads in two steps and of a job
// with no loads, and the rules of the step groups, the cooling text, the start mode and the
// page ends checked on their own, so that a golden file made from wrong code is caught.

#include "sizing/documents/option_report_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace planka::sizing {
namespace {

// Builds the option report from the fixture's job, loads, totals, option and model, and checks it
// both as a whole against stored files and line by line. report passes the current members to
// buildOptionReport; pagesOf cuts the result at its form feeds, linesOf cuts a page at its line
// ends, and groupLines keeps the part of page 1 below the column headings. A test therefore
// changes the members first and calls report afterwards. A stored file that cannot be opened reads
// as an empty string, so the comparison with a report fails.
std::string golden(const std::string& name) {
  // Binary mode keeps each CR LF as two bytes; text mode on Windows would turn it into a single
  // line feed and the comparison would fail.
  std::ifstream in(std::string(PLANKA_SOURCE_DIR) + "/tests/unit/sizing_documents/golden/" + name,
                   std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The lines of one page, split at CR LF; the form feed that ends a page is not part of them.
std::vector<std::string> linesOf(const std::string& page) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(page.substr(start, end - start));
  }
  // Each round leaves start behind the line end it found, so after the last one it must equal the
  // page size. If not, the rest has no line end and is missing from the result; the failure is
  // recorded and the test goes on.
  EXPECT_EQ(start, page.size()) << "text after the last line end of a page";
  return lines;
}

struct Pages {
  std::vector<std::string> loads;
  std::vector<std::string> option;
};

Pages pagesOf(const std::string& report) {
  const std::size_t firstFeed = report.find('\f');
  // The first condition also protects the second: an empty report has no form feed, so back is not
  // called on it. After a failure both pages are empty, and the callers then miss the lines they
  // look for.
  if (firstFeed == std::string::npos || report.back() != '\f') {
    ADD_FAILURE() << "a page does not end with a form feed";
    return {};
  }
  // The length leaves out the first feed and the last one. With 100 bytes and feeds at 40 and 99,
  // page 2 is 100 - 40 - 2 = 58 bytes, from 41 to 98.
  return {linesOf(report.substr(0, firstFeed)),
          linesOf(report.substr(firstFeed + 1, report.size() - firstFeed - 2))};
}

// The lines of page 1 from the column headings' rule to the end, where the groups are.
std::vector<std::string> groupLines(const Pages& pages) {
  const auto rule = std::find_if(pages.loads.begin(), pages.loads.end(),
                                 [](const auto& l) { return l.starts_with("     ----  ------"); });
  if (rule == pages.loads.end()) return {};
  return {rule + 1, pages.loads.end()};
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Takes starting kVA before running kW, as the report's columns show them, while MotorLoad holds
// running kW first; the return statement swaps them.
MotorLoad load(float step, float quantity, float horsepower, std::string code, std::string use,
               float startingKva, float runningKw) {
  return {step, quantity, horsepower, std::move(code), std::move(use), runningKw, startingKva};
}

class OptionReportDocumentTest : public ::testing::Test {
 protected:
  OptionReportDocumentTest() {
    job.project = "HARBOR VIEW CLINIC";
    job.jobDate = "12-22-2026";
    job.jobTime = "10:30:00";
    job.voltsPhase = 5;
    job.voltageDip = 2;
    job.fuel = 1;
    job.altitudeFt = 1500;
    job.temperatureF = 95;
    job.lightingKw = 12.5f;
    model = {"F100", "TG-L100", "277/480"};
    // The 40.625 is the percentage used: 39 kW, the running total that setTwoSteps gives, over 96.
    // The start mode is 1, in steps.
    option = {9, 100, 0.8f, 96, 40.625f, 125, 187.5f, 1, 0, 0};
  }

  void setLoads(std::initializer_list<MotorLoad> lines) {
    loads = {};
    for (const MotorLoad& line : lines)
      loads.lines[static_cast<std::size_t>(++loads.loadCount)] = line;
    // The lighting counts fully in both totals and is read here, so a test that changes
    // job.lightingKw has to do so before this call. With setTwoSteps the kVA come to 12.5 + 125.5
    // + 27.75 + 50.25 = 216.
    totals.totalStartingKva = job.lightingKw;
    totals.totalRunningKw = job.lightingKw;
    for (const MotorLoad& line : lines) {
      totals.totalStartingKva += line.startingKva;
      totals.totalRunningKw += line.runningKw;
    }
  }

  // Loads of step 1, 1 and 2, as a sizing leaves them.
  void setTwoSteps() {
    setLoads({load(1, 2, 10, "G", "SUPPLY FAN", 125.5f, 15.25f),
              load(1, 1, 5, "f", "EXHAUST FAN", 27.75f, 4.5f),
              load(2, 1, 7.5f, "H", "SUMP PUMP DUPLEX SYSTEM WITH CONTROLS", 50.25f, 6.75f)});
  }

  std::string report(int viewedOption = 1) {
    return buildOptionReport({job, loads, totals, option, viewedOption, model, phone});
  }

  SizingConfiguration job;
  MotorLoadList loads;
  LoadTotals totals;
  SizingOption option;
  ModelTextRow model;
  std::string phone = "(800) 555-0187";
};

TEST_F(OptionReportDocumentTest, TwoStepsLiquidCooledStartedInStepsMatchesTheGoldenReport) {
  setTwoSteps();
  EXPECT_EQ(report(), golden("two_steps.OPT"));
}

TEST_F(OptionReportDocumentTest, NoLoadsAirCooledAllAtOnceAbove85MatchesTheGoldenReport) {
  // Takes the other branches: an M in the set name for air cooling, start mode 2 with a dip of
  // 8.27, and the above-85 mark set. The load is lighting alone, 40 kW over 43.2, which gives the
  // 92.59259 percent.
  job.project = "PUMP STATION 4";
  job.voltsPhase = 1;
  job.voltageDip = 6;
  job.fuel = 4;
  job.altitudeFt = 12500;
  job.temperatureF = 104;
  job.lightingKw = 40;
  setLoads({});
  model = {"F45A", "TG-M045", "120/240"};
  option = {7, 45, 1, 43.2f, 92.59259f, 45, 71.44f, 2, 8.27f, 1};
  EXPECT_EQ(report(3), golden("no_loads.OPT"));
}

TEST_F(OptionReportDocumentTest, EveryLineEndsInCrLfAndEachPageInOneFormFeed) {
  setTwoSteps();
  const std::string bytes = report();
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\f'), 2);
  EXPECT_EQ(bytes.back(), '\f');
  EXPECT_EQ(bytes.substr(bytes.find('\f') - 2, 3), "\r\n\f");  // page 2 follows at once
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at " << i;
    }
  }
}

TEST_F(OptionReportDocumentTest, BothPagesOpenWithTheJobAndTheOptionNumber) {
  setTwoSteps();
  // The heading keeps the first 30 of these 45 characters, ending at TH, so the date stays in its
  // column.
  job.project = "A PROJECT NAME OF MORE THAN THIRTY CHARACTERS";
  const Pages pages = pagesOf(report(12));
  ASSERT_GE(pages.option.size(), 7u);
  const std::vector<std::string> heading = {
      std::string(25, ' ') + "T A R V E K   G E N E R A T O R S",
      "",
      std::string(29, ' ') + "GENERATOR SIZING SOFTWARE",
      "",
      "",
      "      PROJECT: A PROJECT NAME OF MORE THAN TH  DATE: 12-22-2026  TIME: 10:30:00 ",
      "     O P T I O N:  12 ",
  };
  EXPECT_EQ(std::vector<std::string>(pages.loads.begin(), pages.loads.begin() + 7), heading);
  EXPECT_EQ(std::vector<std::string>(pages.option.begin(), pages.option.begin() + 7), heading);
}

struct GroupCase {
  const char* name;
  std::vector<MotorLoad> lines;
  std::vector<std::string> expected;  // page 1 from the first step header to the LOAD TOTAL
};

const std::string kRule = "                          -------   ------- ";

class StepGroupTest : public OptionReportDocumentTest,
                      public ::testing::WithParamInterface<GroupCase> {};

TEST_P(StepGroupTest, GroupsOpenAtEveryChangeOfStepAndTotalTheirColumns) {
  // The lines go in directly instead of through setLoads, because setLoads would also add up the
  // totals, and this test needs totals that match no sum of its lines.
  loads = {};
  for (const MotorLoad& line : GetParam().lines) {
    loads.lines[static_cast<std::size_t>(++loads.loadCount)] = line;
  }
  // The running kW comes first here, but the report prints starting kVA in the left column and
  // running kW in the right.
  totals = {99.5f, 123.25f, 0};  // printed as given, not summed again
  std::vector<std::string> expected = GetParam().expected;
  expected.push_back(kRule);
  expected.push_back("                           123.25     99.50  LOAD TOTAL");
  expected.push_back("");
  EXPECT_EQ(groupLines(pagesOf(report())), expected);
}

// Lighting opens step 1 even when no load belongs to it, as the first two cases show. A step total
// starts afresh at each header: in the third case the first step 1 has 12.50 + 10.00 = 22.50 kVA,
// and the second has only its own 30.00, with no lighting added again.
INSTANTIATE_TEST_SUITE_P(
    Loads, StepGroupTest,
    ::testing::Values(
        GroupCase{"NoLoads",
                  {},
                  {"     S T E P   1", "                            12.50     12.50  LIGHTING",
                   kRule, "                            12.50     12.50  STEP TOTAL"}},
        GroupCase{
            "AllInStepTwo",
            {load(2, 3, 15, "G", "CHILLED WATER PUMP", 210.75f, 35.1f)},
            {"     S T E P   1", "                            12.50     12.50  LIGHTING", kRule,
             "                            12.50     12.50  STEP TOTAL", "     S T E P   2",
             "       3    15.00   G      210.75     35.10  CHILLED WATER PUMP            ", kRule,
             "                           210.75     35.10  STEP TOTAL"}},
        // Out of step order (as no sizing leaves it) step 1 opens a second time.
        GroupCase{
            "StepOneAgainAfterStepTwo",
            {load(1, 1, 2, "k", "A", 10, 1), load(2, 1, 3, "L", "B", 20, 2),
             load(1, 1, 4, "@", "C", 30, 3)},
            {"     S T E P   1", "                            12.50     12.50  LIGHTING",
             "       1     2.00   k       10.00      1.00  A                             ", kRule,
             "                            22.50     13.50  STEP TOTAL", "     S T E P   2",
             "       1     3.00   L       20.00      2.00  B                             ", kRule,
             "                            20.00      2.00  STEP TOTAL", "     S T E P   1",
             "       1     4.00   @       30.00      3.00  C                             ", kRule,
             "                            30.00      3.00  STEP TOTAL"}}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST_F(OptionReportDocumentTest, StepTotalsOfTwoStepsAddUpToTheLoadTotal) {
  setTwoSteps();
  const std::vector<std::string> lines = groupLines(pagesOf(report()));
  std::vector<std::string> stepTotals;
  for (const std::string& line : lines) {
    if (line.ends_with("STEP TOTAL")) stepTotals.push_back(line);
  }
  ASSERT_EQ(stepTotals.size(), 2u);
  EXPECT_EQ(stepTotals[0],
            "                           165.75     32.25  STEP TOTAL");  // lighting in
  EXPECT_EQ(stepTotals[1], "                            50.25      6.75  STEP TOTAL");
  EXPECT_TRUE(contains(lines, "                           216.00     39.00  LOAD TOTAL"));
  EXPECT_TRUE(contains(lines, "     S T E P   2"));
}

TEST_F(OptionReportDocumentTest, TheCoolingTextFollowsTheSetDesignationField) {
  // The designation fills eight columns and the cooling text follows without a separator, so one
  // blank stands after TG-M045 and none after TG-L100X.
  const std::string line = "     TARVEK GENERATOR SET ............................. ";
  model.setModel = "TG-M045";
  EXPECT_TRUE(contains(pagesOf(report()).option, line + "TG-M045 AIR COOLED "));
  model.setModel = "TG-L100X9";  // longer than its field: cut to 8
  EXPECT_TRUE(contains(pagesOf(report()).option, line + "TG-L100XLIQUID COOLED"));
  model.setModel = "TG-m045";  // only a capital M marks an air-cooled set
  EXPECT_TRUE(contains(pagesOf(report()).option, line + "TG-m045 LIQUID COOLED"));
}

TEST_F(OptionReportDocumentTest, OnlyStartModeTwoPrintsTheActualDip) {
  const std::string steps = "     I F   L O A D S   A R E   S T A R T E D   I N   S T E P S";
  const std::string together = "     WITH ALL LOADS STARTING   A T   T H E   S A M E   T I M E";
  // Set while the start mode is still 1, so the absence of the dip line shows that the mode
  // decides and not the value. In mode 2 it is printed to one decimal, 21.96 as 22.0.
  option.actualDipPercent = 21.96f;
  std::vector<std::string> page = pagesOf(report()).option;
  EXPECT_TRUE(contains(page, steps));
  EXPECT_FALSE(contains(page, together));
  EXPECT_EQ(std::count_if(page.begin(), page.end(),
                          [](const auto& l) { return l.find("ACTUAL VOLTAGE DIP") != l.npos; }),
            0);

  option.startMode = 2;
  page = pagesOf(report()).option;
  const auto at = std::find(page.begin(), page.end(), together);
  ASSERT_NE(at, page.end());
  EXPECT_FALSE(contains(page, steps));
  EXPECT_EQ(*(at + 1), "     ACTUAL VOLTAGE DIP IS 22.0 %");
}

TEST_F(OptionReportDocumentTest, TheNoteAppearsOnlyAbove85Percent) {
  const std::string note = "     N O T E:  WHEN THE AVAILABLE KW'S USED EXCEEDS 85%,";
  option.over85 = 0;
  option.percentUsed = 85.4f;  // shows as 85 % but is not above it
  EXPECT_FALSE(contains(pagesOf(report()).option, note));
  // The percentage stays at 85.4 while only the mark changes, so the note follows the mark and is
  // not worked out again from the percentage.
  option.over85 = 1;
  const std::vector<std::string> page = pagesOf(report()).option;
  const auto at = std::find(page.begin(), page.end(), note);
  ASSERT_NE(at, page.end());
  EXPECT_EQ(*(at - 1), "");
  EXPECT_EQ(*(at + 1), "     THIS MODEL IS NOT GENERALLY RECOMMENDED");
}

TEST_F(OptionReportDocumentTest, TheClosingLineGivesTheApplicationsTelephoneNumber) {
  phone = "+44 20 7946 0018";
  const std::vector<std::string> page = pagesOf(report()).option;
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page.back(), "     ENGINEERING DEPARTMENT, AT +44 20 7946 0018.");
}

// A count beyond the table (as a damaged hand-over could bring) prints the lines that exist.
TEST_F(OptionReportDocumentTest, ALoadCountBeyondTheTablePrintsOnlyItsLines) {
  setLoads({});
  // Every slot was just cleared, so each printed row shows quantity 0 and 0.00 hp and can be
  // counted. Printing has to stop at MaxLoadLines; following 400 would read past the end of the
  // table.
  loads.loadCount = 400;
  const std::vector<std::string> lines = groupLines(pagesOf(report()));
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const auto& l) { return l.starts_with("       0     0.00"); }),
            MaxLoadLines);
}

}  // namespace
}  // namespace planka::sizing
