// Shows every key the terminal console decodes: row 3 reads "KEY: EXT <scan code>" or
// "KEY: CHR <character code>" and the number of keys so far. 'q' ends the program.
//
// With the argument "paint" it shows keys nowhere; instead each 'p' fills all 25 x 80 cells with
// text in many colours (a new pattern each time, so every cell changes), and each 'h' moves a
// highlight bar to the next row: the output of the two shows what a one-line update costs
// against a full redraw.

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "common/platform/terminal/terminal_console.h"

namespace {

using planka::Key;
using planka::Screen;

int foregroundAt(int row, int column, int pattern) { return (row + column + pattern) % 16; }
int backgroundAt(int row, int pattern) { return (row / 3 + pattern) % 8; }

void paintBusyScreen(Screen& screen, int pattern) {
  for (int row = 1; row <= planka::kScreenRows; ++row) {
    for (int column = 1; column <= planka::kScreenColumns; ++column) {
      screen.setColours(foregroundAt(row, column, pattern), backgroundAt(row, pattern));
      screen.locate(row, column);
      const char text[2] = {static_cast<char>('A' + (row * 7 + column + pattern) % 26), '\0'};
      screen.write(text);
    }
  }
}

void highlightRow(Screen& screen, int row, bool on, int pattern) {
  for (int column = 1; column <= planka::kScreenColumns; ++column) {
    const planka::Cell cell = screen.cell(row, column);
    screen.setColours(on ? 0 : foregroundAt(row, column, pattern),
                      on ? 7 : backgroundAt(row, pattern));
    screen.locate(row, column);
    const char text[2] = {static_cast<char>(cell.ch), '\0'};
    screen.write(text);
  }
}

void showKey(Screen& screen, const Key& key, int count) {
  char line[81];
  std::snprintf(line, sizeof line, "KEY: %s %3d   COUNT: %d", key.extended ? "EXT" : "CHR",
                key.code, count);
  screen.setColours(15, 0);
  screen.locate(3, 1);
  screen.write(std::string(line) + std::string(80 - std::string_view(line).size(), ' '));
  screen.locate(3, 1, true);
}

}  // namespace

int main(int argc, char** argv) {
  const bool paint = argc > 1 && std::string_view(argv[1]) == "paint";
  try {
    planka::TerminalConsole console;
    Screen& screen = console.screen();
    screen.setColours(7, 0);
    screen.clear();
    if (!paint) {
      screen.setColours(14, 1);
      screen.locate(1, 1);
      screen.write(" KEY PROBE - press keys, q ends");
      screen.setColours(7, 0);
      screen.locate(5, 1);
      // Code page 437: phase sign, degree sign, arrows, the Enter sign, box corner.
      screen.write("CP437: \xED \xF8 \x18\x19\x1A\x1B \x11\xC4\xD9 \xF2 \xDA\xC4\xBF");
    }
    int count = 0;
    int highlighted = 0;
    int pattern = 0;
    for (;;) {
      const Key key = console.waitKey();
      if (key.isCharacter('q')) break;
      ++count;
      if (paint) {
        if (key.isCharacter('p')) {
          paintBusyScreen(screen, ++pattern);
          highlighted = 0;
        } else if (key.isCharacter('h')) {
          if (highlighted > 0) highlightRow(screen, highlighted, false, pattern);
          highlighted = highlighted % planka::kScreenRows + 1;
          highlightRow(screen, highlighted, true, pattern);
        }
        continue;
      }
      showKey(screen, key, count);
    }
  } catch (const planka::TerminalUnavailable& e) {
    std::cerr << "keyprobe: " << e.what() << '\n';
    return 1;
  } catch (const planka::TerminalInterrupted& e) {
    return 128 + e.signal;
  }
  return 0;
}
