#pragma once
// The transfer switch definition screen: one page per switch, a quantity and one option in each
// of the five columns, the part number composed as the user moves, PgDn to commit a page.

#include "common/ui/program_context.h"
#include "transfer/documents/transfer_switch_state.h"

namespace planka::transfer {

struct SwitchDefinitionResult {
  bool aborted = false;
  int committedCount = 0;  // switches 1 to committedCount are committed
};

// Clears the switch records and runs the screen until Esc (abort) or End.
SwitchDefinitionResult defineTransferSwitches(ProgramContext& context, TransferSwitchState& state);

}  // namespace planka::transfer
