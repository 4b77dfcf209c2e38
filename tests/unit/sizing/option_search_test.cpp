/*
 * Runs the generator set search against small hand-made model tables and checks which rows become
 * options and with what figures. A test sets the load totals and configuration, fills table rows
 * and calls search(), which walks the rows in order. A row qualifies when its derated kW covers
 * the running load and its starting capability covers the worst step. The search ends at the first
 * option that also starts the whole load at once and runs at no more than 85 %, or when the list
 * is full. Many expectations compare floats exactly, so the order and precision of the arithmetic
 * are part of what is tested.
 */
#include "sizing/engine/option_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace planka::sizing {
namespace {

// One table row in the order the tests write it; the initializers are positional, so reordering
// the members would silently change the cases. The defaults derate by 3 % per 1000 ft above 1000
// ft and 2 % per 10 F above 77 F.
struct Model {
  float kw;            // with the configured fuel (diesel)
  // Starting kVA at a 35 % voltage dip; the search scales it to the configured dip, so 350 at 25 %
  // gives 350 x 25 / 35 = 250.
  float startKvaAt35;  //
  const char* voltage = "277/480";
  float phases = 3;
  float altitudeRate = 3, altitudeThreshold = 1000, temperatureRate = 2, temperatureThreshold = 77;
};

class OptionSearch : public ::testing::Test {
 protected:
  OptionSearch() {
    configuration.voltsPhase = 5;  // 277/480 volts, 3 phase
    configuration.voltageDip = 4;  // 25 %
    configuration.fuel = 1;        // diesel
  }

  // Text and ratings are joined by row number alone, so both must be written to the same row.
  // Rating columns 2 to 4 are left alone, which leaves these models without a rating for the other
  // fuels. A later call needs its own firstRow, or it overwrites the rows from 1 on.
  void addModels(std::initializer_list<Model> models, int firstRow = 1) {
    int r = firstRow;
    for (const Model& m : models) {
      text.mutableRow(r) = {"F" + std::to_string(r), "M" + std::to_string(r), m.voltage};
      table.set(r, 1, m.kw);
      table.set(r, 5, m.phases);
      table.set(r, 6, m.altitudeRate);
      table.set(r, 7, m.altitudeThreshold);
      table.set(r, 8, m.temperatureRate);
      table.set(r, 9, m.temperatureThreshold);
      table.set(r, 10, m.startKvaAt35);
      ++r;
    }
  }

  OptionList search() {
    // Cleared so that the counts belong to the latest search when a test searches more than once.
    progressCounts.clear();
    return searchOptions(configuration, totals, text, table,
                         [this](int count) { progressCounts.push_back(count); });
  }

  // Options are numbered from 1, so n is used as the index unchanged.
  static const SizingOption& option(const OptionList& list, int n) {
    return list.options[static_cast<std::size_t>(n)];
  }

  SizingConfiguration configuration;
  // Running kW, starting kVA of all loads together, and starting kVA of the worst step, in that
  // order.
  LoadTotals totals;
  ModelText text;
  ModelTable table;
  std::vector<int> progressCounts;
};

TEST_F(OptionSearch, WorkedExampleStopsAtTheFirstSetThatStartsEverythingAtOnce) {
  // At 25 % dip the capabilities are 5/7 of the table figures: 100, 150, 250. Row 1 lacks the kW
  // and row 2 cannot start the worst step of 120. Row 3 can, but not all 200 at once, so the
  // search goes on to row 4, which can; row 5 is never offered.
  totals = {60, 200, 120};
  addModels({{50, 1000}, {70, 140}, {75, 210}, {90, 350}, {125, 500}});
  const OptionList list = search();

  ASSERT_EQ(list.optionCount, 2);
  const SizingOption& c = option(list, 1);
  EXPECT_EQ(c.modelRow, 3);
  EXPECT_EQ(c.ratedKw, 75);
  EXPECT_EQ(c.powerFactor, 0.8f);
  EXPECT_EQ(c.deratedKw, 75);
  EXPECT_EQ(c.percentUsed, 80);
  EXPECT_EQ(c.ratedKva, 75 / 0.8f);
  EXPECT_EQ(c.maxStartingKva, 150);
  EXPECT_EQ(c.startMode, 1);
  // The dip is worked out only for a set that starts everything at once; in start mode 1 it stays
  // 0.
  EXPECT_EQ(c.actualDipPercent, 0);
  EXPECT_EQ(c.over85, 0);

  const SizingOption& d = option(list, 2);
  EXPECT_EQ(d.modelRow, 4);
  EXPECT_EQ(d.maxStartingKva, 250);
  EXPECT_EQ(d.startMode, 2);
  // 200 / 250 of the capability is used, so the dip is that share of 25 %.
  EXPECT_EQ(d.actualDipPercent, 20);
  EXPECT_EQ(d.percentUsed, 6000.0f / 90.0f);  // 66.7 on the screen
  EXPECT_EQ(d.over85, 0);
  EXPECT_EQ(progressCounts, (std::vector<int>{1, 2}));
}

TEST_F(OptionSearch, RequiredEntriesAreVoltsPhaseDipAndFuel) {
  EXPECT_TRUE(hasRequiredEntries(configuration));
  for (std::int16_t SizingConfiguration::*field :
       {&SizingConfiguration::voltsPhase, &SizingConfiguration::voltageDip,
        &SizingConfiguration::fuel}) {
    // A fresh copy for each field, so that exactly one entry is missing at a time.
    SizingConfiguration c = configuration;
    c.*field = 0;
    EXPECT_FALSE(hasRequiredEntries(c));
  }
  EXPECT_FALSE(hasRequiredEntries(SizingConfiguration{}));
}

TEST_F(OptionSearch, RunningLoadEqualToTheDeratedKwQualifiesAtOneHundredPercent) {
  totals = {100, 10, 10};
  addModels({{99.99f, 100}, {100, 100}});
  const OptionList list = search();
  ASSERT_EQ(list.optionCount, 1);
  EXPECT_EQ(option(list, 1).modelRow, 2);
  EXPECT_EQ(option(list, 1).percentUsed, 100);
  EXPECT_EQ(option(list, 1).over85, 1);
}

TEST_F(OptionSearch, ExactlyEightyFivePercentIsNotOverAndEndsTheSearch) {
  totals = {85, 10, 10};
  // Both rows would qualify; a single option shows that 85 % itself ends the search.
  addModels({{100, 100}, {120, 100}});
  const OptionList list = search();
  ASSERT_EQ(list.optionCount, 1);
  EXPECT_EQ(option(list, 1).over85, 0);
  EXPECT_EQ(option(list, 1).percentUsed, 85);
}

TEST_F(OptionSearch, SetsRunningAboveEightyFivePercentDoNotEndTheSearch) {
  totals = {90, 10, 10};
  // Row 1 starts everything at once but runs at 90 %, so it is listed and the search continues;
  // row 2 runs at 75 % and ends it before row 3.
  addModels({{100, 100}, {120, 100}, {150, 100}});
  const OptionList list = search();
  ASSERT_EQ(list.optionCount, 2);
  EXPECT_EQ(option(list, 1).over85, 1);
  EXPECT_EQ(option(list, 2).modelRow, 2);
  EXPECT_EQ(option(list, 2).over85, 0);
}

TEST_F(OptionSearch, AltitudeDeratesOnlyAboveTheThreshold) {
  totals = {0, 0, 0};
  // The temperature rate is 0, so altitude alone changes the rating.
  addModels({{100, 100, "277/480", 3, 3.5f, 1000, 0, 200}});
  configuration.altitudeFt = 1000;
  EXPECT_EQ(option(search(), 1).deratedKw, 100);
  configuration.altitudeFt = 1001;
  // One foot above the threshold already derates; the excess is not rounded to whole thousands.
  EXPECT_EQ(option(search(), 1).deratedKw, (1 - 1 * 3.5f * 0.00001f) * 100);
  configuration.altitudeFt = 5000;  // 4000 ft at 3.5 % per 1000 ft
  EXPECT_FLOAT_EQ(option(search(), 1).deratedKw, 86);
}

TEST_F(OptionSearch, TemperatureAndAltitudeDeratingCombine) {
  totals = {0, 0, 0};
  addModels({{200, 100, "277/480", 3, 3, 1000, 2, 77}});
  configuration.temperatureF = 77;
  configuration.altitudeFt = 0;
  EXPECT_EQ(option(search(), 1).deratedKw, 200);
  configuration.temperatureF = 107;  // 30 F at 2 % per 10 F = 6 %
  configuration.altitudeFt = 3000;   // 2000 ft at 3 % per 1000 ft = 6 %
  const float temperatureDerate = 30 * 2 / 1000.0f;
  const float altitudeDerate = 2000 * 3 * 0.00001f;
  // Both shares come off the same full rating: 1 - 0.06 - 0.06 leaves 0.88, or 176 kW. They are
  // subtracted one after the other, since adding them first can change the last bit.
  EXPECT_EQ(option(search(), 1).deratedKw, (1 - temperatureDerate - altitudeDerate) * 200);
}

// Each expected figure is what the stated expression gives in single precision, and differs in
// its last bit from what a reordered or double-precision expression gives (noted beside it).
TEST_F(OptionSearch, DeratingFollowsItsExpressionsToTheLastBit) {
  const struct {
    float altitudeFt, altitudeRate, temperatureF, temperatureRate, temperatureThreshold, deratedKw;
  } cases[] = {
      {1200, 3.5f, 0, 2, 77, 0x1.8d3332p+6f},   // 99.2999954; rate x 0.00001 first: 99.3000031
      {1116, 3.5f, 0, 2, 77, 0x1.8e6042p+6f},   // 99.5940018; / 100000: 99.5939941
      {1001, 2.5f, 0, 2, 77, 0x1.8ffd72p+6f},   // 99.9975052; kW - kW x derate, double: 99.9974976
      {0, 3, 106, 2, 77, 0x1.78cccep+6f},       // 94.2000046; rate / 1000 first, double: 94.1999969
      {3700, 3, 96, 1.8f, 85, 0x1.67ae14p+6f},  // 89.9199982; 1 - (td + ad): 89.9200058
  };
  totals = {0, 0, 0};
  for (const auto& c : cases) {
    table = ModelTable{};
    addModels({{100, 100, "277/480", 3, c.altitudeRate, 1000, c.temperatureRate,
                c.temperatureThreshold}});
    configuration.altitudeFt = c.altitudeFt;
    configuration.temperatureF = c.temperatureF;
    const OptionList list = search();
    ASSERT_EQ(list.optionCount, 1);
    EXPECT_EQ(option(list, 1).deratedKw, c.deratedKw) << c.altitudeFt << " ft, " << c.temperatureF;
  }
}

TEST_F(OptionSearch, CapabilityPercentUsedAndDipFollowTheirExpressions) {
  configuration.voltageDip = 1;  // 10 %
  totals = {1, 0, 0};
  addModels({{27.5f, 11}});
  OptionList list = search();
  ASSERT_EQ(list.optionCount, 1);
  // 2 x 11 / 7 and 1 x 100 / 27.5; 2 / 7 x 11 would be 1 ulp up, 1 / 27.5 x 100 1 ulp down.
  EXPECT_EQ(option(list, 1).maxStartingKva, 0x1.924924p+1f);
  EXPECT_EQ(option(list, 1).percentUsed, 0x1.d1745ep+1f);

  // The quotient of the two kVA figures is single precision; only its product with the dip
  // percent is formed in double precision: 0.01f x 10, not the 0.1 of a double quotient.
  table = ModelTable{};
  totals = {1, 1, 1};
  addModels({{100, 350}});
  list = search();
  ASSERT_EQ(list.optionCount, 1);
  EXPECT_EQ(option(list, 1).maxStartingKva, 100);
  EXPECT_EQ(option(list, 1).actualDipPercent, 0x1.999998p-4f);
}

TEST_F(OptionSearch, DeratedRatingBelowTheLoadPassesTheRowOver) {
  totals = {95, 10, 10};
  configuration.temperatureF = 127;  // 50 F above: 10 % off 100 kW leaves 90
  // The second set keeps 99 of its 110 kW and still covers 95, so the load is compared with the
  // derated rating and not the nameplate one.
  addModels({{100, 100}, {110, 100}});
  const OptionList list = search();
  ASSERT_EQ(list.optionCount, 1);
  EXPECT_EQ(option(list, 1).modelRow, 2);
}

TEST_F(OptionSearch, WorstStepEqualToTheCapabilityQualifiesAndEqualTotalStartsAtOnce) {
  configuration.voltageDip = 6;  // 35 %: the capability is startKvaAt35 itself
  totals = {10, 140, 140};
  // 139.99 misses the worst step by a hair; 140 meets both the step and the total, so the
  // comparisons must accept equality.
  addModels({{100, 139.99f}, {100, 140}});
  const OptionList list = search();
  ASSERT_EQ(list.optionCount, 1);
  EXPECT_EQ(option(list, 1).modelRow, 2);
  EXPECT_EQ(option(list, 1).maxStartingKva, 140);
  EXPECT_EQ(option(list, 1).startMode, 2);
  EXPECT_EQ(option(list, 1).actualDipPercent, 35);
}

TEST_F(OptionSearch, TenPercentDipGivesTwoSeventhsOfTheCapability) {
  configuration.voltageDip = 1;
  totals = {10, 20, 20};
  addModels({{100, 70}});
  const OptionList list = search();
  ASSERT_EQ(list.optionCount, 1);
  EXPECT_EQ(option(list, 1).maxStartingKva, 20);
  EXPECT_EQ(option(list, 1).actualDipPercent, 10);
}

TEST_F(OptionSearch, PhaseDigitSeparatesTheTwo120240Choices) {
  totals = {0, 0, 0};
  // The voltage texts are identical, so only the phase column can tell the rows apart. Single
  // phase uses power factor 1, giving 10 / 1 = 10 kVA; three phase uses 0.8, giving 20 / 0.8 = 25
  // kVA.
  addModels({{10, 30, "120/240", 1}, {20, 60, "120/240", 3}});
  configuration.voltsPhase = 1;
  OptionList list = search();
  ASSERT_EQ(list.optionCount, 1);
  EXPECT_EQ(option(list, 1).modelRow, 1);
  EXPECT_EQ(option(list, 1).powerFactor, 1);
  EXPECT_EQ(option(list, 1).ratedKva, 10);

  configuration.voltsPhase = 2;
  list = search();
  ASSERT_EQ(list.optionCount, 1);
  EXPECT_EQ(option(list, 1).modelRow, 2);
  EXPECT_EQ(option(list, 1).powerFactor, 0.8f);
  EXPECT_EQ(option(list, 1).ratedKva, 25);
}

TEST_F(OptionSearch, OtherVoltagesAndFuelsAreNeverOffered) {
  totals = {0, 0, 0};
  // The first text is a prefix of the wanted voltage, so a partial comparison would let it
  // through; the third has the right voltage but a single phase.
  addModels({{100, 100, "277/48"}, {100, 100, "347/600"}, {100, 100, "277/480", 1}});
  table.set(4, 2, 100);  // row 4 offered for gasoline only
  text.mutableRow(4) = {"F4", "M4", "277/480"};
  table.set(4, 5, 3);
  table.set(4, 10, 100);
  EXPECT_EQ(search().optionCount, 0);
}

TEST_F(OptionSearch, NoLoadsGiveExactlyTheFirstUsableSet) {
  totals = {0, 0, 0};
  // With no load a rating of 0 would satisfy 0 >= 0, so a set without a rating for the fuel has to
  // be excluded separately.
  addModels({{0, 100}, {50, 80}, {60, 90}});
  const OptionList list = search();
  ASSERT_EQ(list.optionCount, 1);
  EXPECT_EQ(option(list, 1).modelRow, 2);
  EXPECT_EQ(option(list, 1).startMode, 2);
  EXPECT_EQ(option(list, 1).actualDipPercent, 0);
  EXPECT_EQ(option(list, 1).over85, 0);
}

TEST_F(OptionSearch, ModelsThatWouldDivideByZeroAreNoOptions) {
  totals = {0, 0, 0};
  // 500 x 2 / 1000 = 1, which derates row 1 to 0 kW, the divisor of the percentage used. Row 2 has
  // a capability of 0, the divisor of the dip. The temperature rate of 0 keeps rows 2 and 3 at
  // full rating.
  configuration.temperatureF = 577;  // 500 F above at 2 % per 10 F: nothing left of row 1
  addModels({{100, 100}});
  // Row 2 has no starting capability; row 3 is the first usable set.
  addModels({{100, 0, "277/480", 3, 3, 1000, 0, 77}, {100, 100, "277/480", 3, 3, 1000, 0, 77}}, 2);
  const OptionList list = search();
  ASSERT_EQ(list.optionCount, 1);
  EXPECT_EQ(option(list, 1).modelRow, 3);
  for (float v : {option(list, 1).percentUsed, option(list, 1).actualDipPercent}) {
    EXPECT_TRUE(std::isfinite(v));
  }
}

TEST_F(OptionSearch, ListStopsAtTwentyOptions) {
  // Each set runs at 90 % and cannot start 1000 kVA at once, so nothing but the limit of twenty
  // can end the search before the rows run out.
  totals = {90, 1000, 10};
  for (int r = 1; r <= 30; ++r) addModels({{100, 100}}, r);
  const OptionList list = search();
  EXPECT_EQ(list.optionCount, 20);
  EXPECT_EQ(option(list, 20).modelRow, 20);
  EXPECT_EQ(progressCounts.size(), 20u);
}

TEST_F(OptionSearch, ChoicesOutsideTheirTablesMatchNothing) {
  totals = {0, 0, 0};
  addModels({{100, 100}});
  // One code is out of range in each case. With no load, little else would reject the row: column
  // 5 holds the phases, so fuel 5 taken as a column number would read as a 3 kW rating.
  for (auto [vp, dip, fuel] : {std::tuple{7, 4, 1}, std::tuple{5, 7, 1}, std::tuple{5, 4, 5}}) {
    configuration.voltsPhase = static_cast<std::int16_t>(vp);
    configuration.voltageDip = static_cast<std::int16_t>(dip);
    configuration.fuel = static_cast<std::int16_t>(fuel);
    EXPECT_EQ(search().optionCount, 0) << vp << " " << dip << " " << fuel;
  }
}

}  // namespace
}  // namespace planka::sizing
