#include "pdf/document_fonts.h"

#include <fontconfig/fontconfig.h>

#include <string>

#include "pdf/pdf_error.h"

namespace planka::pdf {
namespace {

// True when fontconfig's best match for the family is that family itself, not a substitute.
bool familyInstalled(const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (!pattern) return false;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  bool found = false;
  if (match) {
    FcChar8* matched = nullptr;
    found = FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(matched)) == family;
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

void requireDocumentFonts() {
  for (const char* family : {DocumentFontFamily, LabelFontFamily}) {
    if (!familyInstalled(family)) {
      throw PdfError(std::string("the font ") + family +
                     " is not installed; install the Debian package fonts-dejavu-core");
    }
  }
}

}  // namespace planka::pdf
