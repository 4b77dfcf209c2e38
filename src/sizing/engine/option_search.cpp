#include "sizing/engine/option_search.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "common/format/number_format.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/model_lookup.h"

namespace planka::sizing {
namespace {

// The last digit of the number text of a model's phase count ("3" for 3).
char lastPhaseDigit(float phases) {
  if (phases >= 0 && phases <= 9 && phases == std::floor(phases)) {
    return static_cast<char>('0' + static_cast<int>(phases));
  }
  const std::string text = numberText(phases);
  return text.empty() ? ' ' : text.back();
}

// Voltage (characters 1 to 7 of the volts/phase text) and the phase digit (character 17).
bool matchesVoltsPhase(std::string_view voltsPhase, const ModelTextRow& text, float phases) {
  if (voltsPhase.size() < 17) return false;
  return text.voltage == voltsPhase.substr(0, 7) && lastPhaseDigit(phases) == voltsPhase[16];
}

bool allFinite(const SizingOption& o) {
  for (float v : {o.ratedKw, o.powerFactor, o.deratedKw, o.percentUsed, o.ratedKva,
                  o.maxStartingKva, o.actualDipPercent}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

bool hasRequiredEntries(const SizingConfiguration& configuration) {
  return !(configuration.voltsPhase < 1 || configuration.voltageDip < 1 || configuration.fuel < 1);
}

OptionList searchOptions(const SizingConfiguration& configuration, const LoadTotals& totals,
                         const ModelText& modelText, const ModelTable& modelTable,
                         const OptionProgress& progress,
                         std::span<const OptionTest> extraTests) {
  OptionList list;
  const std::string_view voltsPhase = voltsPhaseText(configuration.voltsPhase);
  const double dipPercent = voltageDipPercent(configuration.voltageDip);
  // A fuel outside 1 to 4 has 0 kW in every row, so no row could pass.
  const int fuel = configuration.fuel;
  if (voltsPhase.empty() || dipPercent == 0 || fuel < 1 || fuel > FuelCount) return list;

  // The choices are read once; the search changes none of them.
  const float altitudeFt = configuration.altitudeFt;
  const float temperatureF = configuration.temperatureF;
  const float dipSteps = static_cast<float>(configuration.voltageDip + 1);
  const float totalRunningKw = totals.totalRunningKw;
  // The rated kW of each row are read in one pass down their column: most rows fail the first
  // test, and then nothing else of them is read.
  const std::span<const float> ratedKws = modelTable.kwColumn(fuel);  // rows 0 to 167
  for (auto rated = ratedKws.begin() + 1; rated != ratedKws.end(); ++rated) {
    const float ratedKw = *rated;
    if (totalRunningKw > ratedKw) continue;
    if (ratedKw == 0) continue;

    const int i = static_cast<int>(rated - ratedKws.begin());
    const ModelRow model = modelTable.row(i);
    float altitudeDerate = 0;
    float temperatureDerate = 0;

    const float phases = model.phases();
    if (!matchesVoltsPhase(voltsPhase, modelText.row(i), phases)) continue;

    const float altitudeThresholdFt = model.altitudeThresholdFt();
    if (altitudeFt > altitudeThresholdFt) {
      altitudeDerate = (altitudeFt - altitudeThresholdFt) * model.altitudeDerateRate() * 0.00001f;
    }
    const float temperatureThresholdF = model.temperatureThresholdF();
    if (temperatureF > temperatureThresholdF) {
      temperatureDerate =
          (temperatureF - temperatureThresholdF) * model.temperatureDerateRate() / 1000.0f;
    }
    const float kw = (1 - temperatureDerate - altitudeDerate) * ratedKw;
    if (totalRunningKw > kw) continue;
    if (!(kw > 0)) continue;  // nothing left to run a load with at this site

    const float capability = dipSteps * model.startKvaAt35() / 7.0f;
    if (capability < totals.worstStepKva) continue;
    if (!(capability > 0)) continue;  // a set that can start nothing

    SizingOption option;
    option.modelRow = static_cast<float>(i);
    option.ratedKw = ratedKw;
    option.powerFactor = phases == 1 ? 1.0f : 0.8f;
    option.deratedKw = kw;
    option.percentUsed = totalRunningKw * 100 / option.deratedKw;
    option.ratedKva = option.ratedKw / option.powerFactor;
    option.maxStartingKva = capability;
    if (option.maxStartingKva < totals.totalStartingKva) {
      option.startMode = start_mode::InSteps;
    } else {
      option.startMode = start_mode::AllAtOnce;
      option.actualDipPercent = static_cast<float>(
          static_cast<double>(totals.totalStartingKva / option.maxStartingKva) * dipPercent);
    }
    option.over85 = totalRunningKw / option.deratedKw > 0.85f ? 1.0f : 0.0f;
    if (!allFinite(option)) continue;  // figures too large for single precision
    bool passes = true;
    for (const OptionTest& test : extraTests) {
      if (!test(OptionCandidate{i, option, model})) {
        passes = false;
        break;
      }
    }
    if (!passes) continue;

    list.optionCount = static_cast<std::int16_t>(list.optionCount + 1);
    list.options[static_cast<std::size_t>(list.optionCount)] = option;
    if (progress) progress(list.optionCount);

    if (option.startMode == start_mode::AllAtOnce && option.over85 == 0) break;
    if (list.optionCount == MaxOptions) break;
  }
  return list;
}

}  // namespace planka::sizing
