// The fuel and load step figures in the output of `planka size`: the same figures in text, JSON
// and CSV, a tank, a class and frequency class G2 where the job asks them, and "no data" as JSON
// null, an empty CSV field and "NO DATA" in the text, never a zero.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "cli/formats/engine_figure_text.h"
#include "cli/formats/figure_text.h"
#include "cli/formats/sizing_csv.h"
#include "cli/formats/sizing_json.h"
#include "cli/formats/sizing_text.h"
#include "cli/jobs/data_location.h"
#include "cli/jobs/sized_job.h"

namespace planka::cli {
namespace {

using Json = nlohmann::ordered_json;

sizing::JobLoad line(float step, float quantity, float hp, const char* code, const char* use) {
  sizing::JobLoad l;
  l.load = {step, quantity, hp, code, use, 0, 0};
  return l;
}

// 277/480 V, 20 % dip, diesel: two pumps started one after the other, the second with heaters,
// lighting 10 kW.
sizing::Job pumps() {
  sizing::Job job;
  job.configuration.voltsPhase = 5;
  job.configuration.voltageDip = 3;
  job.configuration.fuel = 1;
  job.configuration.lightingKw = 10;
  job.loads = {line(1, 1, 60, "G", "PUMP 1"), line(2, 1, 60, "G", "PUMP 2"),
               line(2, 1, 120, "@", "HEATERS")};
  return job;
}

// The CSV row of option `option` (1-based) as column name -> field.
std::map<std::string, std::string> csvRow(const SizedJob& sized, const sizing::ModelData& models,
                                          int option) {
  auto split = [](const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line.substr(0, line.size() - 2));  // without CR LF
    while (std::getline(in, field, ',')) fields.push_back(field);
    if (!line.empty() && line[line.size() - 3] == ',') fields.push_back("");
    return fields;
  };
  const std::vector<std::string> header = split(sizingCsvHeader(CsvTable::Options));
  std::istringstream rows(sizedJobCsvRows(sized, models, CsvTable::Options));
  std::string row;
  for (int k = 0; k < option; ++k) std::getline(rows, row);
  const std::vector<std::string> fields = split(row + "\n");
  EXPECT_EQ(fields.size(), header.size());
  std::map<std::string, std::string> named;
  for (std::size_t k = 0; k < header.size() && k < fields.size(); ++k) named[header[k]] = fields[k];
  return named;
}

class SizingEngineOutput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    models = new sizing::ModelData(loadModelDataFrom(PLANKA_BINARY_DIR "/data"));
  }
  static void TearDownTestSuite() { delete models; }
  static sizing::ModelData* models;
};
sizing::ModelData* SizingEngineOutput::models = nullptr;

TEST_F(SizingEngineOutput, ATankAClassAndG2GiveTheirFiguresInEveryFormat) {
  sizing::Job job = pumps();
  job.extras.tankGallons = 500;
  job.extras.classHours = 24;
  job.extras.frequencyClassG2 = true;
  const SizedJob sized = sizeJobOf("PUMPS.toml", job, *models);
  ASSERT_GT(optionsFound(sized), 0);
  const Json j = sizedJobJson(sized, *models);
  const std::string text = sizedJobText(sized, *models);
  for (int k = 1; k <= optionsFound(sized); ++k) {
    SCOPED_TRACE(k);
    const sizing::OptionFigures& f = sized.sizing.optionFigures[static_cast<std::size_t>(k)];
    const Json& o = j["options"][static_cast<std::size_t>(k - 1)];
    ASSERT_TRUE(f.fuel.perHour && f.fuel.runHours && f.fuel.classFuelGallons);
    EXPECT_EQ(o["fuelUnit"], "gal/h");
    EXPECT_EQ(static_cast<float>(o["fuelPerHour"].get<double>()), *f.fuel.perHour);
    EXPECT_NEAR(o["runHours"].get<double>(), 500 / o["fuelPerHour"].get<double>(), 1e-3);
    EXPECT_NEAR(o["classFuel"].get<double>(), 1.33 * 24 * o["fuelRates"][3].get<double>(), 1e-3);
    ASSERT_EQ(o["stepPickupPercent"].size(), 2u);
    // G2 asked: every option takes every step within its acceptance.
    EXPECT_EQ(o["stepsWithinAcceptance"], true);
    EXPECT_LE(o["largestStepPickupPercent"].get<double>(), o["loadAcceptancePercent"].get<double>());

    const auto row = csvRow(sized, *models, k);
    EXPECT_EQ(row.at("fuelPerHour"), shortestText(*f.fuel.perHour));
    EXPECT_EQ(row.at("runHours"), shortestText(*f.fuel.runHours));
    EXPECT_EQ(row.at("classFuel"), shortestText(*f.fuel.classFuelGallons));
    EXPECT_EQ(row.at("stepPickupPercent"), shortestText(f.steps.pickupPercent[0]) + ";" +
                                               shortestText(f.steps.pickupPercent[1]));
    EXPECT_EQ(row.at("stepsWithinAcceptance"), "1");
    EXPECT_EQ(row.at("fuelUnit"), "gal/h");

    EXPECT_NE(text.find("      TANK 500 GAL: " + fixedText(*f.fuel.runHours, 1) +
                        " H AT THIS LOAD\n"),
              std::string::npos);
    EXPECT_NE(text.find("      NFPA 110 CLASS 24: " + fixedText(*f.fuel.classFuelGallons, 1) +
                        " GAL (133 % OF THE CLASS HOURS AT FULL LOAD)\n"),
              std::string::npos);
  }
  // Step 1 by hand: 60 hp code G is 357 kVA locked rotor x 0.35, with the 10 kW of lighting:
  // 134.95 kW; step 2 the same motor and 120 kW of heaters at 1.0: 244.95 kW.
  const sizing::SizingOption& first = sized.sizing.options.options[1];
  EXPECT_NEAR(j["options"][0]["stepPickupPercent"][0].get<double>(), 134.95 * 100 / first.ratedKw,
              1e-3);
  EXPECT_NEAR(j["options"][0]["stepPickupPercent"][1].get<double>(), 244.95 * 100 / first.ratedKw,
              1e-3);

  // Without G2 the first options may take a step beyond their acceptance and stay options.
  job.extras.frequencyClassG2 = false;
  const SizedJob shown = sizeJobOf("PUMPS.toml", job, *models);
  ASSERT_GT(optionsFound(shown), 0);
  EXPECT_LT(shown.sizing.options.options[1].ratedKw, first.ratedKw);
  EXPECT_FALSE(shown.sizing.optionFigures[1].steps.allWithin());
}

TEST_F(SizingEngineOutput, NoDataIsNullAnEmptyFieldAndSaidInTheText) {
  sizing::ModelData bare = *models;
  bare.engine = {};
  sizing::Job job = pumps();
  job.extras.tankGallons = 500;
  job.extras.classHours = 2;
  const SizedJob sized = sizeJobOf("PUMPS.toml", job, bare);
  ASSERT_GT(optionsFound(sized), 0);
  const Json o = sizedJobJson(sized, bare)["options"][0];
  for (const char* key : {"fuelPerHour", "fuelAtQuarterLoadRate", "fuelRates", "runHours",
                          "classFuel", "aspiration", "loadAcceptancePercent",
                          "stepWithinAcceptance", "stepsWithinAcceptance"}) {
    EXPECT_TRUE(o[key].is_null()) << key;
  }
  EXPECT_EQ(o["fuelUnit"], "gal/h");  // the unit of the job's fuel all the same
  EXPECT_EQ(o["stepPickupPercent"].size(), 2u);  // the load's own figures need no data
  const auto row = csvRow(sized, bare, 1);
  for (const char* key : {"fuelPerHour", "fuelAtQuarterLoadRate", "runHours", "classFuel",
                          "aspiration", "loadAcceptancePercent", "stepsWithinAcceptance"}) {
    EXPECT_EQ(row.at(key), "") << key;
  }
  const std::string text = sizedJobText(sized, bare);
  EXPECT_NE(text.find("% OF RATED KW: NO DATA\n      TANK 500 GAL: NO DATA\n"
                      "      NFPA 110 CLASS 2: NO DATA\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(", G2 ACCEPTANCE: NO DATA\n"), std::string::npos);

  // A gaseous fuel has no tank nor class figure, whatever the data.
  job.configuration.fuel = 4;
  job.loads = {line(1, 1, 10, "G", "PUMP")};
  const std::string gas = sizedJobText(sizeJobOf("GAS.toml", job, *models), *models);
  EXPECT_NE(gas.find("TANK 500 GAL: NO RUN TIME, A GASEOUS FUEL\n"), std::string::npos) << gas;
  EXPECT_NE(gas.find("NFPA 110 CLASS 2: NO TANK FUEL, A GASEOUS FUEL\n"), std::string::npos);
  EXPECT_NE(gas.find(" FT3/H"), std::string::npos);
}

TEST_F(SizingEngineOutput, ASavedJobKeepsItsOptionsAndGetsTheFiguresBeside) {
  for (const char* name : {"HOUSE.GSC", "PUMPSTN.GSC", "HOSPITAL.GSC"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string(PLANKA_SOURCE_DIR "/data/examples/") + name;
    sizing::ModelData bare = *models;
    bare.engine = {};
    const SizedJob with = readAndSizeJob(path, *models);
    const SizedJob without = readAndSizeJob(path, bare);
    ASSERT_EQ(optionsFound(with), optionsFound(without));
    Json a = sizedJobJson(with, *models);
    Json b = sizedJobJson(without, bare);
    for (std::size_t k = 0; k < a["options"].size(); ++k) {
      EXPECT_FALSE(a["options"][k]["fuelPerHour"].is_null());
      EXPECT_TRUE(a["options"][k]["runHours"].is_null());  // no tank asked
      EXPECT_TRUE(a["options"][k]["classFuel"].is_null());
      // Every other figure is the same with or without the engine data.
      for (const char* key : {"fuelPerHour", "fuelAtQuarterLoadRate", "fuelRates", "aspiration",
                              "loadAcceptancePercent", "stepWithinAcceptance",
                              "stepsWithinAcceptance"}) {
        a["options"][k].erase(key);
        b["options"][k].erase(key);
      }
    }
    EXPECT_EQ(a, b);
    std::istringstream lines(sizedJobText(with, *models));
    std::string l;
    while (std::getline(lines, l)) EXPECT_LE(l.size(), 80u) << l;
  }
}

}  // namespace
}  // namespace planka::cli
