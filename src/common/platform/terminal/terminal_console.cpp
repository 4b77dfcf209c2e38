#include "common/platform/terminal/terminal_console.h"

#include <cstddef>
#include <ctime>
#include <stdexcept>

#define NCURSES_NOMACROS
#include <curses.h>

#include "common/platform/terminal/terminal_key_input.h"
#include "common/platform/terminal/terminal_modes.h"
#include "common/platform/terminal/terminal_output.h"

namespace planka {
namespace {

// Room for the date and the time as the programs show them ("12-31-1999", "23:59:59").
constexpr std::size_t kClockTextLength = 32;

bool gConsoleExists = false;

std::string clockText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[kClockTextLength];
  const std::size_t length = std::strftime(text, sizeof text, format, &local);
  return std::string(text, length);
}

}  // namespace

// The terminal in the program's hands: its modes, what it shows and what is typed on it, in the
// order they are set up (the output and the keys need curses up) and given back in reverse.
struct TerminalConsole::Terminal {
  TerminalModes modes;
  TerminalOutput output{modes.outputFd(), modes.depth(), modes.utf8()};
  TerminalKeyInput input{modes, output};

  Terminal() { modes.sizeKnown(output); }  // curses takes the terminal over at its update
  ~Terminal() {
    if (!modes.released()) output.handBack();
  }

  void present(const Screen& grid) {
    modes.take(output);
    if (modes.tooSmall()) return;
    output.present(grid);
  }
};

TerminalConsole::TerminalConsole() {
  if (gConsoleExists) throw std::logic_error("only one terminal console can exist at a time");
  terminal_ = std::make_unique<Terminal>();
  gConsoleExists = true;
}

TerminalConsole::~TerminalConsole() {
  terminal_.reset();
  gConsoleExists = false;
}

Key TerminalConsole::waitKey() {
  Terminal& t = *terminal_;
  for (;;) {
    t.input.serviceSignals();
    if (auto key = t.input.nextQueued()) return *key;
    t.present(screen());
    t.input.readInput();
    if (t.input.hasKeys()) continue;
    t.input.serviceSignals();
    t.input.waitForInput();
  }
}

bool TerminalConsole::waitReady(int fd, short events) {
  Terminal& t = *terminal_;
  for (;;) {
    t.input.serviceSignals();
    if (t.input.takeEscape()) return false;
    t.present(screen());
    t.input.readInput();
    if (t.input.takeEscape()) return false;
    t.input.serviceSignals();
    if (t.input.waitForInput(fd, events)) return true;
  }
}

std::optional<Key> TerminalConsole::pollKey() {
  Terminal& t = *terminal_;
  t.input.serviceSignals();
  if (auto key = t.input.nextQueued()) return key;
  t.present(screen());
  t.input.readInput();
  return t.input.nextQueued();
}

void TerminalConsole::discardTypeAhead() {
  Terminal& t = *terminal_;
  t.modes.take(t.output);
  t.input.discardTypeAhead();
}

void TerminalConsole::beep() {
  terminal_->modes.take(terminal_->output);
  ::beep();
}

std::string TerminalConsole::dateText() { return clockText("%m-%d-%Y"); }

std::string TerminalConsole::timeText() { return clockText("%H:%M:%S"); }

void TerminalConsole::refresh() { terminal_->present(screen()); }

void TerminalConsole::release() { terminal_->modes.release(terminal_->output); }

void TerminalConsole::prepareHandOver() {
  Terminal& t = *terminal_;
  // From here on a signal waits for the next program, which ends with the terminal restored.
  t.modes.signals().holdForHandOver();
  t.present(screen());
  t.modes.handOver(t.output);
}

}  // namespace planka
