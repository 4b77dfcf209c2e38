#pragma once
// A JSON job file read into the job tree (job_tree.h). The parser is nlohmann/json (Debian's
// nlohmann-json3-dev). JSON keeps no line for a key, so the reader names a value by its key
// path; a key given twice in one object, which nlohmann would quietly take the last of, is
// refused.

#include <string_view>

#include "sizing/job/job_tree.h"

namespace planka::sizing {

// The document's top-level value. JobFileError (BadInput) "line L, column C (byte B): JSON
// syntax error: what" when the text is not JSON, "KEY: given twice" for a repeated key.
JobValue jsonJobTree(std::string_view content);

}  // namespace planka::sizing
