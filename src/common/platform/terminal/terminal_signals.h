#pragma once
// Signals while the terminal is in the program's hands. Every signal whose default action ends
// the process and that can arrive from outside (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1,
// SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ, the real-time signals, ...) only raises a flag
// and wakes the key wait through a pipe, so that the program ends the ordinary way with the
// terminal given back; so does a window size change. Crash signals (SIGSEGV, SIGABRT, ...) put
// the terminal back the way the shell had it and then take their default course.
//
// Across a hand-over the ending signals are held back: the signal mask survives exec, so a
// signal sent while the next program starts reaches that program once its own handlers are in,
// and it ends with its terminal restored and the shared block file taken away.

#include <termios.h>

#include <string>

namespace planka {

class TerminalSignals {
 public:
  // `shellModes` are restored on `ttyFd` if the program crashes while crash restore is armed.
  // Lets through the ending signals that a hand-over to this program held back. Only one
  // instance may exist at a time.
  TerminalSignals(int ttyFd, const termios& shellModes);
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // Becomes readable when a signal has arrived; poll it beside the terminal.
  int wakeFd() const;
  void drainWake();
  // The ending signal that arrived, or 0; cleared by the call.
  int takeInterrupt();
  // Whether the window size changed since the last call.
  bool takeResize();
  // The bytes that put the terminal back (attributes, cursor, keypad, main screen), written
  // before the modes are restored after a crash.
  void setResetSequence(const std::string& sequence);
  // While the terminal is given back (program end, hand-over) a crash must not touch it.
  void setCrashRestore(bool armed);

  // Just before exec: holds the ending signals back, an interrupt taken but not yet acted on
  // included, so that the program started gets them.
  void holdForHandOver();
  // After an exec that failed: the held signals come through, to this program's handlers.
  void releaseAfterHandOver();

  // Whether this layer ends the program on `signal` (for tests and for the mask).
  static bool endsTheProgram(int signal);
};

}  // namespace planka
