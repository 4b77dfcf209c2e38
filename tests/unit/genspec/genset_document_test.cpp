// The generator set specification byte for byte: golden documents for three contrasting sets,
// and the page rules checked on their own so that a golden file made from wrong code is caught.

#include "genspec/pages/genset_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "genspec/genset_test_support.h"
#include "genspec/pages/genset_values.h"

namespace planka {
namespace {

using testing::airCooledGasolineSet;
using testing::dieselSet;
using testing::remoteRadiatorGasSet;
using testing::splitDocument;

// The golden files are read from the source tree, so a test run does not depend on the current
// directory.
std::string goldenPath(const std::string& name) {
  return std::string(PLANKA_SOURCE_DIR) + "/tests/unit/genspec/golden/" + name;
}

// Compares with a golden file; on a difference the actual bytes are left in the build tree so
// that they can be reviewed.
void expectMatchesGolden(const std::string& bytes, const std::string& name) {
  // Both files are opened as binary so that carriage returns and form feeds are compared as they
  // are. A golden file that cannot be opened reads as empty, so the test fails and still leaves
  // the actual output.
  std::ifstream in(goldenPath(name), std::ios::binary);
  const std::string expected(std::istreambuf_iterator<char>(in), {});
  if (expected == bytes) return;
  const std::string actualPath = std::string(PLANKA_BINARY_DIR) + "/" + name + ".actual";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the failure names it.
  std::ofstream(actualPath, std::ios::binary) << bytes;
  ADD_FAILURE() << name << " differs from its golden file; the output is in " << actualPath;
}

TEST(GensetDocumentTest, DieselSetWithDayTankAndIsochronousGovernor) {
  expectMatchesGolden(buildGensetSpecification(dieselSet()), "diesel_day_tank.GSP");
}

// This input has cooling choice 1 like the diesel set; its model text is what makes it air cooled
// and puts it on the exception list.
TEST(GensetDocumentTest, AirCooledGasolineSetOfTheExceptionList) {
  expectMatchesGolden(buildGensetSpecification(airCooledGasolineSet()), "air_cooled_gasoline.GSP");
}

// The input carries a day tank choice, but the fuel is natural gas, so no tank may show up in the
// document.
TEST(GensetDocumentTest, NaturalGasSetWithRemoteRadiator) {
  expectMatchesGolden(buildGensetSpecification(remoteRadiatorGasSet()), "remote_radiator_gas.GSP");
}

struct PageLengthCase {
  const char* what;
  GensetSpecificationInput input;
  // Lines on each page, counting the empty ones and the footer.
  std::array<std::size_t, 6> lengths;
};

// Works on a copy, so the set passed in can serve as the base of several cases. The change is a
// plain function pointer: a lambda given here cannot capture anything.
GensetSpecificationInput with(GensetSpecificationInput input,
                              void (*change)(GensetSpecificationInput&)) {
  change(input);
  return input;
}

// The page lengths that the passages chosen for a set lead to; page 3 keeps its footer line
// for a given cooling whatever it leaves out, page 6 always.
TEST(GensetDocumentTest, PagesHaveTheirLengthsFootersAndWidths) {
  const PageLengthCase cases[] = {
      {"diesel, isochronous", dieselSet(), {63, 61, 62, 64, 64, 63}},
      {"air cooled gasoline, gear governor, exception",
       airCooledGasolineSet(),
       {63, 62, 63, 64, 64, 63}},
      {"natural gas, remote radiator", remoteRadiatorGasSet(), {63, 60, 62, 64, 64, 63}},
      {"LP gas, gear governor, heat exchanger",
       with(dieselSet(),
            [](GensetSpecificationInput& s) {
              // These three changes together lead to the same page lengths as the unchanged diesel
              // set, so lengths alone do not show that the right passages were chosen; the tests
              // on lines further down do that.
              s.fuel = 3;
              s.governorChoice = 2;
              s.coolingChoice = 3;
            }),
       {63, 61, 62, 64, 64, 63}},
      {"liquid cooled exception",
       with(dieselSet(), [](GensetSpecificationInput& s) { s.specText[5] = "27.5XKA"; }),
       {63, 61, 62, 64, 64, 63}},
      {"air cooled, not an exception",
       with(dieselSet(), [](GensetSpecificationInput& s) { s.specText[5] = "30XMKB"; }),
       {63, 61, 63, 64, 64, 63}},
  };
  for (const PageLengthCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = buildGensetSpecification(c.input);
    const auto split = splitDocument(bytes);
    // Must stop the test on failure, because the loop below indexes six pages.
    ASSERT_EQ(split.pages.size(), 6u);
    // An empty rest means that the last page, too, ends with a form feed.
    EXPECT_EQ(split.rest, "") << "nothing after the last form feed";
    for (std::size_t p = 0; p < 6; ++p) {
      const auto& page = split.pages[p];
      SCOPED_TRACE("page " + std::to_string(p + 1));
      EXPECT_EQ(page.size(), c.lengths[p]);
      // The last entry of a page is the text between its last line end and the form feed, so this
      // also shows that the footer has no line end of its own.
      EXPECT_EQ(page.back(), std::string(57, ' ') + "page " + std::to_string(p + 1) + " of 6");
      // Page 1 starts with one empty line and the others with two; the line after them must have
      // text, so an extra empty line is noticed as well.
      const std::size_t leadingEmpty = p == 0 ? 1 : 2;
      for (std::size_t i = 0; i < leadingEmpty; ++i) EXPECT_EQ(page[i], "");
      EXPECT_NE(page[leadingEmpty], "");
      for (const std::string& line : page) {
        EXPECT_LE(line.size(), 79u) << line;
        // The pages were cut at CR LF pairs, so a carriage return or line feed found here stood
        // alone in the document.
        EXPECT_EQ(line.find_first_of("\r\n\f"), std::string::npos) << line;
      }
    }
  }
}

// The lines that carry a value, found in the whole document.
struct ValueLineCase {
  const char* what;
  GensetSpecificationInput input;
  std::string line;
};

// The line ends on both sides make this a match of the whole line, blanks included; a part of a
// longer line does not count. The first line of the document, the first line after a form feed and
// the footers cannot be found this way, as they lack one of the two line ends.
bool hasLine(const std::string& bytes, const std::string& line) {
  return bytes.find("\n" + line + "\r\n") != std::string::npos;
}

TEST(GensetDocumentTest, ValueLinesAreWrittenExactly) {
  // Blanks count in every expected line. Several spec texts bring a leading blank of their own: "
  // 478" after "The " leaves two. The kva is cut to a whole number, so 124.99 gives 124 where
  // rounding would give 125.
  const ValueLineCase cases[] = {
      {"rating", dieselSet(), "    277/480 volts,  3 phase,  4 wire,   .8 powerfactor,   100 kw,"},
      {"kva and amperes", dieselSet(),
       "    125 kva,  150 ampere at 500 feet altitude, 85 degrees Fahrenheit,"},
      {"kva cut, not rounded",
       with(dieselSet(), [](GensetSpecificationInput& s) { s.specKva = 124.99f; }),
       "    124 kva,  150 ampere at 500 feet altitude, 85 degrees Fahrenheit,"},
      {"power factor 1", airCooledGasolineSet(),
       "    120/240 volts,  1 phase,  3 wire,   1 powerfactor,   25 kw,"},
      {"model", dieselSet(), "    as TARVEK MODEL 100XKA with a 4UA13 generator frame."},
      {"displacement", dieselSet(),
       "    ENGINE: The  478 cubic inch displacement engine shall deliver a"},
      {"horsepower", dieselSet(),
       "    minimum of  173 hp at a governed speed of 1800 rpm. The engine shall"},
      {"starter", dieselSet(),
       "    C.  24 volt positive engagement solenoid shift-starting motor."},
      {"diesel, liquid cooled", dieselSet(),
       "    with No. 2 diesel,  6 cylinders, 4-cycle, and liquid cooled."},
      {"gasoline, air cooled", airCooledGasolineSet(),
       "    with gasoline,  4 cylinders, 4-cycle, and air cooled."},
      {"LP gas", with(dieselSet(), [](GensetSpecificationInput& s) { s.fuel = 3; }),
       "    with LP gas,  6 cylinders, 4-cycle, and liquid cooled."},
      {"natural gas", remoteRadiatorGasSet(),
       "    with Natural Gas,  8 cylinders, 4-cycle, and liquid cooled."},
      {"day tank 7", dieselSet(),
       "       6. Fuel transfer tank ( 100  gallon) with a motor driven positive"},
      {"day tank 16", with(dieselSet(), [](GensetSpecificationInput& s) { s.dayTankChoice = 16; }),
       "       6. Fuel transfer tank ( 600  gallon) with a motor driven positive"},
      {"day tank 1", with(dieselSet(), [](GensetSpecificationInput& s) { s.dayTankChoice = 1; }),
       "       6. Fuel transfer tank ( 8  gallon) with a motor driven positive"},
      {"gear governor", airCooledGasolineSet(),
       "       load frequency to a 5% maximum and capable of 0.66% Steady"},
      {"isochronous governor", dieselSet(),
       "    B. Isochronous governor capable of 0.5% Steady State frequency"},
      {"fuel pump for gasoline", airCooledGasolineSet(),
       "    A. Engine-driven or electric fuel transfer pump, fuel filters "},
      {"no fuel pump for gas", remoteRadiatorGasSet(),
       "    A. Fuel filters and electric solenoid fuel shut-off valve."},
  };
  for (const ValueLineCase& c : cases) {
    EXPECT_TRUE(hasLine(buildGensetSpecification(c.input), c.line)) << c.what << ": " << c.line;
  }
}

// Choices from 1 to 16 pick their tank; a choice outside the table is held to its nearest end
// instead of reading past it.
TEST(GensetDocumentTest, DayTankChoicesStayInsideTheTable) {
  // 0 and -3 fall to the first tank of 8 gallons and 17 to the last of 600. A fraction is accepted
  // too: 7.4 picks the same 100 gallons as 7.
  const std::pair<float, float> cases[] = {{1, 8}, {7, 100}, {10, 275}, {16, 600},
                                           {0, 8}, {-3, 8},  {17, 600}, {7.4f, 100}};
  for (const auto& [choice, gallons] : cases) {
    EXPECT_EQ(genspec::dayTankGallons(choice), gallons) << choice;
  }
}

// The passages a set may or may not get, told apart by a line that only that passage has.
TEST(GensetDocumentTest, OptionalPassagesFollowTheSet) {
  const std::string unitRadiator =
      "    The engine shall be cooled by a unit-mounted radiator, blower fan,";
  const std::string heatExchanger =
      "    The engine shall be cooled by a unit-mounted heat exchanger, with an";
  const std::string remoteRadiator =
      "    The engine shall be cooled by a remote-mounted radiator for outdoor";
  const std::string shortCircuit =
      "    The generator shall support at least 250 % of rated current for at";
  const std::string breakerRest =
      "    The breaker shall protect the generator from damage by its own high";
  // Only the start of the line, because the tank size follows it; it is therefore searched for
  // with find and not with hasLine, which needs a whole line.
  const std::string dayTank = "       6. Fuel transfer tank";

  // Taking a function pointer lets the short lambdas with an auto parameter below convert to it.
  // The loops that need their loop variable cannot use this and change a copy of the set
  // themselves.
  auto document = [](void (*change)(GensetSpecificationInput&)) {
    return buildGensetSpecification(with(dieselSet(), change));
  };
  // Only 2 and 3 select another passage here; 0 and 4, on either side of the choices, get the
  // unit-mounted radiator just as 1 does.
  for (const float cooling : {0.0f, 1.0f, 4.0f}) {
    GensetSpecificationInput input = dieselSet();
    input.coolingChoice = cooling;
    const std::string bytes = buildGensetSpecification(input);
    EXPECT_TRUE(hasLine(bytes, unitRadiator)) << cooling;
    EXPECT_FALSE(hasLine(bytes, heatExchanger) || hasLine(bytes, remoteRadiator)) << cooling;
  }
  EXPECT_TRUE(hasLine(document([](auto& s) { s.coolingChoice = 3; }), heatExchanger));
  EXPECT_TRUE(hasLine(document([](auto& s) { s.coolingChoice = 2; }), remoteRadiator));

  // Air cooling and the exception list are separate rules: this model loses the radiator passage
  // although the cooling choice is still 1, yet keeps the short-circuit passage.
  const std::string airCooled = document([](auto& s) { s.specText[5] = "30XMKB"; });
  EXPECT_FALSE(hasLine(airCooled, unitRadiator));
  EXPECT_TRUE(hasLine(airCooled, shortCircuit));

  // Both passages go together for these models. The list is not limited to air-cooled sets, since
  // 27.5XKA is liquid cooled.
  for (const char* model : {"20XMKA", "25XMKA", "25XMA", "27.5XKA"}) {
    GensetSpecificationInput input = dieselSet();
    input.specText[5] = model;
    const std::string bytes = buildGensetSpecification(input);
    EXPECT_FALSE(hasLine(bytes, shortCircuit)) << model;
    EXPECT_FALSE(hasLine(bytes, breakerRest)) << model;
  }
  // Only the whole model text counts.
  for (const char* model : {"20XMKA1", "5XMA", "27.5xka"}) {
    // Each of these comes close to a listed model in another way: one character more at the end,
    // the tail of "25XMA", and small letters for capitals. None may count as a match.
    GensetSpecificationInput input = dieselSet();
    input.specText[5] = model;
    const std::string bytes = buildGensetSpecification(input);
    EXPECT_TRUE(hasLine(bytes, shortCircuit)) << model;
    EXPECT_TRUE(hasLine(bytes, breakerRest)) << model;
  }

  // The day tank choice stays at 7 from the diesel set, so it is the fuel alone that takes the
  // tank out. That diesel does get it is checked with the value lines above.
  for (const int fuel : {2, 3, 4}) {
    GensetSpecificationInput input = dieselSet();
    input.fuel = fuel;
    EXPECT_EQ(buildGensetSpecification(input).find(dayTank), std::string::npos) << fuel;
  }
}

}  // namespace
}  // namespace planka
