#pragma once
// The generator set specification of one chosen option: the dialogue that sends it to the
// printer or to a ".GSP" file.

#include "common/ui/program_context.h"
#include "genspec/pages/genset_specification_input.h"

namespace planka {

// Asks for the destination and writes the six pages there. Returns when the document is
// written or at once when the user answers A; either way the caller then hands back to the
// sizing program.
void produceGensetSpecification(ProgramContext& context, const GensetSpecificationInput& input);

}  // namespace planka
