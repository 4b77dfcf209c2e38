#include "cli/output/output_stream.h"

#include <string>
#include <vector>

#include "cli/arguments/number_arguments.h"

namespace planka::cli {
namespace {

// The parts of an absolute name, empty parts and "." left out. ".." is kept: what it leads to
// depends on the links on the way, so a name with it is not taken for a stream.
std::vector<std::string_view> partsOf(std::string_view name) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (!part.empty() && part != ".") parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

std::optional<int> descriptorNumber(std::string_view digits) {
  if (digits.empty() || digits.front() == '-') return std::nullopt;
  const std::optional<int> number = wholeNumberOf(digits);
  if (!number || *number < 0) return std::nullopt;
  return number;
}

}  // namespace

std::optional<int> streamDescriptorOf(std::string_view outputName) {
  if (outputName.empty() || outputName == "-") return 1;
  if (outputName.front() != '/') return std::nullopt;
  const std::vector<std::string_view> parts = partsOf(outputName);
  if (parts.size() == 2 && parts[0] == "dev") {
    if (parts[1] == "stdin") return 0;
    if (parts[1] == "stdout") return 1;
    if (parts[1] == "stderr") return 2;
  }
  if (parts.size() == 3 && parts[0] == "dev" && parts[1] == "fd") return descriptorNumber(parts[2]);
  if (parts.size() == 4 && parts[0] == "proc" && parts[1] == "self" && parts[2] == "fd")
    return descriptorNumber(parts[3]);
  return std::nullopt;
}

}  // namespace planka::cli
