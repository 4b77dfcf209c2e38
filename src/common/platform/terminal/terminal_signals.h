#pragma once
// Signals while the terminal is in the program's hands. Interrupts (SIGINT, SIGTERM, SIGHUP)
// and window size changes only raise a flag and wake the key wait through a pipe; crash
// signals put the terminal back the way the shell had it and then take their default course.

#include <termios.h>

#include <string>

namespace planka {

class TerminalSignals {
 public:
  // `shellModes` are restored on `ttyFd` if the program crashes while crash restore is armed.
  // Only one instance may exist at a time.
  TerminalSignals(int ttyFd, const termios& shellModes);
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // Becomes readable when a signal has arrived; poll it beside the terminal.
  int wakeFd() const;
  void drainWake();
  // The interrupt signal that arrived, or 0; cleared by the call.
  int takeInterrupt();
  // Whether the window size changed since the last call.
  bool takeResize();
  // The bytes that put the terminal back (attributes, cursor, keypad, main screen), written
  // before the modes are restored after a crash.
  void setResetSequence(const std::string& sequence);
  // While the terminal is given back (program end, hand-over) a crash must not touch it.
  void setCrashRestore(bool armed);
};

}  // namespace planka
