#include "sizing/engine/option_search.h"

#include <cmath>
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
                         const OptionProgress& progress) {
  OptionList list;
  const std::string_view voltsPhase = voltsPhaseText(configuration.voltsPhase);
  const double dipPercent = voltageDipPercent(configuration.voltageDip);
  if (voltsPhase.empty() || dipPercent == 0 || configuration.fuel > FuelCount) return list;

  const float totalRunningKw = totals.totalRunningKw;
  for (int i = 1; i <= ModelCount; ++i) {
    const ModelRow model = modelTable.row(i);
    float altitudeDerate = 0;
    float temperatureDerate = 0;

    float kw = model.kwByFuel(configuration.fuel);
    if (totalRunningKw > kw) continue;
    if (kw == 0) continue;

    if (!matchesVoltsPhase(voltsPhase, modelText.row(i), model.phases())) continue;

    if (configuration.altitudeFt > model.altitudeThresholdFt()) {
      altitudeDerate = (configuration.altitudeFt - model.altitudeThresholdFt()) *
                       model.altitudeDerateRate() * 0.00001f;
    }
    if (configuration.temperatureF > model.temperatureThresholdF()) {
      temperatureDerate = (configuration.temperatureF - model.temperatureThresholdF()) *
                          model.temperatureDerateRate() / 1000.0f;
    }
    kw = (1 - temperatureDerate - altitudeDerate) * kw;
    if (totalRunningKw > kw) continue;
    if (!(kw > 0)) continue;  // nothing left to run a load with at this site

    const float capability =
        static_cast<float>(configuration.voltageDip + 1) * model.startKvaAt35() / 7.0f;
    if (capability < totals.worstStepKva) continue;
    if (!(capability > 0)) continue;  // a set that can start nothing

    SizingOption option;
    option.modelRow = static_cast<float>(i);
    option.ratedKw = model.kwByFuel(configuration.fuel);
    option.powerFactor = model.phases() == 1 ? 1.0f : 0.8f;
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

    list.optionCount = static_cast<std::int16_t>(list.optionCount + 1);
    list.options[static_cast<std::size_t>(list.optionCount)] = option;
    if (progress) progress(list.optionCount);

    if (option.startMode == start_mode::AllAtOnce && option.over85 == 0) break;
    if (list.optionCount == MaxOptions) break;
  }
  return list;
}

}  // namespace planka::sizing
