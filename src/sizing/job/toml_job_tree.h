#pragma once
// A TOML job file read into the job tree (job_tree.h), every key with its line. The parser is
// toml++ (Debian's libtomlplusplus-dev), compiled into this unit.

#include <string_view>

#include "sizing/job/job_tree.h"

namespace planka::sizing {

// The document's top-level table. JobFileError (BadInput) "line L, column C: TOML syntax error:
// what" when the text is not TOML.
JobValue tomlJobTree(std::string_view content);

}  // namespace planka::sizing
