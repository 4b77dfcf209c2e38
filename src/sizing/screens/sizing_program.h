#pragma once
// The program-wide state of PLANKA02 that its screens work on: the context (console, colours,
// error handler, field entry), the configuration and motor loads of the job, the last sizing's
// options and totals, the model data and the running flag.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/platform/failure.h"
#include "common/ui/program_context.h"
#include "common/ui/shared_block.h"
#include "sizing/engine/model_data.h"
#include "sizing/engine/motor_load.h"
#include "sizing/engine/sizing_configuration.h"
#include "sizing/engine/sizing_option.h"
#include "sizing/documents/specification_values.h"

namespace planka {

// Ends this program and starts the named sibling program; returns only by throwing Failure
// when the sibling cannot be started.
using HandOverTo = std::function<void(const std::string& programName)>;
// The same, carrying the shared block to the program started.
using HandOverWithBlock =
    std::function<void(const std::string& programName, const SharedBlock& block)>;

struct SizingProgram {
  SizingProgram(ProgramContext& c, HandOverTo handOver)
      : context(c),
        handOverTo(std::move(handOver)),
        models(std::make_unique<sizing::ModelData>()) {}

  ProgramContext& context;
  HandOverTo handOverTo;
  // Until a real one is given, a hand-over with the block finds no program.
  HandOverWithBlock handOverWithBlock = [](const std::string& name, const SharedBlock&) {
    throw Failure(code::FileNotFound, name + " not found");
  };
  sizing::SizingConfiguration configuration;
  // The motor load list of the job, edited by the motor loads entry and reordered by a sizing.
  sizing::MotorLoadList loads;
  // The result of the last sizing: the options found and the load totals they were found for.
  sizing::OptionList options;
  sizing::LoadTotals totals;
  SpecificationValues specification;
  // Loaded at start-up and only read afterwards; on the heap, as the tables are large.
  std::unique_ptr<sizing::ModelData> models;
  // Set at start-up; [End] on the configuration screen clears it to end the session.
  bool running = false;
};

}  // namespace planka
