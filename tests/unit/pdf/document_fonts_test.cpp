// Where the PDF fonts are looked for before fontconfig is asked: the first folder that holds
// both files as regular files, nothing else taken for them.

#include "pdf/document_fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/temp_directory.h"

namespace planka::pdf {
namespace {

using testing::TempDirectory;

struct FolderCase {
  const char* name;
  std::vector<std::string> folders;  // each "NAME:FILE,FILE" (a FILE ending in / is a folder)
  std::vector<std::string> candidates;
  // A name relative to the case's temporary directory, joined to it again before the comparison;
  // nullopt where no candidate may be accepted.
  std::optional<std::string> found;
};

// Eats the list from the front: "a:X/,Y" makes the folder a, the folder a/X and the file a/Y. A
// FILE must not be empty, because its last character is read.
void makeFolder(const TempDirectory& root, const std::string& spec) {
  const std::string name = spec.substr(0, spec.find(':'));
  std::filesystem::create_directories(root / name);
  std::string files = spec.substr(spec.find(':') + 1);
  while (!files.empty()) {
    const std::string file = files.substr(0, files.find(','));
    // The last name has no comma after it. Without this test npos + 1 would wrap to 0, the same
    // name would come back and the loop would not end.
    files = files.find(',') == std::string::npos ? "" : files.substr(files.find(',') + 1);
    if (file.back() == '/') {
      std::filesystem::create_directories(root / (name + "/" + file));
    } else {
      // The content is no real font, so a folder found here was accepted for its file names and
      // file types.
      root.put(name + "/" + file, "font");
    }
  }
}

TEST(KnownFontDirectory, TakesTheFirstFolderWithBothFontFiles) {
  const std::vector<FolderCase> cases = {
      {"both in the first", {"a:DejaVuSansMono.ttf,DejaVuSans.ttf"}, {"a", "b"}, "a"},
      {"the first lacks one",
       {"a:DejaVuSansMono.ttf", "b:DejaVuSansMono.ttf,DejaVuSans.ttf"},
       {"a", "b"},
       "b"},
      {"a folder under the font's name is no font",
       {"a:DejaVuSansMono.ttf/,DejaVuSans.ttf", "b:DejaVuSansMono.ttf,DejaVuSans.ttf"},
       {"missing", "a", "b"},
       "b"},
      {"the bold faces alone are not enough",
       {"a:DejaVuSansMono-Bold.ttf,DejaVuSans-Bold.ttf"},
       {"a"},
       std::nullopt},
      {"no candidate", {}, {}, std::nullopt},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new root for each case, so the folder "a" of one case cannot satisfy the next.
    TempDirectory root;
    for (const std::string& folder : c.folders) makeFolder(root, folder);
    std::vector<std::string> candidates;
    for (const std::string& name : c.candidates) candidates.push_back(root / name);
    const std::optional<std::string> found = knownFontDirectory(candidates);
    if (c.found) {
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(*found, root / *c.found);
    } else {
      EXPECT_FALSE(found.has_value());
    }
  }
}

}  // namespace
}  // namespace planka::pdf
