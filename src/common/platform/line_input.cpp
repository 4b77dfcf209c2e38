#include "common/platform/line_input.h"

namespace planka {

std::string readLine(Console& console, std::string_view prompt) {
  Screen& screen = console.screen();
  screen.write(prompt);
  screen.setCursorVisible(true);
  const int startRow = screen.cursorRow();
  const int startColumn = screen.cursorColumn();
  std::string text;
  for (;;) {
    const Key key = console.waitKey();
    if (key.extended) continue;
    if (key.code == ch::Enter) break;
    if (key.code == ch::Backspace || key.code == 127) {
      if (text.empty()) continue;
      text.pop_back();
      // Step back over the character, which may sit on the row above after a wrap.
      const int offset = startColumn - 1 + static_cast<int>(text.size());
      const int row = startRow + offset / kScreenColumns;
      const int column = offset % kScreenColumns + 1;
      screen.locate(row, column);
      screen.write(" ");
      screen.locate(row, column);
      continue;
    }
    if (key.code < 32) continue;
    // The line stops at the end of the screen row so that the echo never scrolls the screen.
    if (startColumn + static_cast<int>(text.size()) > kScreenColumns - 1) {
      console.beep();
      continue;
    }
    text.push_back(static_cast<char>(key.code));
    screen.write(std::string(1, static_cast<char>(key.code)));
  }
  screen.newLine();
  return text;
}

}  // namespace planka
