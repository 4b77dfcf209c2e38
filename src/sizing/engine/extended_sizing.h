#pragma once
// One sizing of a whole job (a job file or a saved configuration), with what the job asks beyond
// the screens: the load figures of every line by its starting method, the steps, the alternator
// kW of non-linear loads and the options with their figures. A job that asks nothing beyond the
// screens (Job::isPlainConfiguration) is sized exactly as [F10] sizes it: the same loads, totals
// and options, bit for bit; the added figures are then the plain ones (each starting kVA is the
// locked-rotor kVA, the alternator kW required is the running total).
//
// It is a JobSizing (loads, totals, options: what the documents and the hand-over take) with the
// extended figures beside it. Who fills what:
// - the engine (extended_sizing.cpp, extended_load_figures.cpp): everything declared here;
// - the fuel and load step figures: their own unit adds fields to OptionFigures and its tests
//   (the frequency class G2 one) through jobOptionTests, after the alternator test;
// - the reports (.OPT, PDF) only read it.

#include <array>
#include <string>
#include <vector>

#include "sizing/engine/extended_load_figures.h"
#include "sizing/engine/fuel_figures.h"
#include "sizing/engine/job_sizing.h"
#include "sizing/engine/load_step_figures.h"
#include "sizing/engine/model_data.h"
#include "sizing/engine/option_search.h"
#include "sizing/job/job.h"

namespace planka::sizing {

// The figures of one option beyond the screens' SizingOption.
struct OptionFigures {
  float alternatorKwRequired = 0;       // of the job (the same for every option)
  float alternatorPercentOfRatedKw = 0;  // alternatorKwRequired x 100 / ratedKw (not derated)
  // The fuel at the job's running load, the tank's run time and the class fuel (fuel_figures.h).
  FuelFigures fuel;
  // Each step's pick-up against the set's load acceptance (load_step_figures.h).
  StepAcceptance steps;
};

struct ExtendedSizing : JobSizing {
  // JobSizing::loads holds the sized lines when there are at most 18 of them (as the documents
  // of the screens take them); a longer job leaves it empty (loadCount 0): read `figures.lines`.
  // JobSizing::totals is figures.totals; JobSizing::options the options found.
  bool plain = false;            // the job asks nothing beyond the screens
  ExtendedLoadFigures figures;   // valid when requiredEntriesMade
  // Entries 1 to options.optionCount, beside options.options; entry 0 unused.
  std::array<OptionFigures, MaxOptions + 1> optionFigures{};
};

// Why the job cannot be sized (more lines than MaxJobLoadLines, a step outside 1 to 18, a line
// that lineRefusal refuses, naming the line), or "" when it can.
std::string jobRefusal(const Job& job);

// The tests the job asks of every model after the search's own, in this order:
// - a model whose rated kW (not derated: the alternator's heating, not the engine's power) is
//   below the alternator kW required is passed over. A job with no non-linear line needs
//   alternatorKwRequired = totalRunningKw, which the search has passed already, so its options
//   are unchanged;
// - with frequency class G2 asked, a model whose largest step pick-up is beyond its load
//   acceptance, or that has no load acceptance in models.engine (it cannot be shown to take the
//   steps), is passed over. Without it the step figures are only shown.
// `stepKw` is stepStartingKw of the figures, formed once by the caller, who shows it too.
// The tests refer to `models`, which must outlive them.
std::vector<OptionTest> jobOptionTests(const Job& job, const ExtendedLoadFigures& figures,
                                       const std::vector<float>& stepKw, const ModelData& models);

// The job sized. A job that jobRefusal refuses is not sized (requiredEntriesMade false, nothing
// computed); the callers check jobRefusal first and say why.
ExtendedSizing sizeExtendedJob(const Job& job, const ModelData& models,
                               const OptionProgress& progress = {});

}  // namespace planka::sizing
