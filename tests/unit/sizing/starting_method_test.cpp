// The starting kVA of each starting method and the sizing factor of each rectifier against
// figures worked by hand, the edges of the tap and current limit, and the lines refused.

#include "sizing/engine/starting_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sizing/load_extension_test_support.h"

namespace planka::sizing {
namespace {

using testing::started;

// Feeds tables of load extensions through the starting-method rules and compares each answer with
// a fixed figure or message. The path runs from a line's locked-rotor kVA and running kW to its
// starting kVA, then to the tap and current limit that hold for it, the sizing factor of its
// rectifier, and last the wording with which an unusable line is turned down. Each test builds its
// own rows and calls the functions directly, so nothing is carried over and the order of the tests
// does not matter.
struct MethodCase {
  const char* name;
  LoadExtension extension;
  // Scaled by the methods that work on the motor's own inrush, and the ceiling for a soft starter.
  // The drive rows give the same figure for 59.5 and 15.7.
  float lockedRotorKva;
  // The base of the soft starter and drive figures; the other expected figures follow from the
  // locked-rotor kVA alone.
  float runningKw;
  float expectedKva;  // worked by hand
};

// A 10 hp code G motor: locked rotor 10 x 5.95 = 59.5 kVA, running 8 kW; the same with code A:
// 10 x 1.57 = 15.7 kVA.
TEST(StartingMethod, StartingKvaOfEveryMethodIsTheHandWorkedFigure) {
  // An autotransformer lowers the kVA by the square of the tap, 0.65 x 0.65 x 59.5 = 25.13875,
  // while a reactor lowers it in proportion, 0.65 x 59.5 = 38.675. Wye-delta is 0.33 x 59.5 =
  // 19.635, not one third, which would give 19.83 and fail; part-winding is 0.6 x 59.5 = 35.7.
  const MethodCase cases[] = {
      {"across the line by default", {}, 59.5f, 8, 59.5f},
      {"across the line named", started(StartingMethod::AcrossTheLine), 59.5f, 8, 59.5f},
      {"autotransformer 50 %", started(StartingMethod::Autotransformer, 50), 59.5f, 8, 14.875f},
      {"autotransformer 65 %", started(StartingMethod::Autotransformer, 65), 59.5f, 8, 25.13875f},
      {"autotransformer 80 %", started(StartingMethod::Autotransformer, 80), 59.5f, 8, 38.08f},
      {"reactor 50 %", started(StartingMethod::Reactor, 50), 59.5f, 8, 29.75f},
      {"reactor 65 %", started(StartingMethod::Reactor, 65), 59.5f, 8, 38.675f},
      {"reactor 80 %", started(StartingMethod::Reactor, 80), 59.5f, 8, 47.6f},
      {"wye-delta", started(StartingMethod::WyeDelta), 59.5f, 8, 19.635f},
      {"part-winding", started(StartingMethod::PartWinding), 59.5f, 8, 35.7f},
      // 3.0 x 8 / 0.85 = 28.2352941 < 59.5
      {"soft starter default 3.0", started(StartingMethod::SoftStarter), 59.5f, 8, 28.2352941f},
      {"soft starter 1.5", started(StartingMethod::SoftStarter, {}, 1.5), 59.5f, 8, 14.1176471f},
      {"soft starter 4.5", started(StartingMethod::SoftStarter, {}, 4.5), 59.5f, 8, 42.3529412f},
      // 3.0 x 8 / 0.85 = 28.24 > 15.7: never more than the locked-rotor kVA
      {"soft starter above locked rotor", started(StartingMethod::SoftStarter), 15.7f, 8, 15.7f},
      // 1.25 x 8 / 0.95 = 10.5263158
      {"vfd default 1.25", started(StartingMethod::Vfd), 59.5f, 8, 10.5263158f},
      {"vfd 1.0", started(StartingMethod::Vfd, {}, 1.0), 59.5f, 8, 8.42105263f},
      {"vfd 1.5", started(StartingMethod::Vfd, {}, 1.5), 59.5f, 8, 12.6315789f},
      // a drive draws no inrush: its figure does not depend on the code letter
      {"vfd with code A", started(StartingMethod::Vfd), 15.7f, 8, 10.5263158f},
  };
  for (const MethodCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Equal to within four units in the last place, because the decimals worked by hand and the
    // float products may round differently.
    EXPECT_FLOAT_EQ(startingKvaByMethod(c.extension, c.lockedRotorKva, c.runningKw), c.expectedKva);
  }
}

TEST(StartingMethod, AcrossTheLineIsTheLockedRotorKvaToTheLastBit) {
  // Exact equality instead of a tolerance: the value must come back untouched, so scaling it down
  // and up again on the way could already fail.
  for (float kva : {0.0f, 0.1f, 35.7f, 1234.567f, 3.0e7f}) {
    EXPECT_EQ(startingKvaByMethod({}, kva, 1), kva);
    EXPECT_EQ(startingKvaByMethod(started(StartingMethod::AcrossTheLine), kva, 1), kva);
  }
}

TEST(StartingMethod, TapAndCurrentLimitAreReportedWithTheirDefaults) {
  EXPECT_EQ(tapOf(started(StartingMethod::Autotransformer, 65)), 65);
  EXPECT_EQ(tapOf(started(StartingMethod::Reactor, 80)), 80);
  EXPECT_EQ(tapOf(started(StartingMethod::WyeDelta)), std::nullopt);
  // With no limit on the line the method's own default is reported, the same 3.0 and 1.25 that the
  // starting kVA figures above are worked with; a limit on the line replaces it.
  EXPECT_EQ(currentLimitOf(started(StartingMethod::SoftStarter)), 3.0);
  EXPECT_EQ(currentLimitOf(started(StartingMethod::SoftStarter, {}, 2.5)), 2.5);
  EXPECT_EQ(currentLimitOf(started(StartingMethod::Vfd)), 1.25);
  EXPECT_EQ(currentLimitOf(started(StartingMethod::Autotransformer, 50)), std::nullopt);
  EXPECT_EQ(currentLimitOf({}), std::nullopt);
}

TEST(StartingMethod, SizingFactorOfEveryRectifier) {
  struct Case {
    const char* name;
    LoadExtension extension;
    std::optional<double> factor;
  };
  LoadExtension ups;
  ups.kind = LoadKind::Ups;
  // The extension is taken by value, so the shared ups and vfd stay as they are and the helpers
  // can be nested in a row.
  auto withRectifier = [](LoadExtension e, Rectifier r) {
    e.rectifier = r;
    return e;
  };
  auto withFactor = [](LoadExtension e, double f) {
    e.sizingFactor = f;
    return e;
  };
  const LoadExtension vfd = started(StartingMethod::Vfd);
  const Case cases[] = {
      {"linear motor", {}, std::nullopt},
      {"soft starter is linear", started(StartingMethod::SoftStarter), std::nullopt},
      {"ups, 6-pulse by default", ups, 2.0},
      {"ups 6-pulse", withRectifier(ups, Rectifier::SixPulse), 2.0},
      {"ups 6-pulse filtered", withRectifier(ups, Rectifier::SixPulseFiltered), 1.4},
      {"ups 12-pulse", withRectifier(ups, Rectifier::TwelvePulse), 1.4},
      {"ups factor given", withFactor(ups, 1.15), 1.15},
      {"given factor wins over rectifier", withFactor(withRectifier(ups, Rectifier::SixPulse), 1.1),
       1.1},
      {"vfd, 6-pulse by default", vfd, 2.0},
      {"vfd 12-pulse", withRectifier(vfd, Rectifier::TwelvePulse), 1.4},
      {"vfd factor given", withFactor(vfd, 3.0), 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sizingFactorOf(c.extension), c.factor);
    // Non-linear means exactly that a factor exists, so both functions are held to the same
    // column.
    EXPECT_EQ(isNonLinear(c.extension), c.factor.has_value());
  }
}

TEST(StartingMethod, LinesThatCannotBeSizedAreRefusedAndTheEdgesAccepted) {
  auto line = [](const char* code, LoadExtension e) {
    JobLoad l;
    // Step 1, one motor, 10 hp; only the code letter and the extension differ between rows.
    l.load = {1, 1, 10, code, "", 0, 0};
    l.extension = e;
    return l;
  };
  LoadExtension ups;
  ups.kind = LoadKind::Ups;
  auto with = [](LoadExtension e, auto member, auto value) {
    e.*member = value;
    return e;
  };
  struct Case {
    const char* name;
    JobLoad line;
    const char* refusal;  // "" accepted
  };
  // The limits themselves pass and values just outside fail: 1.5 is accepted, 1.4999999 refused
  // and printed with all its digits, since a rounded 1.5 would contradict the message. NaN
  // compares false with both limits, so a check for below or above would let it through; the test
  // for being inside has to succeed instead.
  const Case cases[] = {
      {"plain motor", line("G", {}), ""},
      {"plain kW load", line("@", {}), ""},
      {"tap 50", line("G", started(StartingMethod::Autotransformer, 50)), ""},
      {"tap 80", line("G", started(StartingMethod::Reactor, 80)), ""},
      {"tap 60", line("G", started(StartingMethod::Autotransformer, 60)),
       "tap 60: not 50, 65 or 80"},
      {"tap 100", line("G", started(StartingMethod::Reactor, 100)), "tap 100: not 50, 65 or 80"},
      {"tap missing", line("G", started(StartingMethod::Autotransformer)),
       "the tap (50, 65 or 80) is required"},
      {"tap on wye-delta", line("G", started(StartingMethod::WyeDelta, 65)),
       "a tap applies only to an autotransformer or a reactor"},
      {"soft 1.5", line("G", started(StartingMethod::SoftStarter, {}, 1.5)), ""},
      {"soft 4.5", line("G", started(StartingMethod::SoftStarter, {}, 4.5)), ""},
      {"soft 1.49", line("G", started(StartingMethod::SoftStarter, {}, 1.49)),
       "current limit 1.49: not within 1.5 to 4.5"},
      {"soft just below 1.5", line("G", started(StartingMethod::SoftStarter, {}, 1.4999999)),
       "current limit 1.4999999: not within 1.5 to 4.5"},
      {"soft 4.51", line("G", started(StartingMethod::SoftStarter, {}, 4.51)),
       "current limit 4.51: not within 1.5 to 4.5"},
      {"vfd 1.0", line("G", started(StartingMethod::Vfd, {}, 1.0)), ""},
      {"vfd 1.5", line("G", started(StartingMethod::Vfd, {}, 1.5)), ""},
      {"vfd 0.99", line("G", started(StartingMethod::Vfd, {}, 0.99)),
       "current limit 0.99: not within 1 to 1.5"},
      {"vfd 1.51", line("G", started(StartingMethod::Vfd, {}, 1.51)),
       "current limit 1.51: not within 1 to 1.5"},
      {"vfd NaN", line("G", started(StartingMethod::Vfd, {}, std::nan(""))),
       "current limit nan: not within 1 to 1.5"},
      {"limit on a reactor", line("G", started(StartingMethod::Reactor, 50, 2.0)),
       "a current limit applies only to a soft starter or a drive"},
      {"method on a kW load", line("@", started(StartingMethod::WyeDelta)),
       "a load given in kW (code \"@\") takes no starting method"},
      {"rectifier on a linear motor",
       line("G", with(LoadExtension{}, &LoadExtension::rectifier, Rectifier::TwelvePulse)),
       "a rectifier applies only to a UPS or a drive"},
      {"factor on a linear motor",
       line("G", with(LoadExtension{}, &LoadExtension::sizingFactor, 1.5)),
       "a sizing factor applies only to a UPS or a drive"},
      {"ups", line("@", ups), ""},
      {"ups factor 1.0", line("@", with(ups, &LoadExtension::sizingFactor, 1.0)), ""},
      {"ups factor 3.0", line("@", with(ups, &LoadExtension::sizingFactor, 3.0)), ""},
      {"ups factor 0.99", line("@", with(ups, &LoadExtension::sizingFactor, 0.99)),
       "sizing factor 0.99: not within 1 to 3"},
      {"ups factor 3.01", line("@", with(ups, &LoadExtension::sizingFactor, 3.01)),
       "sizing factor 3.01: not within 1 to 3"},
      {"ups with a method",
       line("@", with(ups, &LoadExtension::start, StartingMethod::SoftStarter)),
       "a UPS takes no starting method"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole sentence is compared, so a change of wording in the engine has to be made in the
    // table as well.
    EXPECT_EQ(lineRefusal(c.line), c.refusal);
  }
}

}  // namespace
}  // namespace planka::sizing
