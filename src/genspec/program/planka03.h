#pragma once
// PLANKA03 from start to end: the shared block it was started with, the display setup, the
// generator set specification and the hand-over back to PLANKA02 with the block.

#include <functional>
#include <optional>
#include <string>

#include "common/platform/console.h"
#include "common/platform/settings.h"
#include "common/ui/program_context.h"
#include "common/ui/shared_block.h"
#include "genspec/program/genset_specification.h"

namespace planka {

struct Planka03Setup {
  InstallationSettings settings;
  std::string programDirectory;  // where PLANKA02 is looked for
  // The shared block this start arrived with; when empty, the one named in the environment.
  std::function<std::optional<SharedBlock>()> receiveBlock;
  // The hand-over back to PLANKA02 with the block; when empty, the real one. Tests put their
  // own here, as the real one replaces the running process.
  std::function<void(const std::string& programName, const SharedBlock& block)> handOverWithBlock;
  // The document and its destination dialogue; when empty, produceGensetSpecification.
  std::function<void(ProgramContext&, const GensetSpecificationInput&)> produceDocument;
};

// Runs the program in the current directory and returns its exit status: when the hand-over is
// a real one it returns only on a fatal end. A start without a good block works on a block of
// zeros and empty texts. The console is released before the return.
int runPlanka03(Console& console, const Planka03Setup& setup);

}  // namespace planka
