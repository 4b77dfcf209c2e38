// The generator range that the build ships: its files follow the layouts to the byte, and its
// figures hang together as an engineer expects of a real range.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "common/platform/file_limits.h"
#include "common/platform/files.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/interpolate.h"
#include "sizing/engine/load_figures.h"
#include "sizing/engine/model_data_files.h"
#include "sizing/engine/model_lookup.h"
#include "sizing/engine/option_search.h"

namespace planka::sizing {
namespace {

const std::string DataDir = std::string(PLANKA_BINARY_DIR) + "/data";

class ShippedRange : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data = new ModelData(loadModelData(DataDir)); }
  static void TearDownTestSuite() { delete data; }

  static ModelRow model(int r) { return data->table.row(r); }
  static const ModelTextRow& text(int r) { return data->text.row(r); }
  // The volts/phase choice a row belongs to, 0 for none.
  static int choiceOf(int r) {
    for (int choice = 1; choice <= VoltsPhaseCount; ++choice) {
      const std::string_view vp = voltsPhaseText(choice);
      if (text(r).voltage == vp.substr(0, 7) && model(r).phases() == vp[16] - '0') return choice;
    }
    return 0;
  }

  static ModelData* data;
};
ModelData* ShippedRange::data = nullptr;

TEST_F(ShippedRange, FilesFollowTheLayoutsToTheByte) {
  const std::string table = readWholeFile(DataDir + "/MODEL.BIN", file_limits::kModelDataFile);
  EXPECT_EQ(table.size(), 7u + 10080u);
  EXPECT_EQ(table.substr(0, 7), std::string("\xFD\0\0\0\0\x60\x27", 7));
  const std::string runningKw = readWholeFile(DataDir + "/RUNKW.BIN", file_limits::kModelDataFile);
  EXPECT_EQ(runningKw.size(), 7u + 1200u);
  EXPECT_EQ(runningKw.substr(0, 7), std::string("\xFD\0\0\0\0\xB0\x04", 7));
  EXPECT_EQ(encodeModelTable(data->table), table);
  EXPECT_EQ(encodeRunningKwTable(data->runningKw), runningKw);

  const std::string texts = readWholeFile(DataDir + "/MODELDAT.DAT", file_limits::kModelDataFile);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), '\n'), ModelCount);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), '\r'), ModelCount);
  EXPECT_EQ(encodeModelText(data->text), texts);
}

TEST_F(ShippedRange, EveryRowIsAWellFormedModel) {
  for (int r = 1; r <= ModelCount; ++r) {
    SCOPED_TRACE("row " + std::to_string(r) + " " + text(r).setModel);
    const ModelRow m = model(r);
    EXPECT_NE(choiceOf(r), 0);
    EXPECT_EQ(text(r).frame.size(), 4u);
    EXPECT_LE(text(r).setModel.size(), 8u);
    const float largest = std::max({m.kwByFuel(1), m.kwByFuel(2), m.kwByFuel(3), m.kwByFuel(4)});
    ASSERT_GT(largest, 0);
    // Derating as published practice has it.
    EXPECT_GE(m.altitudeDerateRate(), 1);
    EXPECT_LE(m.altitudeDerateRate(), 4);
    EXPECT_GE(m.altitudeThresholdFt(), 1000);
    EXPECT_LE(m.altitudeThresholdFt(), 5000);
    EXPECT_GE(m.temperatureDerateRate(), 1);
    EXPECT_LE(m.temperatureDerateRate(), 3);
    EXPECT_GE(m.temperatureThresholdF(), 77);
    EXPECT_LE(m.temperatureThresholdF(), 104);
    EXPECT_GE(m.startKvaAt35(), 1.9f * largest);
    EXPECT_LE(m.startKvaAt35(), 4 * largest);
    // The engine must deliver more shaft power than the set's electrical output.
    EXPECT_GT(m.engineHp() * 0.746f, largest);
    EXPECT_LT(m.engineHp() * 0.746f, 1.5f * largest);
    EXPECT_GT(m.displacementCuIn(), m.engineHp());
    EXPECT_TRUE(m.starterVolts() == 12 || m.starterVolts() == 24);
    EXPECT_GE(m.cylinders(), 2);
    // Gaseous fuels give less than gasoline on the same engine; a diesel set burns only diesel.
    if (m.kwByFuel(2) > 0) {
      EXPECT_LT(m.kwByFuel(3), m.kwByFuel(2));
      EXPECT_LT(m.kwByFuel(4), m.kwByFuel(3));
    }
    if (m.kwByFuel(1) > 0) {
      EXPECT_EQ(m.kwByFuel(2) + m.kwByFuel(3) + m.kwByFuel(4), 0);
    }
  }
}

TEST_F(ShippedRange, RatingsRiseWithinEachVoltsPhaseAndFuel) {
  std::map<std::pair<int, int>, float> last;
  auto highest = [&](int choice, int fuel) { return last[std::make_pair(choice, fuel)]; };
  for (int r = 1; r <= ModelCount; ++r) {
    for (int fuel = 1; fuel <= FuelCount; ++fuel) {
      const float kw = model(r).kwByFuel(fuel);
      if (kw == 0) continue;
      float& previous = last[std::make_pair(choiceOf(r), fuel)];
      EXPECT_GT(kw, previous) << "row " << r << " fuel " << fuel;
      previous = kw;
    }
  }
  for (int choice = 1; choice <= VoltsPhaseCount; ++choice) {
    EXPECT_GT(highest(choice, 1), 0) << "no diesel set at choice " << choice;
    if (choice >= 2) {
      EXPECT_GE(highest(choice, 1), 1000) << choice;
    }
  }
  for (int choice : {1, 3, 5}) {
    for (int fuel : {2, 3, 4}) EXPECT_GT(highest(choice, fuel), 0) << choice << " " << fuel;
  }
}

TEST_F(ShippedRange, ShortCircuitExceptionSetsAreThereWithTheirCooling) {
  std::set<std::string> found;
  for (int r = 1; r <= ModelCount; ++r) {
    const std::string& name = text(r).setModel;
    if (name == "20XMKA" || name == "25XMKA" || name == "25XMA" || name == "27.5XKA") {
      found.insert(name);
      EXPECT_EQ(isAirCooled(name), name != "27.5XKA");
      EXPECT_GT(model(r).kwByFuel(3), 0) << name;  // spark-ignited sets, offered on LP gas
      EXPECT_EQ(model(r).kwByFuel(1), 0) << name;
    }
  }
  EXPECT_EQ(found.size(), 4u);
}

TEST_F(ShippedRange, RunningKwTableCoversTheMotorSizesDensely) {
  const RunningKwTable& t = data->runningKw;
  EXPECT_EQ(t.hp(0), 0);
  EXPECT_EQ(t.kwPerMotor(0), 0);
  std::set<float> sizes;
  for (int r = 1; r < RunningKwRows; ++r) {
    SCOPED_TRACE("row " + std::to_string(r) + ", " + std::to_string(t.hp(r)) + " hp");
    EXPECT_GT(t.hp(r), t.hp(r - 1));
    EXPECT_GT(t.kwPerMotor(r), t.kwPerMotor(r - 1));
    // hp x 0.746 / efficiency, with an efficiency typical of the size.
    const float efficiency = t.hp(r) * 0.746f / t.kwPerMotor(r);
    if (t.hp(r) < 1) {
      EXPECT_GT(efficiency, 0.15f);
      EXPECT_LT(efficiency, 0.80f);
    } else {
      EXPECT_GT(efficiency, 0.85f);
      EXPECT_LT(efficiency, 0.975f);
    }
    // The lookup gives each row's own value at either end of its interval.
    EXPECT_EQ(interpolate(t.hp(r), t.hp(r - 1), t.kwPerMotor(r), t.kwPerMotor(r - 1), t.hp(r - 1)),
              t.kwPerMotor(r - 1));
    sizes.insert(t.hp(r));
  }
  for (float standard :
       {0.05f, 0.0833f, 0.125f, 0.1667f, 0.25f,  0.3333f, 0.5f,   0.75f,  1.0f,  1.5f,
        2.0f,  3.0f,    5.0f,   7.5f,    10.0f,  15.0f,   20.0f,  25.0f,  30.0f, 40.0f,
        50.0f, 60.0f,   75.0f,  100.0f,  125.0f, 150.0f,  200.0f, 250.0f, 300.0f}) {
    EXPECT_EQ(sizes.count(standard), 1u) << standard << " hp is missing";
  }
  EXPECT_EQ(t.hp(1), 0.01f);  // the smallest motor the entry screen takes
  // Most rows lie within the range the entry screen takes, and the table ends at a motor size
  // that exists rather than running on to fill its rows.
  EXPECT_GE(std::count_if(sizes.begin(), sizes.end(), [](float hp) { return hp <= 300; }), 80);
  EXPECT_LE(t.hp(RunningKwRows - 1), 5000);
}

TEST_F(ShippedRange, SizingAPumpStationGivesTheSmallestAdequateDieselSet) {
  MotorLoadList loads;
  loads.loadCount = 2;
  loads.lines[1] = {1, 2, 50, "G", "fire pump", 0, 0};
  loads.lines[2] = {2, 1, 100, "F", "chiller", 0, 0};
  const LoadTotals totals = computeLoadFigures(loads, 20, data->runningKw);
  SizingConfiguration configuration;
  configuration.voltsPhase = 5;
  configuration.voltageDip = 5;
  configuration.fuel = 1;
  configuration.altitudeFt = 500;
  configuration.temperatureF = 90;
  const OptionList list = searchOptions(configuration, totals, data->text, data->table);
  // 177 kW running, 629 kVA in the worst step, 1145 kVA all at once: the 250 kW set starts the
  // loads only in steps at 30 %; the 400 kW set is the first to start them all at once.
  ASSERT_EQ(list.optionCount, 4);
  auto modelOf = [&](int n) {
    return text(static_cast<int>(list.options[static_cast<std::size_t>(n)].modelRow)).setModel;
  };
  EXPECT_EQ(modelOf(1), "250DKA");
  EXPECT_EQ(list.options[1].startMode, 1);
  EXPECT_EQ(modelOf(4), "400DKA");
  EXPECT_EQ(list.options[4].startMode, 2);
  EXPECT_EQ(list.options[4].over85, 0);
  EXPECT_EQ(text(static_cast<int>(list.options[4].modelRow)).voltage, "277/480");
}

}  // namespace
}  // namespace planka::sizing
