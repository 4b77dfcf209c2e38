#pragma once
// The transfer switch specification from the main menu's [F2]: switch definition, accessory
// selection, then the document to the printer or a .TSP file. Returns to the main menu on
// completion and on every abort.

#include "common/ui/program_context.h"
#include "transfer/documents/transfer_switch_state.h"

namespace planka {

using transfer::TransferSwitchState;

void runTransferSwitchSequence(ProgramContext& context, TransferSwitchState& state);

}  // namespace planka
