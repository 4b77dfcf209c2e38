#pragma once
// The transfer switch specification as the exact bytes that go to the printer or the .TSP file:
// the fixed pages, one entry per committed switch, the included accessories with their
// quantities and the execution section, in 62-line pages with CR LF line ends and form feeds.

#include <span>
#include <string>

#include "transfer/documents/transfer_switch_state.h"

namespace planka::transfer {

std::string buildTransferSwitchDocument(std::span<const SwitchRecord> switches,
                                        const AccessoryChoices& accessories);

// The three lines that describe one switch in the document.
std::array<std::string, 3> switchEntryLines(const SwitchRecord& record);

}  // namespace planka::transfer
