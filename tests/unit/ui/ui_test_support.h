#pragma once
// Small helpers for the screen tests of the shared routines and of the main menu.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/platform/screen.h"
#include "common/ui/colour_scheme.h"

namespace planka::testing {

// A row as the user reads it: the text padded with blanks to the 80 columns of the screen.
inline std::string fullRow(std::string text) {
  text.resize(kScreenColumns, ' ');
  return text;
}

// The colours of a cell as foreground (with 16 for blinking) and background.
struct CellColours {
  int foreground;
  int background;
  friend bool operator==(const CellColours&, const CellColours&) = default;
};

inline CellColours coloursAt(const Screen& screen, int row, int column) {
  const Cell& c = screen.cell(row, column);
  return {c.foreground + (c.blink ? 16 : 0), c.background};
}

inline std::ostream& operator<<(std::ostream& out, const CellColours& c) {
  return out << c.foreground << " on " << c.background;
}

// True when every cell of a run has the given colours.
inline bool runHasColours(const Screen& screen, int row, int column, int length,
                          CellColours colours) {
  for (int c = column; c < column + length; ++c) {
    if (!(coloursAt(screen, row, c) == colours)) return false;
  }
  return true;
}

inline ColourScheme monochromeScheme(std::string textItem = "") {
  ColourScheme s;
  s.textItem = std::move(textItem);
  s.normalForeground = 7;
  s.reversedForeground = 0;
  s.highlightedForeground = 15;
  s.normalBackground = 0;
  s.reversedBackground = 7;
  s.highlightedBackground = 0;
  return s;
}

// A scheme whose three roles differ in both colours, so a test sees which role drew a cell.
inline ColourScheme distinctScheme() {
  ColourScheme s;
  s.normalForeground = 2;
  s.normalBackground = 1;
  s.reversedForeground = 3;
  s.reversedBackground = 4;
  s.highlightedForeground = 14;
  s.highlightedBackground = 5;
  return s;
}

// A fresh directory that the test works in; the previous working directory comes back after.
class WorkingDirectory {
 public:
  WorkingDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "planka-ui-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~WorkingDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace planka::testing
