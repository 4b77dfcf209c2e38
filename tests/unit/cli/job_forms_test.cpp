// A job without extensions is the same job as a .GSC, a TOML and a JSON file: read through the
// command line's reader (which tells the form by content), each of the three gives the same
// `planka size` output in every format, the same option report and the same specification,
// byte for byte. Proven on the shipped samples and on 400 random jobs of a fixed seed; and the
// TOML and JSON forms written back as .GSC give the .GSC's own bytes.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cli/arguments/command_error.h"
#include "cli/formats/sizing_csv.h"
#include "cli/formats/sizing_json.h"
#include "cli/formats/sizing_text.h"
#include "cli/jobs/job_reader.h"
#include "cli/jobs/sized_job.h"
#include "cli/output/genset_specification_bytes.h"
#include "cli/output/option_report_bytes.h"
#include "files/temp_directory.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/model_data_files.h"
#include "sizing/job/job_file.h"
#include "sizing/job/saved_job_conversion.h"

namespace planka::cli {
namespace {

class JobForms : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    models = new sizing::ModelData(sizing::loadModelData(PLANKA_BINARY_DIR "/data"));
  }
  static void TearDownTestSuite() { delete models; }

  // Everything a user sees of the job: the size output in its three formats (the file name
  // given alike), and the report and specification of the first and last options (or the
  // message that refuses them).
  static std::string whatIsSeen(const std::string& path) {
    const SizedJob sized = sizeJobOf("JOB", readJobFile(path).job, *models);
    std::string seen = sizedJobText(sized, *models) + sizedJobJson(sized, *models).dump() +
                       sizedJobCsvRows(sized, *models, CsvTable::Options) +
                       sizedJobCsvRows(sized, *models, CsvTable::Loads);
    const int count = optionsFound(sized);
    for (int option : {1, count}) {
      try {
        seen += optionReportBytes(sized, option, *models);
      } catch (const CommandError& error) {
        seen += error.what();
      }
      seen += specificationOf(sized, option);
    }
    return seen;
  }

  // The specification with the answers the request asks for this option.
  static std::string specificationOf(const SizedJob& sized, int option) {
    std::string last;
    for (const char* cooling : {"", "2"}) {
      for (const char* tank : {"", "7"}) {
        SpecificationAnswers answers;
        answers.governor = "1";
        if (*cooling) answers.cooling = cooling;
        if (*tank) answers.dayTank = tank;
        try {
          return gensetSpecificationBytes(sized, option, *models, answers);
        } catch (const CommandError& error) {
          last = error.what();
        }
      }
    }
    return last;
  }

  // The job as a .GSC, TOML and JSON file; each seen the same, and the TOML and JSON written
  // back as .GSC give the .GSC's bytes.
  void expectSameInEveryForm(const std::string& gsc, const std::string& name) {
    SCOPED_TRACE(name);
    const sizing::Job job = sizing::readJobFileContent(gsc, "job.GSC").job;
    const std::string toml = sizing::jobFileBytes(job, sizing::JobFileFormat::Toml);
    const std::string json = sizing::jobFileBytes(job, sizing::JobFileFormat::Json);
    for (const std::string& form : {toml, json}) {
      const sizing::Job back = sizing::readJobFileContent(form, "job").job;
      ASSERT_TRUE(back.isPlainConfiguration());
      EXPECT_EQ(sizing::jobFileBytes(back, sizing::JobFileFormat::Configuration), gsc);
    }
    directory.put(name + ".GSC", gsc);
    directory.put(name + ".toml", toml);
    directory.put(name + ".json", json);
    const std::string seen = whatIsSeen(directory / (name + ".GSC"));
    EXPECT_EQ(whatIsSeen(directory / (name + ".toml")), seen);
    EXPECT_EQ(whatIsSeen(directory / (name + ".json")), seen);
  }

  static sizing::ModelData* models;
  planka::testing::TempDirectory directory;
};

sizing::ModelData* JobForms::models = nullptr;

TEST_F(JobForms, TheSamplesAreTheSameInEveryForm) {
  for (const char* sample : {"HOUSE", "PUMPSTN", "HOSPITAL"}) {
    const std::string gsc = planka::testing::TempDirectory::readFile(
        std::string(PLANKA_SOURCE_DIR "/data/examples/") + sample + ".GSC");
    ASSERT_FALSE(gsc.empty());
    expectSameInEveryForm(gsc, sample);
    // The shipped TOML sample is that job.
    const std::string toml = planka::testing::TempDirectory::readFile(
        std::string(PLANKA_SOURCE_DIR "/data/examples/") + sample + ".toml");
    EXPECT_EQ(sizing::jobFileBytes(sizing::readJobFileContent(toml, "x").job,
                                   sizing::JobFileFormat::Configuration),
              gsc);
  }
}

// A number as the screens take it typed: up to `decimals` places, within [low, high].
float typed(std::mt19937& random, double low, double high, int decimals) {
  const double scale = std::pow(10.0, decimals);
  std::uniform_int_distribution<long> pick(static_cast<long>(std::ceil(low * scale)),
                                           static_cast<long>(std::floor(high * scale)));
  const std::string text = std::to_string(static_cast<double>(pick(random)) / scale);
  return static_cast<float>(std::stod(text));
}

// A text as its field holds it typed: printable characters of the PC character set (some from
// its upper half), filled with blanks to the field; sometimes never entered (empty).
std::string typedText(std::mt19937& random, std::size_t width) {
  std::uniform_int_distribution<int> length(0, static_cast<int>(width));
  std::uniform_int_distribution<int> ascii(32, 126);
  std::uniform_int_distribution<int> upper(128, 255);
  std::uniform_int_distribution<int> chance(0, 9);
  if (chance(random) == 0) return "";
  std::string text;
  for (int n = length(random); n > 0; --n) {
    text += static_cast<char>(chance(random) == 0 ? upper(random) : ascii(random));
  }
  text.resize(width, ' ');
  return text;
}

TEST_F(JobForms, FourHundredRandomJobsAreTheSameInEveryForm) {
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> choice6(1, 6);
  std::uniform_int_distribution<int> choice4(1, 4);
  std::uniform_int_distribution<int> loads(0, sizing::MaxLoadLines);
  std::uniform_int_distribution<int> step(1, 18);
  std::uniform_int_distribution<int> code(1, sizing::CodeLetterCount);
  std::uniform_int_distribution<int> coin(0, 1);
  for (int n = 0; n < 400; ++n) {
    sizing::SavedJob saved;
    sizing::SizingConfiguration& c = saved.configuration;
    c.voltsPhase = static_cast<std::int16_t>(choice6(random));
    c.voltageDip = static_cast<std::int16_t>(choice6(random));
    c.fuel = static_cast<std::int16_t>(choice4(random));
    c.altitudeFt = typed(random, 0, 15000, coin(random));
    c.temperatureF = typed(random, 0, 125, coin(random));
    c.lightingKw = typed(random, 0, 999.9, 1);
    c.project = typedText(random, 30);
    c.jobDate = "12-24-2026";
    c.jobTime = "10:15:3" + std::to_string(n % 10);
    saved.loads.loadCount = static_cast<std::int16_t>(loads(random));
    for (int i = 1; i <= saved.loads.loadCount; ++i) {
      sizing::MotorLoad& load = saved.loads.lines[static_cast<std::size_t>(i)];
      load.step = static_cast<float>(step(random));
      load.quantity = typed(random, 1, 99, 0);
      load.horsepower = typed(random, 0.01, 300, 2);
      const sizing::CodeLetterRow& row = sizing::codeLetterRow(code(random));
      load.codeLetter = std::string(coin(random) ? row.upper : row.lower);
      load.description = typedText(random, 30);
    }
    expectSameInEveryForm(sizing::writeConfigurationFile(saved.configuration, saved.loads),
                          "JOB" + std::to_string(n));
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace planka::cli
