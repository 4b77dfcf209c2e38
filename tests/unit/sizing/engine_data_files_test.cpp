// The engine data files of a range: what they take, what they refuse (with the line and the
// reason), and the shipped files against the shipped range.

#include "sizing/engine/engine_data_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/platform/failure.h"
#include "files/temp_directory.h"
#include "sizing/engine/model_data_files.h"

namespace planka::sizing {
namespace {

// A range of two set models: 10DKA (diesel only) at two voltages, 20XKA (gasoline, LP and
// natural gas).
class EngineDataFiles : public ::testing::Test {
 protected:
  // Text and table are paired by row number, counted from 1. The second argument of set is the
  // fuel: 1 diesel, 2 gasoline, 3 LP, 4 natural gas. A fuel with no kW set here is one the model
  // is not offered with, which the refusal tests rely on.
  EngineDataFiles() {
    text.mutableRow(1) = {"T160", "10DKA", "120/208"};
    text.mutableRow(2) = {"T160", "10DKA", "277/480"};
    text.mutableRow(3) = {"T180", "20XKA", "277/480"};
    table.set(1, 1, 10);
    table.set(2, 1, 10);
    table.set(3, 2, 20);
    table.set(3, 3, 18.5f);
    table.set(3, 4, 17.5f);
  }
  FuelRateTable rates(const std::string& body) {
    return readFuelRates(std::string(FuelRatesHeader) + "\n" + body, text, table);
  }
  // The same for the load acceptance file, whose rows are checked against the same text and table.
  LoadAcceptanceTable acceptance(const std::string& body) {
    return readLoadAcceptance(std::string(LoadAcceptanceHeader) + "\n" + body, text, table);
  }

  ModelText text;
  ModelTable table;
};

TEST_F(EngineDataFiles, TakesEveryFuelOfTheRangeInItsUnitAndFindsEachRow) {
  // One row serves 10DKA although the range lists it at two voltages: the files go by set model
  // and fuel, not by voltage.
  const FuelRateTable table = rates(
      "10DKA,diesel,0.36,0.58,0.79,1.02,gal/h\n"
      "20XKA,gasoline,0.9,1.4,1.8,2.25,gal/h\n"
      "20XKA,lp,36,55,72,90,ft3/h\n"
      "20XKA,natural-gas,88,134,175,220,ft3/h\n");
  ASSERT_EQ(table.rows().size(), 4u);
  const FuelRate* diesel = table.find("10DKA", 1);
  ASSERT_NE(diesel, nullptr);
  EXPECT_EQ(diesel->perHour, (std::array<float, 4>{0.36f, 0.58f, 0.79f, 1.02f}));
  EXPECT_EQ(diesel->unit, FuelUnit::GallonsPerHour);
  ASSERT_NE(table.find("20XKA", 3), nullptr);
  EXPECT_EQ(table.find("20XKA", 3)->unit, FuelUnit::CubicFeetPerHour);
  // perHour runs from quarter load to full load, so index 3 is the at100 field.
  EXPECT_EQ(table.find("20XKA", 4)->perHour[3], 220);
  EXPECT_EQ(table.find("10DKA", 2), nullptr);  // no row: no data
  // 20XKA does have a gasoline row, so this fails on the name alone: a set model must match in
  // full, not by its beginning.
  EXPECT_EQ(table.find("20XK", 2), nullptr);
}

TEST_F(EngineDataFiles, TakesASpreadsheetsExportAsWellAsOurOwn) {
  // Byte order mark, CR LF, blanks around fields, empty lines, trailing zeros.
  const std::string csv = "\xEF\xBB\xBFsetModel,fuel,aspiration,g2StepPercent\r\n"
                          "\r\n"
                          " 10DKA , diesel , natural , 95.0 \r\n"
                          "20XKA,natural-gas,turbo,35\r\n\r\n";
  // The local table hides the fixture's member of the same name, even within its own initializer,
  // hence this->table.
  const LoadAcceptanceTable table = readLoadAcceptance(csv, text, this->table);
  ASSERT_EQ(table.rows().size(), 2u);
  EXPECT_EQ(table.find("10DKA", 1)->g2StepPercent, 95);
  EXPECT_EQ(table.find("10DKA", 1)->aspiration, Aspiration::Natural);
  EXPECT_EQ(table.find("20XKA", 4)->aspiration, Aspiration::Turbo);
  // Writing gives the plain form whatever was read: no byte order mark, blanks or empty lines, LF
  // line ends, and 95.0 as 95. The rows stay in the order of the file.
  EXPECT_EQ(writeLoadAcceptance(table),
            "setModel,fuel,aspiration,g2StepPercent\n10DKA,diesel,natural,95\n"
            "20XKA,natural-gas,turbo,35\n");
}

TEST_F(EngineDataFiles, WritesWhatItReadsBackTheSame) {
  // 20XKA stands before 10DKA, against the order of the range, so a writer that sorted the rows
  // would fail here. Figures such as 90.1 have no exact float and must still come out with the
  // digits that went in.
  const std::string csv = std::string(FuelRatesHeader) +
                          "\n20XKA,lp,36.5,55,72.25,90.1,ft3/h\n10DKA,diesel,0.36,0.58,0.79,1,gal/h\n";
  EXPECT_EQ(writeFuelRates(readFuelRates(csv, text, table)), csv);
  const std::string acceptanceCsv = std::string(LoadAcceptanceHeader) +
                                    "\n10DKA,diesel,turbo-aftercooled,62.5\n";
  EXPECT_EQ(writeLoadAcceptance(readLoadAcceptance(acceptanceCsv, text, table)), acceptanceCsv);
}

struct Refusal {
  const char* body;     // after the header (line 1)
  const char* message;  // what() of the refusal
};

TEST_F(EngineDataFiles, RefusesAFuelRatesFileWithTheLineAndTheReason) {
  const Refusal cases[] = {
      {"10DKA,diesel,0.36,0.58,0.79,1.02,gal/h\n99ZZ,diesel,1,2,3,4,gal/h\n88YY,diesel,1,2,3,4,gal/h\n",
       "line 3: set model 99ZZ is not in the range of the model data (MODELDAT.DAT)"},
      {"10DKA,gasoline,1,2,3,4,gal/h\n",
       "line 2: set model 10DKA is not offered with gasoline (no kW for it in MODEL.BIN)"},
      {"10DKA,kerosene,1,2,3,4,gal/h\n",
       "line 2: unknown fuel \"kerosene\": diesel, gasoline, lp or natural-gas"},
      {"10DKA,diesel,1,2,3,4,ft3/h\n", "line 2: the unit of diesel is gal/h, not \"ft3/h\""},
      {"20XKA,natural-gas,1,2,3,4,gal/h\n",
       "line 2: the unit of natural-gas is ft3/h, not \"gal/h\""},
      {"10DKA,diesel,1,2,3,gal/h\n", "line 2: 6 fields, 7 expected"},
      {"10DKA,diesel,1,2,3,4,gal/h,\n", "line 2: 8 fields, 7 expected"},
      {"10DKA,diesel,1,2,x,4,gal/h\n", "line 2: at75 is not a number: \"x\""},
      {"10DKA,diesel,1,2,-3,4,gal/h\n", "line 2: at75 is not a number: \"-3\""},
      {"10DKA,diesel,1,2,3,1e1,gal/h\n", "line 2: at100 is not a number: \"1e1\""},
      {"10DKA,diesel,1,,3,4,gal/h\n", "line 2: at50 is not a number: \"\""},
      {"10DKA,diesel,0,2,3,4,gal/h\n", "line 2: at25 must be above 0"},
      {"10DKA,diesel,1,2,1.5,4,gal/h\n",
       "line 2: at75 is below at50: the consumption must not fall as the load rises"},
      {"\n10DKA,diesel,1,2,3,4,gal/h\n10DKA,diesel,1,2,3,4,gal/h\n",
       "line 4: a second row for 10DKA diesel (the first is on line 3)"},
      {",diesel,1,2,3,4,gal/h\n", "line 2: no set model"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.body);
    try {
      rates(c.body);
      // Reached only if the reader threw nothing. An exception of another type is not caught below
      // and fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const EngineDataError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(EngineDataFiles, RefusesALoadAcceptanceFileWithTheLineAndTheReason) {
  // The percentage may be 100 but not 0, so 101 and 0 lie just outside its range. The last two
  // cases differ in what is missing: 12ABC is not in the text at all, while 20XKA is there but has
  // no kW for diesel.
  const Refusal cases[] = {
      {"10DKA,diesel,natural,101\n", "line 2: g2StepPercent must be above 0 and at most 100"},
      {"10DKA,diesel,natural,0\n", "line 2: g2StepPercent must be above 0 and at most 100"},
      {"10DKA,diesel,supercharged,60\n",
       "line 2: unknown aspiration \"supercharged\": natural, turbo or turbo-aftercooled"},
      {"10DKA,diesel,natural\n", "line 2: 3 fields, 4 expected"},
      {"12ABC,diesel,natural,60\n",
       "line 2: set model 12ABC is not in the range of the model data (MODELDAT.DAT)"},
      {"20XKA,diesel,natural,60\n",
       "line 2: set model 20XKA is not offered with diesel (no kW for it in MODEL.BIN)"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.body);
    try {
      acceptance(c.body);
      ADD_FAILURE() << "accepted";
    } catch (const EngineDataError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(EngineDataFiles, RefusesAWrongOrMissingHeader) {
  for (const char* csv : {"", "\n", "setModel,fuel,at25,at50,at75,at100\n",
                          "setModel,fuel,aspiration,g2StepPercent\n"}) {
    SCOPED_TRACE(csv);
    try {
      readFuelRates(csv, text, table);
      ADD_FAILURE() << "accepted";
    } catch (const EngineDataError& e) {
      EXPECT_EQ(e.line, 1);
      EXPECT_STREQ(e.what(), "line 1: the header must be: setModel,fuel,at25,at50,at75,at100,unit");
    }
  }
  // A header alone is a file with no rows: every option has no data.
  EXPECT_TRUE(readFuelRates(std::string(FuelRatesHeader) + "\r\n", text, table).rows().empty());
}

TEST_F(EngineDataFiles, AFileThatIsNotThereIsNoDataAndOneThatCannotBeReadIsAFailure) {
  // The folder starts empty, so both loaders meet a missing file and must return a table without
  // rows instead of throwing.
  planka::testing::TempDirectory dir;
  EXPECT_TRUE(loadFuelRates(dir.path(), text, table).rows().empty());
  EXPECT_TRUE(loadLoadAcceptance(dir.path(), text, table).rows().empty());

  dir.put(FuelRatesFileName, std::string(FuelRatesHeader) + "\n10DKA,diesel,1,2,3,4,gal/h\n");
  EXPECT_EQ(loadFuelRates(dir.path(), text, table).rows().size(), 1u);

  // A directory under the file's name is there but cannot be read. That must not pass for a
  // missing file, or unreadable data would look like no data; it is a Failure with its own code,
  // not an EngineDataError, which is about the contents.
  std::filesystem::create_directory(dir / LoadAcceptanceFileName);
  try {
    loadLoadAcceptance(dir.path(), text, table);
    ADD_FAILURE() << "a directory was read";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, code::UnusableFile);
  }
}

TEST(ShippedEngineData, CoversEveryModelAndFuelOfTheShippedRangeOnce) {
  const std::string dir = std::string(PLANKA_BINARY_DIR) + "/data";
  // The model data must be loaded first, as both readers check their rows against it.
  const ModelData models = loadModelData(dir);
  const FuelRateTable rates = loadFuelRates(dir, models.text, models.table);
  const LoadAcceptanceTable acceptance = loadLoadAcceptance(dir, models.text, models.table);
  for (int r = 1; r <= ModelCount; ++r) {
    const std::string& setModel = models.text.row(r).setModel;
    for (int fuel = 1; fuel <= FuelCount; ++fuel) {
      SCOPED_TRACE(setModel + " " + std::string(fuelWord(fuel)));
      // Compared both ways: an offered fuel without a row fails, and so does a row for a fuel that
      // is not offered. A second row for the same pair would already have been refused while
      // loading.
      const bool offered = models.table.row(r).kwByFuel(fuel) > 0;
      EXPECT_EQ(rates.find(setModel, fuel) != nullptr, offered);
      EXPECT_EQ(acceptance.find(setModel, fuel) != nullptr, offered);
      if (!offered) continue;
      // The figures the rule was asked for: about 0.07 gal/kWh for diesel and 12 to 13 ft3/kWh
      // for natural gas at full load, more per kWh at light load.
      const FuelRate& rate = *rates.find(setModel, fuel);
      const float kw = models.table.row(r).kwByFuel(fuel);
      const float fullLoad = rate.perHour[3] / kw;
      // Consumption per kWh at a quarter of the rated load. With 10 kW, 0.36 gal/h at quarter load
      // and 1.02 at full load, this is 0.36 / 2.5 = 0.144 against 0.102, a ratio of about 1.41,
      // above the 1.3 asked for.
      const float quarterLoad = rate.perHour[0] / (kw / 4);
      EXPECT_GT(quarterLoad, fullLoad * 1.3f);
      if (fuel == 1) {
        // Allows 0.0635 to 0.0765 gal/kWh, so a 100 kW diesel set must burn between 6.35 and 7.65
        // gal/h at full load.
        EXPECT_NEAR(fullLoad, 0.07, 0.0065);
      }
      if (fuel == 4) {
        EXPECT_GE(fullLoad, 12 - 0.05);
        EXPECT_LE(fullLoad, 13.2 + 0.05);
      }
      const float step = acceptance.find(setModel, fuel)->g2StepPercent;
      // Only natural gas sets and diesel sets from 500 kW have a band for the step; for the other
      // options the loop checks just that a row exists.
      if (fuel == 4) {
        EXPECT_GE(step, 25);
        EXPECT_LE(step, 40);
      }
      if (fuel == 1 && kw >= 500) {
        EXPECT_GE(step, 50);
        EXPECT_LE(step, 70);
      }
    }
  }
  // The loop never looks at the aspiration, so these fixed models check that it is read from the
  // shipped file, along with one set that takes its full rating in a single step.
  EXPECT_EQ(acceptance.find("15DKA", 1)->g2StepPercent, 100);
  EXPECT_EQ(acceptance.find("15DKA", 1)->aspiration, Aspiration::Natural);
  EXPECT_EQ(acceptance.find("2000DKA", 1)->aspiration, Aspiration::TurboAftercooled);
}

}  // namespace
}  // namespace planka::sizing
