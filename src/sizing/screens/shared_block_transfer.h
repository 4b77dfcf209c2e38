#pragma once
// The sizing program's state as the shared block carries it, in both directions.

#include "common/ui/shared_block.h"
#include "sizing/screens/sizing_program.h"

namespace planka {

// The block as it stands now: options, loads, configuration, specification values, colours.
SharedBlock sharedBlockOf(const SizingProgram& program);

// Takes every value of an arriving block. The option count is not in the block: it stays 0, so
// the options are reached again only through a new sizing.
void takeSharedBlock(SizingProgram& program, const SharedBlock& block);

}  // namespace planka
