#pragma once
// Who holds the terminal, and in which modes. Opening takes the terminal over from the shell for
// curses (raw keys, keypad mode, the alternate screen) with our signal handling in first; the
// terminal is then given back to the shell at release, or left to the next program at a
// hand-over, and taken again when the program next draws, beeps or drops the keys typed ahead.
// The size of the window is watched here too: below 80 x 25 the grid cannot be drawn and the
// enlarge message stands in for it.
//
// What the terminal turns out to be when opened (its colours, whether the locale is UTF-8) is
// kept for the output and the key reader.

#include <termios.h>

#include <cstdio>
#include <memory>

#define NCURSES_NOMACROS
#include <curses.h>

#include "common/platform/terminal/terminal_palette.h"
#include "common/platform/terminal/terminal_signals.h"

namespace planka {

class TerminalOutput;

// Long enough for an escape sequence to arrive in one piece over a slow link, short enough
// that a lone Esc feels immediate. Curses waits this long after an Esc, and so does the key
// reader for the rest of a sequence it has begun.
inline constexpr int kEscapeDelayMs = 40;

class TerminalModes {
 public:
  // Takes the terminal over; throws TerminalUnavailable when there is none fit for the programs.
  // Curses shows nothing until the first sizeKnown().
  TerminalModes();
  // Gives the terminal back (unless released already), after the output has handed back its
  // attributes.
  ~TerminalModes();
  TerminalModes(const TerminalModes&) = delete;
  TerminalModes& operator=(const TerminalModes&) = delete;

  int outputFd() const { return outputFd_; }
  ColourDepth depth() const { return depth_; }
  bool utf8() const { return utf8_; }
  TerminalSignals& signals() { return *signals_; }
  // The window is smaller than the grid: the enlarge message is shown instead.
  bool tooSmall() const { return tooSmall_; }
  bool released() const { return hold_ == Hold::Released; }

  // Takes the terminal back after release() or a hand-over that did not happen.
  void take(TerminalOutput& output);
  // Gives the terminal back to the shell: its modes and the main screen.
  void release(TerminalOutput& output);
  // The shell's modes and plain attributes come back, but the alternate screen stays: the next
  // program takes it over without the shell's screen flashing up in between.
  void handOver(TerminalOutput& output);

  // The window changed size (our signal): tell curses, then look at the new size.
  void applyResize(TerminalOutput& output);
  // Curses has a size (after resizeterm, or its own KEY_RESIZE): the enlarge message or a full
  // redraw follow when it differs from the one the screen was last drawn for.
  void sizeKnown(TerminalOutput& output);

 private:
  // Whether the terminal holds the program's modes, or has been given back.
  enum class Hold { Held, Released, HandedOver };

  void open();
  void close();
  void checkSize(TerminalOutput& output);

  FILE* output_ = nullptr;
  bool ownsOutput_ = false;
  SCREEN* screen_ = nullptr;
  int outputFd_ = -1;
  termios shellModes_{};
  std::unique_ptr<TerminalSignals> signals_;
  bool utf8_ = false;
  ColourDepth depth_ = ColourDepth::Monochrome;
  Hold hold_ = Hold::Held;
  bool tooSmall_ = false;
  int drawnLines_ = 0;
  int drawnColumns_ = 0;
};

}  // namespace planka
