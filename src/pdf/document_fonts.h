#pragma once
// The fonts of our PDFs, found through fontconfig: DejaVu Sans Mono for the documents (it draws
// every character of code page 437, box drawing and all) and DejaVu Sans for the chart's labels,
// both from Debian's fonts-dejavu-core. Any other font would shift the columns or miss
// characters, so a missing one is an error that names the package rather than a quiet stand-in.

namespace planka::pdf {

inline constexpr const char* DocumentFontFamily = "DejaVu Sans Mono";
inline constexpr const char* LabelFontFamily = "DejaVu Sans";

// PdfError naming the font and the package to install when fontconfig does not find both.
void requireDocumentFonts();

}  // namespace planka::pdf
