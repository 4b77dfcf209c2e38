// The configuration file byte for byte, read back into the same job, and refused whole when it
// is short or holds values no job can have.

#include "sizing/program/configuration_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace planka::sizing {
namespace {

// Checks the saved job's text format from both ends: writing a sample job must give fixed bytes,
// and reading those bytes must give the job back or nothing at all. twoLoadJob, twoLoads and
// kTwoLoadFile describe the same job, twice as structures and once as text, so a change to one
// needs the matching change in the others. Later tests cut, edit or extend that text to find where
// reading stops or refuses.
SizingConfiguration twoLoadJob() {
  SizingConfiguration c;
  c.project = "NORTH WING" + std::string(20, ' ');
  c.jobDate = "12-22-2026";
  c.jobTime = "10:30:00";
  c.voltsPhase = 3;
  c.voltageDip = 2;
  c.fuel = 1;
  c.altitudeFt = 1500;
  c.temperatureF = 77.5f;
  c.lightingKw = 0.75f;
  return c;
}

MotorLoadList twoLoads() {
  MotorLoadList loads;
  loads.loadCount = 2;
  // Loads are counted from 1, so lines[3] is the first unused one here. runningKw and startingKva
  // have no line in the file: the 11 and 60 must not show up in the written text.
  loads.lines[1] = {.step = 1,
                    .quantity = 2,
                    .horsepower = 7.5f,
                    .codeLetter = "a",
                    .description = "PUMP" + std::string(26, ' '),
                    .runningKw = 11,
                    .startingKva = 60};
  loads.lines[2] = {.step = 2,
                    .quantity = 1,
                    .horsepower = 15,
                    .codeLetter = "G",
                    .description = "FAN" + std::string(27, ' ')};
  return loads;
}

// Ten lines describe the job, the tenth being the load count, and each load adds five: code
// letter, description, step, quantity, horsepower. That gives 10 + 2 * 5 = 20. A number has a
// blank in front, where a minus sign would stand, and one behind.
const std::string kTwoLoadFile =
    "NORTH WING                    \r\n"
    "12-22-2026\r\n"
    "10:30:00\r\n"
    " 3 \r\n"
    " 2 \r\n"
    " 1 \r\n"
    " 1500 \r\n"
    " 77.5 \r\n"
    " .75 \r\n"
    " 2 \r\n"
    "a\r\n"
    "PUMP                          \r\n"
    " 1 \r\n"
    " 2 \r\n"
    " 7.5 \r\n"
    "G\r\n"
    "FAN                           \r\n"
    " 2 \r\n"
    " 1 \r\n"
    " 15 \r\n";

// The file cut after each of its complete lines but the last.
std::vector<std::string> linePrefixes(const std::string& file) {
  std::vector<std::string> prefixes;
  // The text has to end in a line end: the last find then gives end + 2 equal to the size, and the
  // loop stops without adding the whole file. Twenty lines give 19 prefixes.
  for (std::size_t end = file.find("\r\n"); end + 2 < file.size();
       end = file.find("\r\n", end + 2)) {
    prefixes.push_back(file.substr(0, end + 2));
  }
  return prefixes;
}

TEST(ConfigurationFileTest, AJobWithTwoLoadsIsWrittenAsTwentyLines) {
  EXPECT_EQ(writeConfigurationFile(twoLoadJob(), twoLoads()), kTwoLoadFile);
}

TEST(ConfigurationFileTest, AJobWithoutLoadsIsTenLinesEndingInTheCountZero) {
  SizingConfiguration fresh;
  EXPECT_EQ(writeConfigurationFile(fresh, MotorLoadList{}),
            "\r\n\r\n\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
}

TEST(ConfigurationFileTest, ReadingGivesTheSameJobBackWithTheLinesAfterTheLastEmpty) {
  const std::optional<SavedJob> job = readConfigurationFile(kTwoLoadFile);
  ASSERT_TRUE(job);
  const SizingConfiguration& c = job->configuration;
  EXPECT_EQ(c.project, twoLoadJob().project);
  EXPECT_EQ(c.jobDate, "12-22-2026");
  EXPECT_EQ(c.jobTime, "10:30:00");
  EXPECT_EQ(c.voltsPhase, 3);
  EXPECT_EQ(c.voltageDip, 2);
  EXPECT_EQ(c.fuel, 1);
  EXPECT_EQ(c.altitudeFt, 1500);
  EXPECT_EQ(c.temperatureF, 77.5f);
  EXPECT_EQ(c.lightingKw, 0.75f);
  ASSERT_EQ(job->loads.loadCount, 2);
  const MotorLoad& first = job->loads.lines[1];
  EXPECT_EQ(first.codeLetter, "a");
  EXPECT_EQ(first.description, "PUMP" + std::string(26, ' '));
  EXPECT_EQ(first.step, 1);
  EXPECT_EQ(first.quantity, 2);
  EXPECT_EQ(first.horsepower, 7.5f);
  EXPECT_EQ(first.runningKw, 0);  // computed again by the next sizing
  EXPECT_EQ(job->loads.lines[2].description, "FAN" + std::string(27, ' '));
  EXPECT_EQ(job->loads.lines[2].horsepower, 15);
  EXPECT_TRUE(job->loads.lines[3].codeLetter.empty());
  // Written again, the job gives the same bytes.
  EXPECT_EQ(writeConfigurationFile(c, job->loads), kTwoLoadFile);
}

TEST(ConfigurationFileTest, NumbersOfSevenDigitsAndFractionsSurviveTheRoundTrip) {
  SizingConfiguration c = twoLoadJob();
  c.altitudeFt = 14999.99f;
  c.temperatureF = 0.1f;
  c.lightingKw = 123.4567f;
  MotorLoadList loads = twoLoads();
  loads.lines[2].horsepower = 0.3333333f;
  // The values are compared without a tolerance, so the writer must put out enough digits for the
  // reader to reach the same float. Rounded to six digits, 14999.99 would come back as 15000.
  const std::optional<SavedJob> job = readConfigurationFile(writeConfigurationFile(c, loads));
  ASSERT_TRUE(job);
  EXPECT_EQ(job->configuration.altitudeFt, c.altitudeFt);
  EXPECT_EQ(job->configuration.temperatureF, c.temperatureF);
  EXPECT_EQ(job->configuration.lightingKw, c.lightingKw);
  EXPECT_EQ(job->loads.lines[2].horsepower, loads.lines[2].horsepower);
}

TEST(ConfigurationFileTest, AFileThatEndsBeforeItsLastItemIsNotAConfiguration) {
  for (const std::string& prefix : linePrefixes(kTwoLoadFile)) {
    EXPECT_FALSE(readConfigurationFile(prefix)) << "file cut to:\n" << prefix;
  }
  EXPECT_FALSE(readConfigurationFile(""));
}

TEST(ConfigurationFileTest, ValuesNoJobCanHoldAreRefused) {
  auto replacingLine = [](int line, const std::string& with) {
    std::string file = kTwoLoadFile;
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) start = file.find("\r\n", start) + 2;
    return file.replace(start, file.find("\r\n", start) - start, with);
  };
  const struct {
    int line;
    const char* value;
  } cases[] = {
      {4, " 7 "},       // volts and phase beyond the sixth choice
      {5, "-1 "},       // voltage dip below "not chosen"
      {6, " 5 "},       // fuel beyond the fourth choice
      {10, " 19 "},     // more loads than the list holds
      {10, "-2 "},      // a negative load count
      {7, " 1E+99 "},   // an altitude no single-precision number holds
      {15, " 1E+40 "},  // a horsepower likewise
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(readConfigurationFile(replacingLine(c.line, c.value)))
        << "line " << c.line << " = '" << c.value << "'";
  }
  // The boundaries themselves are accepted.
  EXPECT_TRUE(readConfigurationFile(replacingLine(6, " 4 ")));
  // Zero stands for a choice not made yet, as in a fresh job, so it must load.
  EXPECT_TRUE(readConfigurationFile(replacingLine(4, " 0 ")));
}

TEST(ConfigurationFileTest, NothingAfterTheLastItemIsRead) {
  const std::optional<SavedJob> job = readConfigurationFile(kTwoLoadFile + "H\r\nEXTRA\r\n 9 \r\n");
  ASSERT_TRUE(job);
  EXPECT_EQ(job->loads.loadCount, 2);
  EXPECT_TRUE(job->loads.lines[3].codeLetter.empty());
}

TEST(ConfigurationFileTest, ALineEndInsideATextWouldShiftTheItemsAndIsWrittenAsABlank) {
  SizingConfiguration c = twoLoadJob();
  c.project = "A\r\nB";
  const std::optional<SavedJob> job = readConfigurationFile(writeConfigurationFile(c, twoLoads()));
  ASSERT_TRUE(job);
  // CR and LF become one blank each, hence two blanks between A and B. Written as they are, they
  // would put B on a line of its own, to be read as the date.
  EXPECT_EQ(job->configuration.project, "A  B");
  EXPECT_EQ(job->configuration.jobDate, "12-22-2026");
}

TEST(ConfigurationFileTest, IdentifyReadsCommaSeparatedItemsSoACommaInTheProjectSpillsOver) {
  const std::optional<ConfigurationIdentity> plain = identifyConfigurationFile(kTwoLoadFile);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->project, "NORTH WING");  // an item loses its trailing blanks
  EXPECT_EQ(plain->date, "12-22-2026");
  EXPECT_EQ(plain->time, "10:30:00");

  // A comma ends an item just as a line end does. The project therefore fills the first two items,
  // and the real date comes third and is reported as the time.
  const std::optional<ConfigurationIdentity> comma =
      identifyConfigurationFile("NORTH WING, PHASE 2\r\n12-22-2026\r\n10:30:00\r\n 0 \r\n");
  ASSERT_TRUE(comma);
  EXPECT_EQ(comma->project, "NORTH WING");
  EXPECT_EQ(comma->date, "PHASE 2");
  EXPECT_EQ(comma->time, "12-22-2026");

  EXPECT_FALSE(identifyConfigurationFile("ONLY\r\nTWO\r\n"));
}

}  // namespace
}  // namespace planka::sizing
