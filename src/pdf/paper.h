#pragma once
// The paper a PDF is laid out for: US letter (the default, as the documents were written for
// letter-size continuous forms) or ISO A4. Sizes in PDF points (1/72 inch).

#include <optional>
#include <string_view>

namespace planka::pdf {

enum class Paper { Letter, A4 };

struct PaperSize {
  double width;
  double height;
};

PaperSize paperSize(Paper paper);

// "letter" or "a4" (either case); nothing for any other name.
std::optional<Paper> paperNamed(std::string_view name);

}  // namespace planka::pdf
