// The configuration file byte for byte, read back into the same job, and refused whole when it
// is short or holds values no job can have.

#include "sizing/documents/configuration_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace planka::sizing {
namespace {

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
  // The lines are counted from 1, so slot 0 stays unused. Running kW 11 and starting kVA 60 are
  // set here but have no line in kTwoLoadFile, which shows that computed figures are not saved.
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

// A number has a blank after it and a blank or a minus sign before it, and a fraction has no
// leading zero: 0.75 becomes " .75 ". Within a load the code letter and the description come
// before step, quantity and horsepower, another order than in MotorLoad.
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
  // Stops at the line end that closes the file, so twenty lines give nineteen prefixes. The file
  // has to end in CR LF: otherwise find would return npos, and npos + 2 wraps round to 1 and
  // passes the size check.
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
  // Each of these figures has at most seven significant digits, few enough here for the printed
  // decimal to lead back to the same float, so the test can ask for exact equality.
  c.altitudeFt = 14999.99f;
  c.temperatureF = 0.1f;
  c.lightingKw = 123.4567f;
  MotorLoadList loads = twoLoads();
  loads.lines[2].horsepower = 0.3333333f;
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

// kTwoLoadFile with its line `line` (from 1) replaced.
std::string replacingLine(int line, const std::string& with) {
  std::string file = kTwoLoadFile;
  std::size_t start = 0;
  for (int i = 1; i < line; ++i) start = file.find("\r\n", start) + 2;
  // Only the text before the CR LF is replaced, so the items below keep their line numbers
  // whatever the length of the new value.
  return file.replace(start, file.find("\r\n", start) - start, with);
}

TEST(ConfigurationFileTest, ValuesTheScreensNeverProduceAreRefusedNamingTheLine) {
  // The reason quotes the value as the file spells it, .5 or 1E+99. A code letter has to match
  // exactly, so "A " is refused although the reason shows only A, and a control byte appears there
  // as a blank. Horsepower is either 0 or .01 to 300, which is why .005 fails here while 0 and .01
  // pass in the next test.
  const struct {
    int line;
    const char* value;
    const char* reason;
  } cases[] = {
      {4, " 7 ", "line 4: volts and phase choice 7 out of range"},
      {4, " 6.5 ", "line 4: volts and phase choice 6.5 out of range"},
      {5, "-1 ", "line 5: voltage dip choice -1 out of range"},
      {6, " 5 ", "line 6: fuel choice 5 out of range"},
      {7, "-1 ", "line 7: altitude -1 out of range"},
      {7, " 15000.01 ", "line 7: altitude 15000.01 out of range"},
      {7, " 1E+99 ", "line 7: altitude 1E+99 out of range"},  // beyond single precision
      {8, " 126 ", "line 8: temperature 126 out of range"},
      {8, "-.5 ", "line 8: temperature -.5 out of range"},
      {9, " 1000 ", "line 9: lighting load 1000 out of range"},
      {10, " 19 ", "line 10: load count 19 out of range"},
      {10, "-2 ", "line 10: load count -2 out of range"},
      {11, "ZZ", "line 11: load 1 code letter ZZ not in the code letter table"},
      {11, "I", "line 11: load 1 code letter I not in the code letter table"},
      {11, "A ", "line 11: load 1 code letter A not in the code letter table"},
      {11, "", "line 11: load 1 code letter (empty) not in the code letter table"},
      {13, " 19 ", "line 13: load 1 step 19 out of range"},
      {13, " .5 ", "line 13: load 1 step .5 out of range"},
      {13, " 1E+09 ", "line 13: load 1 step 1E+09 out of range"},
      {14, " 100 ", "line 14: load 1 quantity 100 out of range"},
      {14, "-1 ", "line 14: load 1 quantity -1 out of range"},
      {15, "-7.5 ", "line 15: load 1 horsepower -7.5 out of range"},
      {15, " .005 ", "line 15: load 1 horsepower .005 out of range"},
      {15, " 1E+40 ", "line 15: load 1 horsepower 1E+40 out of range"},
      {20, " 300.01 ", "line 20: load 2 horsepower 300.01 out of range"},
      {16, "\x1b", "line 16: load 2 code letter   not in the code letter table"},
  };
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_FALSE(readConfigurationFile(replacingLine(c.line, c.value), &reason))
        << "line " << c.line << " = '" << c.value << "'";
    EXPECT_EQ(reason, c.reason);
  }
  // Without a place for the reason the file is refused all the same.
  EXPECT_FALSE(readConfigurationFile(replacingLine(15, "-7.5 ")));
}

TEST(ConfigurationFileTest, EveryValueTheScreensCanProduceIsAccepted) {
  // Fuel 4.4 counts as 4, whereas 6.5 for volts and phase is refused above. A step may be 0 or lie
  // between 1 and 18, fractions such as 2.5 included. The load count 0 passes with ten load lines
  // still following, since reading ends at the last expected item.
  const struct {
    int line;
    const char* value;
  } cases[] = {
      {4, " 0 "},   {4, " 6 "},     {5, " 0 "},     {5, " 6 "},       {6, " 0 "},  {6, " 4 "},
      {6, " 4.4 "}, {7, " 0 "},     {7, " 15000 "}, {7, "-0 "},       {8, " 0 "},  {8, " 125 "},
      {9, " 0 "},   {9, " 999.9 "}, {10, " 0 "},    {11, "@"},        {11, "v"},   {13, " 0 "},
      {13, " 1 "},  {13, " 18 "},   {13, " 2.5 "},  {14, " 0 "},      {14, " 1 "}, {14, " 99 "},
      {15, " 0 "},  {15, " .01 "},  {15, " 300 "},  {15, " 123.45 "},
  };
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_TRUE(readConfigurationFile(replacingLine(c.line, c.value), &reason))
        << "line " << c.line << " = '" << c.value << "': " << reason;
  }
  const std::optional<SavedJob> job = readConfigurationFile(replacingLine(6, " 3.6 "));
  ASSERT_TRUE(job);
  EXPECT_EQ(job->configuration.fuel, 4);  // taken to the nearest choice, as typed on the screen
}

TEST(ConfigurationFileTest, AShortFileIsRefusedNamingTheItemItEndsBefore) {
  const struct {
    int lines;
    const char* reason;
  } cases[] = {
      {0, "line 1: ends before the project name"},
      {2, "line 3: ends before the time"},
      {8, "line 9: ends before the lighting load"},
      {9, "line 10: ends before the load count"},
      {10, "line 11: ends before the load 1 code letter"},
      {16, "line 17: ends before the load 2 description"},
      {19, "line 20: ends before the load 2 horsepower"},
  };
  for (const auto& c : cases) {
    std::size_t end = 0;
    for (int i = 0; i < c.lines; ++i) end = kTwoLoadFile.find("\r\n", end) + 2;
    std::string reason;
    EXPECT_FALSE(readConfigurationFile(kTwoLoadFile.substr(0, end), &reason)) << c.lines;
    EXPECT_EQ(reason, c.reason);
  }
}

TEST(ConfigurationFileTest, ControlBytesInTheTextsAreReadAsBlanks) {
  // The NUL is added as a char because a C string would end at it. Escape, DEL, NUL and tab each
  // become one blank, so positions are kept and the printable [2J stays.
  const std::optional<SavedJob> job =
      readConfigurationFile(replacingLine(1, std::string("NORTH\x1b[2JWING\x7f") + '\0' + "\t|"));
  ASSERT_TRUE(job);
  EXPECT_EQ(job->configuration.project, "NORTH [2JWING   |");
  // A line end is still a line end, and form feeds and every other control byte become blanks.
  const std::string bytes = "\x01\x07\x08\x0b\x0c\x1b\x1f";
  const std::optional<SavedJob> all = readConfigurationFile(writeConfigurationFile(
      [&] {
        SizingConfiguration c = twoLoadJob();
        c.jobDate = bytes;
        c.jobTime = "10" + bytes;
        return c;
      }(),
      [&] {
        MotorLoadList loads = twoLoads();
        loads.lines[2].description = "FAN" + bytes;
        return loads;
      }()));
  ASSERT_TRUE(all);
  EXPECT_EQ(all->configuration.jobDate, std::string(bytes.size(), ' '));
  EXPECT_EQ(all->configuration.jobTime, "10" + std::string(bytes.size(), ' '));
  EXPECT_EQ(all->loads.lines[2].description, "FAN" + std::string(bytes.size(), ' '));
  EXPECT_EQ(all->loads.lines[2].codeLetter, "G");

  // The literal is split after \x1b because a hex escape takes in every hex digit that follows,
  // and the B would become part of it. The blank made from \x07 stays in "C ", although ordinary
  // trailing blanks are dropped from an item.
  const std::optional<ConfigurationIdentity> identity = identifyConfigurationFile(
      "A\x1b"
      "B,C\x07\r\nD\r\n");
  ASSERT_TRUE(identity);
  EXPECT_EQ(identity->project, "A B");
  EXPECT_EQ(identity->date, "C ");
  EXPECT_EQ(identity->time, "D");
}

TEST(ConfigurationFileTest, NothingAfterTheLastItemIsRead) {
  const std::optional<SavedJob> job = readConfigurationFile(kTwoLoadFile + "H\r\nEXTRA\r\n 9 \r\n");
  ASSERT_TRUE(job);
  EXPECT_EQ(job->loads.loadCount, 2);
  EXPECT_TRUE(job->loads.lines[3].codeLetter.empty());
}

TEST(ConfigurationFileTest, ALineEndInsideATextWouldShiftTheItemsAndIsWrittenAsABlank) {
  SizingConfiguration c = twoLoadJob();
  // Written as it is, the break would make B the second line and so the date; CR and LF each
  // become a blank instead.
  c.project = "A\r\nB";
  const std::optional<SavedJob> job = readConfigurationFile(writeConfigurationFile(c, twoLoads()));
  ASSERT_TRUE(job);
  EXPECT_EQ(job->configuration.project, "A  B");
  EXPECT_EQ(job->configuration.jobDate, "12-22-2026");
}

TEST(ConfigurationFileTest, IdentifyReadsCommaSeparatedItemsSoACommaInTheProjectSpillsOver) {
  const std::optional<ConfigurationIdentity> plain = identifyConfigurationFile(kTwoLoadFile);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->project, "NORTH WING");  // an item loses its trailing blanks
  EXPECT_EQ(plain->date, "12-22-2026");
  EXPECT_EQ(plain->time, "10:30:00");

  // A comma ends an item just as a line end does: the project stops at WING, PHASE 2 takes the
  // place of the date without its leading blank, and the real date moves on to the time.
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
