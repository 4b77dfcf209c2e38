#pragma once
// The fonts of our PDFs: DejaVu Sans Mono for the documents (it draws every character of code
// page 437, box drawing and all) and DejaVu Sans for the chart's labels, both from Debian's
// fonts-dejavu-core. Any other font would shift the columns or miss characters, so a missing one
// is an error that names the package rather than a quiet stand-in.
//
// They are found once per process, cheaply: their files where the font packages put them
// (/usr/share/fonts/truetype/dejavu on Debian), given to fontconfig as the only fonts it knows,
// so that fontconfig never reads its whole configuration; only when they are not there (or when
// the user names a fontconfig configuration of their own) does fontconfig's configuration
// search for them.

#include <optional>
#include <string>
#include <vector>

namespace planka::pdf {

inline constexpr const char* DocumentFontFamily = "DejaVu Sans Mono";
inline constexpr const char* LabelFontFamily = "DejaVu Sans";
inline constexpr const char* DocumentFontFile = "DejaVuSansMono.ttf";
inline constexpr const char* LabelFontFile = "DejaVuSans.ttf";

// The first of `candidates` that holds both font files as regular files; nothing when none does.
std::optional<std::string> knownFontDirectory(const std::vector<std::string>& candidates);

// Finds the fonts (once) and makes them the ones pango draws with; PdfError naming the font and
// the package to install when either family is not found.
void requireDocumentFonts();

}  // namespace planka::pdf
