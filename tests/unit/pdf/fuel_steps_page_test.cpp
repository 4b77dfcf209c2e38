// The "Fuel and load steps" page of the option report: its figures are the sizing's own, and
// the page drawn after the report and the chart says them, read back with poppler.

#include "pdf/fuel_steps_page.h"

#include <gtest/gtest.h>

#include <string>

#include "files/temp_directory.h"
#include "pdf/document_pdf.h"
#include "pdf_test_support.h"

namespace planka::pdf {
namespace {

using testing::commandOutput;

// Two diesel sets at 277/480 V: 50DKA (50 kW) and 100DKA; a job of 40 kW in one step.
class FuelStepsPageTest : public ::testing::Test {
 protected:
  // Rows of the model tables count from 1, the names array from 0. Fuel rates and load acceptance
  // are added for 50DKA alone, the set that the sizing is expected to choose.
  FuelStepsPageTest() {
    const char* names[] = {"50DKA", "100DKA"};
    for (int r = 1; r <= 2; ++r) {
      models.text.mutableRow(r) = {"T200", names[r - 1], "277/480"};
      models.table.set(r, 1, 50.0f * static_cast<float>(r));
      models.table.set(r, 5, 3);
      models.table.set(r, 7, 10000);
      models.table.set(r, 9, 200);
      models.table.set(r, 10, 5000);
    }
    models.runningKw.set(1, 1, 300);
    models.runningKw.set(1, 2, 240);
    // Of the four rates the third belongs to 75 % load and the fourth to full load. The job's 80 %
    // lies a fifth of the way between them, which gives the 2.86 expected below.
    models.engine.fuelRates.add(
        {"50DKA", 1, {1.5f, 2.0f, 2.7f, 3.5f}, sizing::FuelUnit::GallonsPerHour});
    // 70 % lies under the job's single step of 80 %, so the page has to say "Beyond it".
    models.engine.loadAcceptance.add({"50DKA", 1, sizing::Aspiration::Natural, 70});
    job.configuration.project = "HARBOR VIEW CLINIC";
    job.configuration.voltsPhase = 5;
    job.configuration.voltageDip = 6;
    job.configuration.fuel = 1;
    job.configuration.lightingKw = 10;
    sizing::JobLoad heaters;
    // These 30 kW and the 10 kW of lighting make the 40 kW running load, 80 % of the 50 kW set.
    heaters.load = {1, 1, 30, "@", "HEATERS", 0, 0};
    job.loads = {heaters};
    // The tank and the class give the run time and the class fuel line their figures; the second
    // test clears both.
    job.extras.tankGallons = 100;
    job.extras.classHours = 8;
  }

  sizing::ModelData models;
  sizing::Job job;
};

TEST_F(FuelStepsPageTest, TakesTheSizingsFiguresAndSaysThemOnTheFourthPage) {
  const sizing::ExtendedSizing sizing = sizeExtendedJob(job, models);
  // The page is asked for option 1, counted from 1, so the test stops here when the sizing gives
  // another number of options.
  ASSERT_EQ(sizing.options.optionCount, 1);
  const FuelStepsPage page = fuelStepsPageOf(job, sizing, 1, models);
  // 40 kW of 50: 80 %, 2.7 + 0.2 x 0.8 = 2.86 gal/h; 100 gal last 34.97 h; class 8: 1.33 x 8 x 3.5.
  EXPECT_EQ(page.setModel, "50DKA");
  EXPECT_EQ(page.unit, "gal/h");
  EXPECT_NEAR(page.loadPercent, 80, 1e-4);
  EXPECT_NEAR(*page.perHour, 2.86, 1e-5);
  EXPECT_NEAR(*page.runHours, 34.965, 1e-3);
  EXPECT_NEAR(*page.classFuelGallons, 37.24, 1e-4);
  ASSERT_EQ(page.pickupPercent.size(), 1u);
  EXPECT_NEAR(page.pickupPercent[0], 80, 1e-4);  // 30 kW heaters and 10 kW lighting at 1.0
  EXPECT_EQ(page.steps, std::vector<int>{1});
  EXPECT_EQ(*page.acceptancePercent, 70);
  EXPECT_EQ(page.aspiration, "natural");

  planka::testing::TempDirectory dir;
  // The golden report and an empty chart merely fill the three pages in front. What is checked on
  // page 4 comes from the job and the models above.
  const std::string report = testing::goldenDocument("sizing_documents/golden/two_steps.OPT");
  const SizingChart chart{};
  dir.put("job.pdf", optionReportToPdf(report, chart, page, Paper::Letter));
  const std::string file = dir / "job.pdf";
  EXPECT_NE(commandOutput("pdfinfo " + file).find("Pages:           4\n"), std::string::npos);
  const std::string text = commandOutput("pdftotext -q -f 4 -l 4 " + file + " -");
  // The page shows rounded figures: 34.965 hours appear as 35.0 and 37.24 gallons as 37.2. Each
  // text is searched for by itself, so their order on the page is not tested.
  for (const char* expected :
       {"Fuel and load steps of option 1: HARBOR VIEW CLINIC",
        "TARVEK generator set 50DKA, DIESEL, rated 50.0 kW",
        "Running load of the job: 40.0 kW, 80 % of the rated kW", "Fuel consumption (gal/h)",
        "Job: 80 %", "2.86", "3.50", "Tank 100 gal: 35.0 h at the job's load",
        "NFPA 110 class 8: 1.33 x 8 h x 3.50 gal/h at full load = 37.2 gal",
        "G2 acceptance: 70 % of the rated kW (natural)", "80.0", "Beyond it",
        "Largest step: 80.0 % of the rated kW",
        "No frequency class asked: the figures are shown only."}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
}

TEST_F(FuelStepsPageTest, SaysNoDataWhereTheFilesHaveNone) {
  // Drops the fuel rates and the acceptance but leaves the table of sets, so a set is still chosen
  // and the page can name 50DKA as the one without data.
  models.engine = {};
  job.extras = {};
  // Must follow the reset of the extras, which would put the flag back to its default.
  job.extras.frequencyClassG2 = false;
  const sizing::ExtendedSizing sizing = sizeExtendedJob(job, models);
  const FuelStepsPage page = fuelStepsPageOf(job, sizing, 1, models);
  // Missing data shows as an empty optional, not as a zero that could be drawn as a figure.
  EXPECT_FALSE(page.rates);
  EXPECT_FALSE(page.acceptancePercent);
  planka::testing::TempDirectory dir;
  dir.put("job.pdf",
          optionReportToPdf(testing::goldenDocument("sizing_documents/golden/two_steps.OPT"),
                            SizingChart{}, page, Paper::A4));
  // The page keeps its place as the fourth even when it has no figures to draw.
  const std::string text = commandOutput("pdftotext -q -f 4 -l 4 " + (dir / "job.pdf") + " -");
  for (const char* expected :
       {"No fuel data for 50DKA with DIESEL in fuel_rates.csv",
        "The job gives no tank and no NFPA 110 class.", "G2 acceptance: no data"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
}

}  // namespace
}  // namespace planka::pdf
