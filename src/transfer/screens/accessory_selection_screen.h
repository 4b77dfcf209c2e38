#pragma once
// The optional accessory selection: the committed switches listed, one optional accessory shown
// at a time, Ins to include it with a quantity, Del to exclude it. End gives the nine standard
// accessories the total quantity of the switches.

#include "common/ui/program_context.h"
#include "transfer/documents/transfer_switch_state.h"

namespace planka::transfer {

// True for a completed selection (End), false for an abort (Esc).
bool selectAccessories(ProgramContext& context, TransferSwitchState& state, int committedCount);

}  // namespace planka::transfer
