#pragma once
// The transfer switch specification for switches given by part number and optional
// accessories given by their number in the selection list: exactly the bytes PLANKA01 writes
// for the same switches and accessories. Part numbers are checked with the definition screen's
// rules; the standard accessories are included for every switch, as the selection sets them.

#include <string>
#include <vector>

namespace planka::cli {

// `switches`: "PART" or "PART:QTY" (quantity 1 to 9, default 1), at most 14, as the definition
// screen commits at most 14 pages. `accessories`: "N" or "N:QTY", N an optional accessory (10 to
// 23), each at most once. A usage error (CommandError) naming the argument otherwise.
std::string transferSpecificationBytes(const std::vector<std::string>& switches,
                                       const std::vector<std::string>& accessories);

}  // namespace planka::cli
