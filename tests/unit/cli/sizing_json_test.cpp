// The JSON document of a sizing against the engine's own figures: for each sample job, every
// figure of every option, load and total equals what the load arithmetic and the option search
// give, and no figure of the engine is missing from the document.

#include "cli/formats/sizing_json.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cli/jobs/data_location.h"
#include "cli/jobs/job_reader.h"
#include "sizing/engine/load_figures.h"
#include "sizing/engine/model_data_files.h"
#include "sizing/engine/option_search.h"
#include "sizing/job/saved_job_conversion.h"

namespace planka::cli {
namespace {

using Json = nlohmann::ordered_json;

// Sizes each sample job twice, once through the JSON writer and once by calling the engine
// directly, and compares the two field by field. Tables of key and member pointer drive the
// comparison, so one loop covers the fields of an option and another the numbers of a load. The
// direct run has a fixed order: convert the job, compute the load figures, then search the options
// from those totals. A separate test holds the display texts of one job to literal strings.
struct OptionField {
  const char* key;
  float sizing::SizingOption::*member;
};

// Every field of an option (sizing_option.h); the test fails when one has no key.
constexpr OptionField kOptionFields[] = {
    {"modelRow", &sizing::SizingOption::modelRow},
    {"ratedKw", &sizing::SizingOption::ratedKw},
    {"powerFactor", &sizing::SizingOption::powerFactor},
    {"deratedKw", &sizing::SizingOption::deratedKw},
    {"percentUsed", &sizing::SizingOption::percentUsed},
    {"ratedKva", &sizing::SizingOption::ratedKva},
    {"maxStartingKva", &sizing::SizingOption::maxStartingKva},
    {"startMode", &sizing::SizingOption::startMode},
    {"actualDipPercent", &sizing::SizingOption::actualDipPercent},
    {"over85", &sizing::SizingOption::over85},
};
// Works because the option consists of floats: ten entries x 4 bytes = 40. An eleventh float
// member makes the struct 44 bytes and stops the build until it gets an entry above.
static_assert(sizeof(sizing::SizingOption) == std::size(kOptionFields) * sizeof(float),
              "an option field has no JSON key in this test");

struct LoadField {
  const char* key;
  float sizing::MotorLoad::*member;
};
constexpr LoadField kLoadFields[] = {
    {"step", &sizing::MotorLoad::step},
    {"quantity", &sizing::MotorLoad::quantity},
    {"horsepower", &sizing::MotorLoad::horsepower},
    {"runningKw", &sizing::MotorLoad::runningKw},
    {"startingKva", &sizing::MotorLoad::startingKva},
};

// JSON numbers are read as double; narrowing gives back the engine's float even when the document
// holds a short decimal for it. A null throws here, so fields that may be null are tested with
// is_null instead.
float asFloat(const Json& value) { return static_cast<float>(value.get<double>()); }

class SizingJson : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    models = new sizing::ModelData(sizing::loadModelData(PLANKA_BINARY_DIR "/data"));
  }
  static void TearDownTestSuite() { delete models; }
  static sizing::ModelData* models;
};
sizing::ModelData* SizingJson::models = nullptr;

TEST_P(SizingJson, EveryFigureIsTheEngines) {
  const std::string path = std::string(PLANKA_SOURCE_DIR "/data/examples/") + GetParam();
  const Json document = sizedJobJson(readAndSizeJob(path, *models), *models);

  // The engine run on its own, step by step, as the sizing screen runs it, on the job as the
  // screens hold it (the sample jobs are plain .GSC jobs).
  const sizing::Job read = readJobFile(path).job;
  // Checked before the conversion, because the direct run works on the saved form and the
  // expectations below hold for a plain job.
  ASSERT_TRUE(read.isPlainConfiguration());
  sizing::SavedJob job = sizing::savedJobOf(read);
  // Runs before the load checks below, which read the running kW and starting kVA from this same
  // job object, and before the search, which takes these totals.
  const sizing::LoadTotals totals =
      sizing::computeLoadFigures(job.loads, job.configuration.lightingKw, models->runningKw);
  const sizing::OptionList options =
      sizing::searchOptions(job.configuration, totals, models->text, models->table);
  ASSERT_GT(options.optionCount, 0);

  EXPECT_EQ(asFloat(document["totals"]["totalRunningKw"]), totals.totalRunningKw);
  EXPECT_EQ(asFloat(document["totals"]["totalStartingKva"]), totals.totalStartingKva);
  EXPECT_EQ(asFloat(document["totals"]["worstStepKva"]), totals.worstStepKva);
  // No sizing factor applies in a plain job, so the alternator requirement is the running kW
  // itself.
  EXPECT_EQ(asFloat(document["totals"]["alternatorKwRequired"]), totals.totalRunningKw);
  ASSERT_EQ(document["steps"].size(), static_cast<std::size_t>(totals.stepCount));
  for (int k = 0; k < totals.stepCount; ++k) {
    const Json& step = document["steps"][static_cast<std::size_t>(k)];
    EXPECT_EQ(asFloat(step["step"]), totals.steps[static_cast<std::size_t>(k)].step);
    // The engine holds the step as a float; the document must write 1, not 1.0.
    EXPECT_TRUE(step["step"].is_number_integer());
    EXPECT_EQ(asFloat(step["demandKva"]), totals.steps[static_cast<std::size_t>(k)].demandKva);
    // With the motors started across the line nothing lowers their starting kVA, so both demands
    // equal one engine figure.
    EXPECT_EQ(asFloat(step["lockedRotorDemandKva"]),
              totals.steps[static_cast<std::size_t>(k)].demandKva);
  }

  ASSERT_EQ(document["loads"].size(), static_cast<std::size_t>(job.loads.loadCount));
  for (int i = 1; i <= job.loads.loadCount; ++i) {
    const sizing::MotorLoad& load = job.loads.lines[static_cast<std::size_t>(i)];
    const Json& line = document["loads"][static_cast<std::size_t>(i - 1)];
    for (const LoadField& field : kLoadFields) {
      EXPECT_EQ(asFloat(line[field.key]), load.*field.member) << "load " << i << " " << field.key;
    }
    EXPECT_EQ(line["codeLetter"], load.codeLetter);
    // The text as a program reads it: without the blanks that fill its field.
    const std::string description = load.description.substr(0, load.description.find_last_not_of(' ') + 1);
    // For "PUMP" followed by blanks the last non-blank is at index 3, so four characters stay. In
    // an all-blank field npos + 1 wraps to 0 and the expected text is empty.
    EXPECT_EQ(line["description"], description);
    EXPECT_TRUE(line["step"].is_number_integer());
    EXPECT_TRUE(line["quantity"].is_number_integer());
    // A saved job is plain: every motor across the line, every load linear.
    EXPECT_EQ(line["start"], "across-the-line");
    EXPECT_EQ(asFloat(line["lockedRotorKva"]), load.startingKva);
    EXPECT_TRUE(line["tap"].is_null());
    EXPECT_TRUE(line["currentLimit"].is_null());
    EXPECT_TRUE(line["sizingFactor"].is_null());
  }

  ASSERT_EQ(document["optionCount"], options.optionCount);
  ASSERT_EQ(document["options"].size(), static_cast<std::size_t>(options.optionCount));
  for (int k = 1; k <= options.optionCount; ++k) {
    const sizing::SizingOption& option = options.options[static_cast<std::size_t>(k)];
    const Json& shown = document["options"][static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(shown["option"], k);
    EXPECT_TRUE(shown["modelRow"].is_number_integer());
    EXPECT_EQ(asFloat(shown["alternatorKwRequired"]), totals.totalRunningKw);
    for (const OptionField& field : kOptionFields) {
      // Indexing a const document by a missing key is undefined in this JSON library, so the test
      // must stop here first.
      ASSERT_TRUE(shown.contains(field.key)) << field.key;
      const Json& value = shown[field.key];
      const float expected = option.*field.member;
      // The engine's flag is a float, 1 when set, and becomes a JSON boolean, which asFloat could
      // not read.
      if (std::string(field.key) == "over85") {
        EXPECT_EQ(value.get<bool>(), expected == 1) << "option " << k;
      } else if (std::string(field.key) == "actualDipPercent" &&
                 option.startMode != sizing::start_mode::AllAtOnce) {
        EXPECT_TRUE(value.is_null()) << "option " << k;  // the viewer shows no dip then
      } else {
        EXPECT_EQ(asFloat(value), expected) << "option " << k << " " << field.key;
      }
    }
    const sizing::ModelTextRow& model = models->text.row(static_cast<int>(option.modelRow));
    EXPECT_EQ(shown["setModel"], model.setModel);
    EXPECT_EQ(shown["frame"], model.frame);
  }
}

INSTANTIATE_TEST_SUITE_P(SampleJobs, SizingJson,
                         ::testing::Values("HOUSE.GSC", "PUMPSTN.GSC", "HOSPITAL.GSC"));

TEST(SizingJsonTexts, TheViewersTextsAccompanyTheFigures) {
  const sizing::ModelData models = sizing::loadModelData(PLANKA_BINARY_DIR "/data");
  const Json document =
      sizedJobJson(readAndSizeJob(PLANKA_SOURCE_DIR "/data/examples/HOSPITAL.GSC", models), models);
  // In this job the first option starts its loads in steps and the last all at once, so one
  // document covers both wordings.
  const Json& first = document["options"][0];
  EXPECT_EQ(first["cooling"], "LIQUID COOLED");
  EXPECT_EQ(first["startModeText"], "I F   L O A D S   A R E   S T A R T E D   I N   S T E P S");
  EXPECT_EQ(first["requirementsText"],
            "THIS GENERATOR MEETS THE MINIMUM REQUIREMENTS FOR A 20% VOLTAGE DIP");
  EXPECT_EQ(first["note"].size(), 2u);  // 91 % used
  EXPECT_EQ(first["note"], Json::array({"N O T E:  WHEN THE AVAILABLE KW'S USED EXCEEDS 85%,",
                                        "THIS MODEL IS NOT GENERALLY RECOMMENDED"}));
  const Json& last = document["options"].back();
  EXPECT_EQ(last["startModeText"], "WITH ALL LOADS STARTING   A T   T H E   S A M E   T I M E");
  EXPECT_EQ(last["actualDipText"].get<std::string>().rfind("ACTUAL VOLTAGE DIP IS", 0), 0u);
  EXPECT_EQ(last["actualDipText"], "ACTUAL VOLTAGE DIP IS 17.6 %");
  // The letter-spaced texts also as plain words.
  EXPECT_EQ(first["startModeWords"], "in steps");
  EXPECT_EQ(last["startModeWords"], "all at once");
  // The plain form joins the note's two lines with one space and closes up the spaced letters of
  // the first word.
  EXPECT_EQ(first["noteWords"], "NOTE: WHEN THE AVAILABLE KW'S USED EXCEEDS 85%, THIS MODEL IS "
                                "NOT GENERALLY RECOMMENDED");
  // An option without a note gets an empty string, not null.
  EXPECT_EQ(last["noteWords"], "");
  EXPECT_EQ(document["configuration"]["fuelText"], "DIESEL");
  EXPECT_EQ(document["configuration"]["voltsPhaseText"], "277/480 VOLTS   3 PHASE");
}

}  // namespace
}  // namespace planka::cli
