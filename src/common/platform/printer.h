#pragma once
// The printer LPT1:, behind an installation setting: a device or file path, or a print command
// ("|lp -s") run without a shell. Unreachable: Failure{68}; a failed write: Failure{57}.

#include <memory>
#include <string>

#include "common/platform/files.h"

namespace planka {

std::unique_ptr<OutputSink> openPrinter(const std::string& printerSetting);

}  // namespace planka
