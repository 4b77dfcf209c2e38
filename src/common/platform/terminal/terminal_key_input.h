#pragma once
// The keys typed on the terminal. Everything waiting is read at once and decoded into PC keys
// (key_decoder.h), with the escape delay given to a sequence cut in two on its way; the keys
// wait in a queue of their own, so that type-ahead survives a screen being drawn, [Esc] can be
// picked out of it while a device is waited for, and Ctrl-C still ends the program in its turn.
// The wait itself blocks in poll on the terminal and the signal pipe, so an idle program uses no
// CPU, and it ends the program when the terminal has gone.

#include <deque>
#include <optional>
#include <vector>

#include "common/platform/key.h"

namespace planka {

class TerminalModes;
class TerminalOutput;

class TerminalKeyInput {
 public:
  // A change of size found among the keys goes to `modes`, which redraws through `output`.
  TerminalKeyInput(TerminalModes& modes, TerminalOutput& output) : modes_(modes), output_(output) {}

  // Acts on the signals that arrived: an ending one drops the keys and ends the program
  // (TerminalInterrupted), a change of size is applied.
  void serviceSignals();
  // Decodes what has been typed into the queue of keys, without blocking. Keys typed at the
  // enlarge message are not the program's and are dropped.
  void readInput();
  bool hasKeys() const { return !queue_.empty(); }
  // The next key of the queue; Ctrl-C ends the program (TerminalInterrupted) instead.
  std::optional<Key> nextQueued();
  // [Esc] typed while the program waits for something else: taken out of the keys, the others
  // stay for later. A Ctrl-C before it ends the program, as at a key wait.
  bool takeEscape();
  // Blocks until the terminal has input or a signal arrives, or `otherFd` (when not -1) is ready
  // for `otherEvents`; true in that last case.
  bool waitForInput(int otherFd = -1, short otherEvents = 0);
  // Drops every key typed and not yet read, in curses' buffer and in the queue.
  void discardTypeAhead();

 private:
  void drainCodes(std::vector<int>& codes);
  [[noreturn]] void interrupted(int signal);

  TerminalModes& modes_;
  TerminalOutput& output_;
  std::vector<int> codes_;  // kept from key to key
  std::deque<Key> queue_;
  int emptyWakes_ = 0;
};

}  // namespace planka
