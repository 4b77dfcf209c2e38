/*
 * Gives the page size of a paper and finds a paper by its name.
 */
#include "pdf/paper.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace planka::pdf {

PaperSize paperSize(Paper paper) {
  // Millimetres to points: 210 / 25.4 x 72 = 595.276.
  if (paper == Paper::A4) return {595.276, 841.890};  // 210 x 297 mm
  return {612.0, 792.0};                              // 8.5 x 11 in
}

std::optional<Paper> paperNamed(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "letter") return Paper::Letter;
  if (lower == "a4") return Paper::A4;
  return std::nullopt;
}

}  // namespace planka::pdf
