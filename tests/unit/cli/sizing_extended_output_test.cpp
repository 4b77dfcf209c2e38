// The output of `planka size` for a job that asks more than the screens: each line's starting
// method with its tap or current limit, locked-rotor and starting kVA and sizing factor; each
// step's figures; each option's alternator kW; the text within 80 columns for every job.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "cli/arguments/command_error.h"
#include "cli/formats/sizing_csv.h"
#include "cli/formats/sizing_json.h"
#include "cli/formats/sizing_text.h"
#include "cli/jobs/sized_job.h"
#include "sizing/engine/model_data_files.h"
#include "sizing/load_extension_test_support.h"

namespace planka::cli {
namespace {

using Json = nlohmann::ordered_json;
using planka::testing::started;

// Sizes one fixed five-line job and checks the result as JSON, as CSV rows and as text, so that
// the three formats are held to one sizing. The helper builds a line, the fixture's job combines
// different starting methods and non-linear loads, and each test sizes its own copy against model
// data loaded once for the suite. The sizing sorts the lines, so indexes into the results are not
// those of the job: the job's fourth line comes out third.
sizing::JobLoad line(float step, float quantity, float hp, const char* code, const char* use,
                     sizing::LoadExtension extension = {}) {
  sizing::JobLoad l;
  l.load = {step, quantity, hp, code, use, 0, 0};
  l.extension = extension;
  return l;
}

class SizingExtendedOutput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    models = new sizing::ModelData(sizing::loadModelData(PLANKA_BINARY_DIR "/data"));
  }
  static void TearDownTestSuite() { delete models; }

  // A data-centre wing: 277/480 V, 15 % dip, diesel.
  static sizing::Job wing() {
    // Built afresh on each call, so a test can add lines or change a tap without touching another
    // test's job. Step 3 lists 100 hp ahead of 25 hp, which gives the sizing's sort something to
    // change.
    sizing::Job job;
    job.configuration.voltsPhase = 5;
    job.configuration.voltageDip = 2;
    job.configuration.fuel = 1;
    job.configuration.lightingKw = 20;
    job.configuration.project = "DATA CENTRE WING";
    sizing::LoadExtension ups;
    ups.kind = sizing::LoadKind::Ups;
    ups.rectifier = sizing::Rectifier::TwelvePulse;
    sizing::LoadExtension drive = started(sizing::StartingMethod::Vfd, {}, 1.2);
    job.loads = {line(1, 1, 150, "@", "UPS A", ups),
                 line(2, 2, 40, "G", "CHILLED WATER PUMPS", drive),
                 line(3, 1, 100, "G", "CHILLER", started(sizing::StartingMethod::SoftStarter)),
                 line(3, 1, 25, "H", "COOLING TOWER FAN",
                      started(sizing::StartingMethod::Autotransformer, 65)),
                 line(4, 1, 10, "K", "EXHAUST FAN")};
    return job;
  }

  static sizing::ModelData* models;
};
sizing::ModelData* SizingExtendedOutput::models = nullptr;

TEST_F(SizingExtendedOutput, JsonCarriesEveryLineStepAndOptionFigure) {
  const SizedJob sized = sizeJobOf("WING.toml", wing(), *models);
  const Json j = sizedJobJson(sized, *models);
  EXPECT_EQ(j["plain"], false);
  ASSERT_EQ(j["loads"].size(), 5u);
  const sizing::ExtendedSizing& s = sized.sizing;
  for (std::size_t i = 0; i < 5; ++i) {
    const Json& l = j["loads"][i];
    const sizing::LineFigures& f = s.figures.lines[i];
    EXPECT_EQ(l["line"], i + 1);
    // This comparison is exact in double, so the JSON must hold the float widened unchanged; the
    // starting kVA below is narrowed to float first, so a shortened decimal passes there too.
    EXPECT_EQ(l["lockedRotorKva"].get<double>(), static_cast<double>(f.lockedRotorKva));
    EXPECT_EQ(static_cast<float>(l["startingKva"].get<double>()), f.startingKva);
  }
  // In the sizing's order: by step, within a step by horsepower.
  EXPECT_EQ(j["loads"][0]["kind"], "ups");
  EXPECT_EQ(j["loads"][0]["start"], "across-the-line");
  EXPECT_EQ(j["loads"][0]["rectifier"], "12-pulse");
  // The factor is reported beside the kVA and not multiplied into it: 150 x 1.4 would be 210, yet
  // the starting kVA stays 150.
  EXPECT_EQ(j["loads"][0]["sizingFactor"], 1.4);
  EXPECT_EQ(j["loads"][0]["startingKva"], 150.0);
  EXPECT_EQ(j["loads"][1]["start"], "vfd");
  // The literal is a double. A float 1.2 widened to double is about 1.2000000477 and would not
  // compare equal, so the document has to carry the plain decimal.
  EXPECT_EQ(j["loads"][1]["currentLimit"], 1.2);
  EXPECT_TRUE(j["loads"][1]["tap"].is_null());
  EXPECT_EQ(j["loads"][1]["sizingFactor"], 2.0);
  EXPECT_EQ(j["loads"][2]["start"], "autotransformer");
  EXPECT_EQ(j["loads"][2]["tap"], 65);
  EXPECT_EQ(j["loads"][2]["description"], "COOLING TOWER FAN");
  EXPECT_EQ(j["loads"][3]["start"], "soft-starter");
  // The job gives the soft starter no limit, so 3.0 is what the sizing fills in.
  EXPECT_EQ(j["loads"][3]["currentLimit"], 3.0);
  EXPECT_TRUE(j["loads"][3]["sizingFactor"].is_null());
  EXPECT_EQ(j["loads"][4]["start"], "across-the-line");
  EXPECT_EQ(j["loads"][4]["jobLine"], 5);

  ASSERT_EQ(j["steps"].size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    const Json& step = j["steps"][k];
    for (const char* key :
         {"step", "startingKva", "runningKw", "demandKva", "lockedRotorDemandKva"}) {
      EXPECT_TRUE(step.contains(key)) << key;
    }
    EXPECT_EQ(step["step"], k + 1);
    EXPECT_EQ(static_cast<float>(step["demandKva"].get<double>()), s.figures.steps[k].demandKva);
  }
  // The UPS and the drives carry sizing factors above 1, so the alternator needs more than the
  // running kW; in a plain job the two are equal.
  EXPECT_GT(j["totals"]["alternatorKwRequired"].get<double>(),
            j["totals"]["totalRunningKw"].get<double>());
  // Without this an empty option list would let the loop below pass with nothing checked.
  ASSERT_GT(j["optionCount"].get<int>(), 0);
  for (const Json& option : j["options"]) {
    EXPECT_EQ(option["alternatorKwRequired"], j["totals"]["alternatorKwRequired"]);
    EXPECT_GE(option["ratedKw"].get<double>(), option["alternatorKwRequired"].get<double>());
    EXPECT_NEAR(
        option["alternatorPercentOfRatedKw"].get<double>(),
        option["alternatorKwRequired"].get<double>() * 100 / option["ratedKw"].get<double>(), 1e-3);
  }
}

TEST_F(SizingExtendedOutput, CsvTablesOfLoadsAndSteps) {
  const SizedJob sized = sizeJobOf("WING.toml", wing(), *models);
  const std::string loads = sizedJobCsvRows(sized, *models, CsvTable::Loads);
  EXPECT_EQ(sizingCsvHeader(CsvTable::Loads),
            "file,line,jobLine,step,quantity,horsepower,codeLetter,description,kind,start,tap,"
            "currentLimit,rectifier,sizingFactor,lockedRotorKva,startingKva,runningKw\r\n");
  std::istringstream rows(loads);
  std::string row;
  std::getline(rows, row);
  // getline strips only the line feed, so the carriage return of the row's ending stays. The two
  // empty fields after the starting method are tap and current limit.
  EXPECT_EQ(row, "WING.toml,1,1,1,1,150,@,UPS A,ups,across-the-line,,,12-pulse,1.4,150,150,150\r");
  std::getline(rows, row);
  std::getline(rows, row);
  EXPECT_EQ(row.rfind("WING.toml,3,4,3,1,25,H,COOLING TOWER FAN,motor,autotransformer,65,,,,", 0),
            0u);
  EXPECT_EQ(sizingCsvHeader(CsvTable::Steps),
            "file,step,startingKva,runningKw,demandKva,lockedRotorDemandKva\r\n");
  const std::string steps = sizedJobCsvRows(sized, *models, CsvTable::Steps);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), '\n'), 4);
}

TEST_F(SizingExtendedOutput, TheTextFitsEightyColumns) {
  sizing::Job big = wing();
  for (int i = 0; i < 150; ++i) {
    // i % 18 spreads the 150 lines over steps 1 to 18 (i = 17 gives 18, i = 18 gives 1 again),
    // while the large quantity and horsepower and the 30-character description widen the columns.
    big.loads.push_back(line(static_cast<float>(1 + i % 18), 99, 300, "V",
                             "A DESCRIPTION OF THIRTY CHARS.",
                             started(sizing::StartingMethod::SoftStarter, {}, 4.5)));
  }
  for (const sizing::Job& job : {wing(), big}) {
    const std::string text = sizedJobText(sizeJobOf("JOB.toml", job, *models), *models);
    std::istringstream lines(text);
    std::string l;
    int count = 0;
    while (std::getline(lines, l)) {
      ++count;
      EXPECT_LE(l.size(), 80u) << l;
    }
    EXPECT_GT(count, 10);
  }
  for (const char* name : {"HOUSE.GSC", "PUMPSTN.GSC", "HOSPITAL.GSC"}) {
    const std::string text = sizedJobText(
        readAndSizeJob(std::string(PLANKA_SOURCE_DIR "/data/examples/") + name, *models), *models);
    std::istringstream lines(text);
    std::string l;
    while (std::getline(lines, l)) EXPECT_LE(l.size(), 80u) << name << ": " << l;
  }
  const std::string wingText = sizedJobText(sizeJobOf("WING.toml", wing(), *models), *models);
  EXPECT_NE(wingText.find("\n       autotransformer tap 65 %"), std::string::npos) << wingText;
  // The drive sets no rectifier, so 6-pulse and its factor 2 are the defaults.
  EXPECT_NE(wingText.find("\n       vfd 1.2 x FLC, 6-pulse, factor 2"), std::string::npos);
  EXPECT_NE(wingText.find("\n  ALTERNATOR KW REQUIRED"), std::string::npos);
}

TEST_F(SizingExtendedOutput, AJobThatCannotBeSizedIsAnErrorNamingItsFile) {
  sizing::Job job = wing();
  // Index 3 is the job's fourth line, and the message counts from 1 in job order: load 4, although
  // the same line is third once sized.
  job.loads[3].extension.tapPercent = 70;
  try {
    sizeJobOf("WING.toml", job, *models);
    FAIL() << "sized";
  } catch (const CommandError& error) {
    EXPECT_EQ(std::string(error.what()), "WING.toml: load 4: tap 70: not 50, 65 or 80");
  }
}

}  // namespace
}  // namespace planka::cli
