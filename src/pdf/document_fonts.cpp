#include "pdf/document_fonts.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "pdf/pdf_error.h"

namespace planka::pdf {
namespace {

// Where the font packages put the DejaVu files: Debian's fonts-dejavu-core first, then the
// folders other systems use for them.
const std::vector<std::string> kKnownFontDirectories{
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
    "/usr/share/fonts/dejavu-sans-fonts"};

// The files of the two families (DocumentFontFile and LabelFontFile are required), and their
// bold faces when they are there, so that a bold label is the real bold face.
constexpr const char* kBoldFontFiles[] = {"DejaVuSansMono-Bold.ttf", "DejaVuSans-Bold.ttf"};

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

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

bool bothFamiliesInstalled() {
  return familyInstalled(DocumentFontFamily) && familyInstalled(LabelFontFamily);
}

// Makes fontconfig's configuration, which pango draws with, one that holds only our font files
// in `directory`: no configuration file is read and no font folder is scanned.
bool useFontsOf(const std::string& directory) {
  FcConfig* config = FcConfigCreate();
  if (!config) return false;
  bool added = true;
  for (const char* file : {DocumentFontFile, LabelFontFile}) {
    const std::string path = directory + "/" + file;
    added = added && FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()));
  }
  for (const char* file : kBoldFontFiles) {
    const std::string path = directory + "/" + file;
    if (added && isRegularFile(path)) {
      FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()));
    }
  }
  if (!added || !FcConfigSetCurrent(config)) {
    FcConfigDestroy(config);
    return false;
  }
  // The current configuration holds its own reference now.
  FcConfigDestroy(config);
  return true;
}

// Once per process: our files where the font packages put them, else whatever fontconfig's own
// configuration finds. A fontconfig configuration the user names (FONTCONFIG_FILE,
// FONTCONFIG_PATH) is always the one asked.
bool findDocumentFonts() {
  const bool ownConfiguration =
      std::getenv("FONTCONFIG_FILE") != nullptr || std::getenv("FONTCONFIG_PATH") != nullptr;
  if (!ownConfiguration) {
    if (const auto directory = knownFontDirectory(kKnownFontDirectories);
        directory && useFontsOf(*directory) && bothFamiliesInstalled()) {
      return true;
    }
    // The files did not give both families: fontconfig's own configuration decides.
    FcConfigSetCurrent(nullptr);
  }
  return bothFamiliesInstalled();
}

}  // namespace

std::optional<std::string> knownFontDirectory(const std::vector<std::string>& candidates) {
  for (const std::string& directory : candidates) {
    if (isRegularFile(directory + "/" + DocumentFontFile) &&
        isRegularFile(directory + "/" + LabelFontFile)) {
      return directory;
    }
  }
  return std::nullopt;
}

void requireDocumentFonts() {
  static const bool found = findDocumentFonts();
  if (found) return;
  for (const char* family : {DocumentFontFamily, LabelFontFamily}) {
    if (!familyInstalled(family)) {
      throw PdfError(std::string("the font ") + family +
                     " is not installed; install the Debian package fonts-dejavu-core");
    }
  }
}

}  // namespace planka::pdf
