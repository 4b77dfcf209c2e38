// The fuel of an option at the job's load, the run time of a tank and the fuel of an NFPA 110
// class, against figures worked by hand.

#include "sizing/engine/fuel_figures.h"

#include <gtest/gtest.h>

namespace planka::sizing {
namespace {

FuelRate dieselRate() {
  FuelRate rate;
  rate.setModel = "100DKA";
  rate.fuel = 1;
  rate.perHour = {2.4f, 4.0f, 5.5f, 7.0f};
  return rate;
}

TEST(FuelFigures, ConsumptionLiesOnTheStraightLineOfEachSegmentAndHoldsAtTheEnds) {
  const FuelRate rate = dieselRate();
  struct Case {
    float loadFraction;
    float expected;
  };
  const Case cases[] = {
      {0.0f, 2.4f},    {0.1f, 2.4f},  {0.25f, 2.4f},  // at and below 25 %: the 25 % rate
      {0.30f, 2.72f},                                 // 2.4 + 0.2 x (4.0 - 2.4)
      {0.50f, 4.0f},   {0.60f, 4.6f},                 // 4.0 + 0.4 x 1.5
      {0.75f, 5.5f},   {0.95f, 6.7f},                 // 5.5 + 0.8 x 1.5
      {1.0f, 7.0f},    {1.2f, 7.0f},                  // never beyond the full-load rate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loadFraction);
    EXPECT_NEAR(consumptionAtLoad(rate, c.loadFraction), c.expected, 1e-5);
  }
  EXPECT_EQ(consumptionAtLoad(rate, 0.5f), 4.0f);  // a point of the table exactly
  EXPECT_EQ(consumptionAtLoad(rate, 1.0f), 7.0f);
}

TEST(FuelFigures, AnOptionGetsItsRateAtTheRunningLoadTheRunTimeAndTheClassFuel) {
  const FuelRate rate = dieselRate();
  JobExtras extras;
  extras.tankGallons = 230;
  extras.classHours = 24;
  // 60 kW on a 100 kW set: 60 %, 4.6 gal/h; a 230 gallon tank lasts 50 hours; class 24 needs
  // 1.33 x 24 x 7.0 = 223.44 gallons.
  const FuelFigures figures = fuelFiguresOf(&rate, 1, 60, 100, extras);
  EXPECT_FLOAT_EQ(figures.loadFraction, 0.6f);
  ASSERT_TRUE(figures.perHour);
  EXPECT_NEAR(*figures.perHour, 4.6, 1e-5);
  EXPECT_FALSE(figures.lightLoad);
  EXPECT_EQ(figures.unit, FuelUnit::GallonsPerHour);
  ASSERT_TRUE(figures.runHours);
  EXPECT_NEAR(*figures.runHours, 50, 1e-4);
  ASSERT_TRUE(figures.classFuelGallons);
  EXPECT_NEAR(*figures.classFuelGallons, 223.44, 1e-3);
  EXPECT_NEAR(classFuelGallons(rate, 2), 18.62, 1e-4);  // class 2: 1.33 x 2 x 7.0

  // 10 kW on 100 kW: below a quarter load, the 25 % rate, said so.
  const FuelFigures light = fuelFiguresOf(&rate, 1, 10, 100, extras);
  EXPECT_EQ(*light.perHour, 2.4f);
  EXPECT_TRUE(light.lightLoad);
  EXPECT_NEAR(*light.runHours, 230 / 2.4, 1e-3);
  EXPECT_TRUE(fuelFiguresOf(&rate, 1, 0, 100, extras).lightLoad);
  EXPECT_FALSE(fuelFiguresOf(&rate, 1, 25, 100, extras).lightLoad);
}

TEST(FuelFigures, NoRowIsNoDataAndAGaseousFuelHasNoTankNorClassFigure) {
  JobExtras extras;
  extras.tankGallons = 100;
  extras.classHours = 8;
  const FuelFigures none = fuelFiguresOf(nullptr, 1, 60, 100, extras);
  EXPECT_FALSE(none.rate);
  EXPECT_FALSE(none.perHour);
  EXPECT_FALSE(none.runHours);
  EXPECT_FALSE(none.classFuelGallons);

  FuelRate gas;
  gas.setModel = "100XKA";
  gas.fuel = 4;
  gas.unit = FuelUnit::CubicFeetPerHour;
  gas.perHour = {500, 750, 1000, 1250};
  const FuelFigures figures = fuelFiguresOf(&gas, 4, 75, 100, extras);
  EXPECT_EQ(*figures.perHour, 1000);
  EXPECT_EQ(figures.unit, FuelUnit::CubicFeetPerHour);
  EXPECT_FALSE(figures.runHours);
  EXPECT_FALSE(figures.classFuelGallons);

  // Neither a tank nor a class asked: the rate only.
  const FuelRate rate = dieselRate();
  const FuelFigures plain = fuelFiguresOf(&rate, 1, 60, 100, JobExtras{});
  EXPECT_TRUE(plain.perHour);
  EXPECT_FALSE(plain.runHours);
  EXPECT_FALSE(plain.classFuelGallons);
}

}  // namespace
}  // namespace planka::sizing
