#pragma once
// The console on a real terminal. ncursesw sets the terminal's modes and reads the keys, which
// are decoded into PC keys; the screen grid is drawn at the top-left of the terminal by the
// console's own writer (terminal_screen_writer.h), only where it changed; the terminal is given
// back on every way out.
//
// A program's main typically reads:
//
//   try {
//     planka::TerminalConsole console;   // throws TerminalUnavailable
//     ... run the program ...
//   } catch (const planka::TerminalUnavailable& e) {
//     std::cerr << e.what() << '\n';
//     return 1;
//   } catch (const planka::TerminalInterrupted& e) {
//     return 128 + e.signal;               // Ctrl-C or an ending signal: the console is gone
//   }
//
// Only one TerminalConsole may exist at a time.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/platform/console.h"

namespace planka {

// No usable terminal: standard input is not a terminal, TERM is unset or unknown, or the
// terminal cannot place the cursor. The message is one line, fit for standard error.
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Thrown from waitKey/pollKey when the user interrupts the program (Ctrl-C, which arrives as a
// key in raw mode, counts as SIGINT) or a signal tells it to end (SIGTERM, SIGHUP, SIGQUIT and
// every other one whose default is to end the process: terminal_signals.h). Deliberately not a
// std::exception, so that only main's own handler catches it.
struct TerminalInterrupted {
  int signal = 0;
};

class TerminalConsole : public Console {
 public:
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  Key waitKey() override;
  std::optional<Key> pollKey() override;
  bool waitReady(int fd, short events) override;
  void discardTypeAhead() override;
  void beep() override;
  std::string dateText() override;
  std::string timeText() override;
  void refresh() override;
  void release() override;
  void prepareHandOver() override;

 private:
  struct Terminal;
  std::unique_ptr<Terminal> terminal_;
};

}  // namespace planka
