#pragma once
// The search of the model table for generator sets that carry the running load after derating
// and start the loads within the chosen voltage dip. The sizing screen checks the required
// entries, runs computeLoadFigures, then this search, and shows the count as it grows.

#include <functional>
#include <span>

#include "sizing/engine/model_data.h"
#include "sizing/engine/motor_load.h"
#include "sizing/engine/sizing_configuration.h"
#include "sizing/engine/sizing_option.h"

namespace planka::sizing {

// Volts/phase, voltage dip and fuel have each been chosen (altitude, temperature, lighting and
// the load list need no value).
bool hasRequiredEntries(const SizingConfiguration& configuration);

// Called with the new option count each time a model becomes an option.
using OptionProgress = std::function<void(int optionCount)>;

// A model that has passed every test of the search, with the option it would become (every figure
// formed), put to a further test that a job asks for (the alternator kW of non-linear loads, the
// load steps of a frequency class, ...).
struct OptionCandidate {
  int modelRow = 0;
  const SizingOption& option;
  ModelRow model;
};
// True keeps the model; false passes it over as a failing test does: it becomes no option and
// does not end the search.
using OptionTest = std::function<bool(const OptionCandidate& candidate)>;

// Rows 1 to 167 in order. A row is passed over at its first failing test: rated kW below the
// running load; not offered with the fuel; another voltage or phase; derated kW below the running
// load; starting capability below the worst step. Equality passes every test. The search ends
// after the first option that starts all loads at once within 85 % of its derated kW, or when
// the list holds 20 options.
//
// Model data that would divide by zero are passed over: a row whose derated kW is 0 or less,
// or whose starting capability is 0 or less, is no option, so every figure of an option is a
// finite number. A volts/phase, dip or fuel choice outside its table matches no model.
//
// `extraTests` are applied in their order after those, to a model that passed them all; with
// none the search is exactly the screens' search.
OptionList searchOptions(const SizingConfiguration& configuration, const LoadTotals& totals,
                         const ModelText& modelText, const ModelTable& modelTable,
                         const OptionProgress& progress = {},
                         std::span<const OptionTest> extraTests = {});

}  // namespace planka::sizing
