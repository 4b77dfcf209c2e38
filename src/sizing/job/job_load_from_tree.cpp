/*
 * Reads the load list item by item, each table becoming one line that is appended only after it
 * has passed. loadOf works in two stages: a loop checks each key by itself and notes the ones
 * whose meaning hangs on others, then the rules between keys are applied in a fixed order. The
 * code letter comes first because it decides whether the size is hp or kW, and the starting method
 * next because it decides which of tap, current limit, rectifier and sizing factor may be given. A
 * refusal throws, so each step can rely on the ones before it.
 */
#include "sizing/job/job_load_from_tree.h"

#include <string>

#include "sizing/engine/builtin_tables.h"
#include "sizing/job/job_from_tree.h"
#include "sizing/job/job_numbers.h"
#include "sizing/job/job_words.h"

namespace planka::sizing::job_reading {
namespace {

// Rows count from 1. The "@" row is passed over because the closing words name it with its own
// meaning.
std::string codeLettersOffered() {
  std::string letters;
  for (int row = 1; row <= CodeLetterCount; ++row) {
    const std::string_view upper = codeLetterRow(row).upper;
    if (upper == "@") continue;
    if (!letters.empty()) letters += ' ';
    letters += upper;
  }
  return letters + ", either case, or @ for a load given in kW";
}

// Null means the key was not given. The pointers reach into the table being read and are good only
// while it lives; the places are kept so that a late refusal still names the key's own line. The
// step has no place, as only its absence is looked at later.
struct LoadKeysSeen {
  const JobValue* hp = nullptr;
  const JobValue* kw = nullptr;
  const JobValue* code = nullptr;
  const JobValue* step = nullptr;
  const JobValue* start = nullptr;
  const JobValue* tap = nullptr;
  const JobValue* currentLimit = nullptr;
  const JobValue* rectifier = nullptr;
  const JobValue* sizingFactor = nullptr;
  Where hpAt, kwAt, codeAt, startAt, tapAt, currentLimitAt, rectifierAt, sizingFactorAt;
};

// Decides both ways: a tap is refused without such a method, and such a method is refused without
// a tap.
bool usesTap(StartingMethod method) {
  return method == StartingMethod::Autotransformer || method == StartingMethod::Reactor;
}

JobLoad loadOf(const Where& at, const JobValue& table) {
  JobLoad line;
  line.sourceLine = table.line;
  MotorLoad& load = line.load;
  LoadExtension& extension = line.extension;
  // A load that gives no quantity counts as one.
  load.quantity = 1;
  LoadKeysSeen seen;
  for (const auto& [key, value] : table.members) {
    const Where where = at.member(key, value);
    if (key == "step") {
      const double step = numberOf(where, value);
      // Wholeness is tested on the double, before narrowing: 3.00000001 would become exactly 3 as
      // a float and pass.
      if (!isWhole(step) || !kStepRange.holds(singleOf(step))) {
        refuseValue(where, value, "not a whole number from 1 to 18");
      }
      load.step = singleOf(step);
      seen.step = &value;
    } else if (key == "quantity") {
      load.quantity = screenFigure(where, value, kQuantityRange);
    } else if (key == "hp") {
      // Called only for its check that this is a finite number. The range waits until the code
      // letter is known, and the number can then be read straight from the value.
      numberOf(where, value);
      seen.hp = &value;
      seen.hpAt = where;
    } else if (key == "kw") {
      numberOf(where, value);
      seen.kw = &value;
      seen.kwAt = where;
    } else if (key == "code") {
      textOf(where, value);
      seen.code = &value;
      seen.codeAt = where;
    } else if (key == "description") {
      load.description = screenText(where, value, kDescriptionWidth, true);
    } else if (key == "kind") {
      const std::optional<LoadKind> kind = loadKindNamed(textOf(where, value));
      if (!kind) refuseValue(where, value, "not a kind of load (" + loadKindNames() + ")");
      extension.kind = *kind;
    } else if (key == "start") {
      const std::optional<StartingMethod> method = startingMethodNamed(textOf(where, value));
      if (!method)
        refuseValue(where, value, "not a starting method (" + startingMethodNames() + ")");
      // Across the line is how the screens start every motor: the default, not an extension.
      if (*method != StartingMethod::AcrossTheLine) extension.start = *method;
      // Noted for across the line as well, so that a start key on a load given in kW is refused
      // whichever method it names.
      seen.start = &value;
      seen.startAt = where;
    } else if (key == "tap") {
      const double tap = numberOf(where, value);
      if (tap != 50 && tap != 65 && tap != 80)
        refuseValue(where, value, "not a tap offered (50, 65 or 80)");
      extension.tapPercent = static_cast<int>(tap);
      seen.tap = &value;
      seen.tapAt = where;
    } else if (key == "current-limit") {
      // Only the type is checked here, because the range depends on the starting method, which may
      // stand further down the table.
      numberOf(where, value);
      seen.currentLimit = &value;
      seen.currentLimitAt = where;
    } else if (key == "rectifier") {
      const std::optional<Rectifier> rectifier = rectifierNamed(textOf(where, value));
      if (!rectifier) refuseValue(where, value, "not a rectifier (" + rectifierNames() + ")");
      extension.rectifier = *rectifier;
      seen.rectifier = &value;
      seen.rectifierAt = where;
    } else if (key == "sizing-factor") {
      extension.sizingFactor = figureInRange(where, value, 1.0, 3.0);
      seen.sizingFactor = &value;
      seen.sizingFactorAt = where;
    } else if (key == "starting-pf") {
      extension.startingPowerFactor = figureInRange(where, value, 0.1, 1.0);
    } else {
      refuseUnknownKey(at, key, value, loadKeys());
    }
  }

  const bool ups = extension.kind == LoadKind::Ups;
  // The code letter: a UPS is sized as a load given in kW ("@").
  if (ups) {
    // A UPS may leave the code out or write "@"; anything else contradicts its kind.
    if (seen.code && seen.code->text != "@") {
      refuseValue(seen.codeAt, *seen.code, "a UPS takes no code letter (it is a load given in kW)");
    }
    // Setting "@" sends a UPS down the same path as other loads given in kW when the size is read
    // below.
    load.codeLetter = "@";
  } else if (seen.code) {
    if (findCodeLetter(seen.code->text) == 0) {
      refuseValue(seen.codeAt, *seen.code, "not a code letter (" + codeLettersOffered() + ")");
    }
    load.codeLetter = seen.code->text;
  } else {
    refuseAt(at, "no code: a motor needs its code letter (or code = \"@\" for a load given in kW)");
  }
  // True for a written "@" and for every UPS, so it must be taken after the code letter is
  // settled.
  const bool givenInKw = load.codeLetter == "@";
  if (!seen.step) refuseAt(at, "no step: a load needs its starting step (1 to 18)");

  // The size: hp, or kw (a motor's output converted to hp; on a "@" line or a UPS the kW).
  if (seen.hp && seen.kw) refuseAt(seen.kwAt, "give hp or kw, not both");
  if (givenInKw) {
    if (seen.hp) {
      refuseValue(seen.hpAt, *seen.hp,
                  ups ? "a UPS is given by its input kW (kw)"
                      : "a load given in kW (code \"@\") takes kw, not hp");
    }
    if (!seen.kw)
      refuseAt(at, ups ? "no kw: a UPS is given by its input kW"
                       : "no kw: a load given in kW (code \"@\") needs its kw");
    // The horsepower field holds the kW figure itself here, with no conversion: kw = 50 is stored
    // as 50, where a motor's kw = 50 becomes about 67.02 hp.
    load.horsepower = screenFigure(seen.kwAt, *seen.kw, kHorsepowerRange);
  } else if (seen.hp) {
    load.horsepower = screenFigure(seen.hpAt, *seen.hp, kHorsepowerRange);
  } else if (seen.kw) {
    // A motor's kW is converted first and the range is applied to the hp: kw = 37.3 gives 37.3 /
    // 0.746 = 50 hp. The message shows the converted figure, since that is the one out of range.
    const double hp = horsepowerOfKw(seen.kw->number);
    const float single = singleOf(hp);
    if (!kHorsepowerRange.holds(single)) {
      refuseValue(seen.kwAt, *seen.kw,
                  figure(hp) + " hp, out of range " +
                      rangeText(kHorsepowerRange.minimum, kHorsepowerRange.maximum, "hp"));
    }
    load.horsepower = single;
  } else {
    refuseAt(at, "no hp or kw: a load needs its size");
  }

  // The starting method and what goes with it.
  if (seen.start && (ups || givenInKw)) {
    refuseValue(seen.startAt, *seen.start,
                ups ? "a UPS takes no starting method"
                    : "a load given in kW (code \"@\") takes no starting method");
  }
  // No start key and a written across the line both leave the extension empty and come out the
  // same here.
  const StartingMethod method = extension.start.value_or(StartingMethod::AcrossTheLine);
  if (seen.tap && !usesTap(method)) {
    refuseValue(seen.tapAt, *seen.tap, "only an autotransformer or a reactor start has a tap");
  }
  // Any method but across the line can only have come from the start key, so seen.start is not
  // null here.
  if (!seen.tap && usesTap(method)) {
    refuseValue(seen.startAt, *seen.start, "give its tap (50, 65 or 80)");
  }
  // The allowed range goes with the method: 1.2 is accepted for a vfd but is too low for a soft
  // starter.
  if (seen.currentLimit) {
    if (method == StartingMethod::SoftStarter) {
      extension.currentLimit =
          figureInRange(seen.currentLimitAt, *seen.currentLimit, 1.5, 4.5, "a soft starter");
    } else if (method == StartingMethod::Vfd) {
      extension.currentLimit =
          figureInRange(seen.currentLimitAt, *seen.currentLimit, 1.0, 1.5, "a vfd");
    } else {
      refuseValue(seen.currentLimitAt, *seen.currentLimit,
                  "only a soft-starter or a vfd start has a current limit");
    }
  }
  // Taken from the kind or the method, so a motor on a vfd may carry a rectifier or sizing factor
  // just as a UPS may.
  const bool nonLinear = ups || method == StartingMethod::Vfd;
  if (seen.rectifier && !nonLinear) {
    refuseValue(seen.rectifierAt, *seen.rectifier, "only a UPS or a vfd has a rectifier");
  }
  if (seen.sizingFactor && !nonLinear) {
    refuseValue(seen.sizingFactorAt, *seen.sizingFactor, "only a UPS or a vfd has a sizing factor");
  }
  // The two exclude each other; giving neither is accepted.
  if (seen.sizingFactor && seen.rectifier) {
    refuseValue(seen.sizingFactorAt, *seen.sizingFactor,
                "give rectifier or sizing-factor, not both");
  }
  return line;
}

}  // namespace

// Lines are added in the order of the list. A fault in a later item throws after earlier ones have
// been appended, so the caller must drop the job.
void readLoads(const Where& where, const JobValue& value, Job& job) {
  if (value.type != JobValue::Type::Array) {
    refuseValue(where, value, "a list of [[load]] tables is expected, not " + describeType(value));
  }
  for (std::size_t i = 0; i < value.items.size(); ++i) {
    const JobValue& item = value.items[i];
    // Loads are counted from 1 for the reader: with the path "load", the item at i = 2 is named
    // "load[3]".
    const Where at{item.line, "[[load]]", where.path + "[" + std::to_string(i + 1) + "]"};
    if (item.type != JobValue::Type::Table) {
      refuseValue(at, item, "a load table is expected, not " + describeType(item));
    }
    // The limit goes by position in this list, so job.loads has to be empty on entry for it to
    // hold for the job.
    if (i >= static_cast<std::size_t>(MaxJobLoadLines)) {
      refuseAt(at, "load " + std::to_string(i + 1) + ": a job holds at most " +
                       std::to_string(MaxJobLoadLines) + " load lines");
    }
    job.loads.push_back(loadOf(at, item));
  }
}

}  // namespace planka::sizing::job_reading
