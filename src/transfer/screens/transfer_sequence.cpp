/*
 * Runs the definition, accessory and output steps in order, each starting only if the one before
 * was not aborted, with the shared state carrying the choices between them.
 */
#include "transfer/screens/transfer_sequence.h"

#include <span>

#include "common/ui/destination_question.h"
#include "common/ui/location_numbers.h"
#include "transfer/screens/accessory_selection_screen.h"
#include "transfer/screens/switch_definition_screen.h"
#include "transfer/documents/transfer_document.h"

namespace planka {

namespace {

DestinationQuestion transferSwitchDestination() {
  DestinationQuestion question;
  question.extension = ".TSP";
  question.location = location::MenuWriteDocument;
  question.questionPlace = location::MenuWriteDocument;
  question.firstStepNumber = 4060;
  return question;
}

}  // namespace

void runTransferSwitchSequence(ProgramContext& context, TransferSwitchState& state) {
  const transfer::SwitchDefinitionResult definition =
      transfer::defineTransferSwitches(context, state);
  if (definition.aborted) return;
  if (!transfer::selectAccessories(context, state, definition.committedCount)) return;
  // Skips element 0, as switches count from 1; a count of 2 covers elements 1 and 2, and 0 gives
  // an empty span. The span only views the state, so the records must stay unchanged until the
  // document is built.
  const std::span<const transfer::SwitchRecord> switches(
      state.switches.data() + 1, static_cast<std::size_t>(definition.committedCount));
  const std::string document = transfer::buildTransferSwitchDocument(switches, state.accessories);
  sendDocument(context, transferSwitchDestination(), document);
}

}  // namespace planka
