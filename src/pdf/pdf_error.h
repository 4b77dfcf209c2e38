#pragma once
// Why a PDF could not be made: input that is not a document of ours, the font missing, or the
// graphics library failing. The text is a complete reason for a message.

#include <stdexcept>
#include <string>

namespace planka::pdf {

struct PdfError : std::runtime_error {
  explicit PdfError(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace planka::pdf
