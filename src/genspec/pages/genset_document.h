#pragma once
// The generator set specification as the exact bytes that go to the printer or the file.

#include <string>

#include "genspec/pages/genset_specification_input.h"

namespace planka {

std::string buildGensetSpecification(const GensetSpecificationInput& input);

}  // namespace planka
