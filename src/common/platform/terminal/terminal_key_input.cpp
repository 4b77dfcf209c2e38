#include "common/platform/terminal/terminal_key_input.h"

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>

#define NCURSES_NOMACROS
#include <curses.h>

#include "common/platform/terminal/key_decoder.h"
#include "common/platform/terminal/terminal_console.h"
#include "common/platform/terminal/terminal_modes.h"

namespace planka {
namespace {

constexpr int kCtrlC = 3;
// The most codes taken in one read: a flood of input (a long paste, a stuck key) is decoded in
// pieces with the screen drawn in between, and this is far more than anyone types between two
// screens.
constexpr std::size_t kMostCodesPerRead = 4096;
// The most times the escape delay is waited for the rest of a sequence still arriving; what has
// come by then is decoded as it is.
constexpr int kMostEscapeWaits = 4;
// A terminal at the end of its input polls readable with nothing to read, again and again; a key
// on its way does that once or twice at most. This many such wakes in a row end the program
// rather than spin.
constexpr int kMostEmptyWakes = 100;

// What waitForInput polls, in this order.
constexpr int kTerminalWatch = 0;
constexpr int kSignalWatch = 1;
constexpr int kOtherWatch = 2;

}  // namespace

void TerminalKeyInput::interrupted(int signal) {
  queue_.clear();
  throw TerminalInterrupted{signal};
}

void TerminalKeyInput::serviceSignals() {
  if (const int signal = modes_.signals().takeInterrupt()) interrupted(signal);
  if (modes_.signals().takeResize()) modes_.applyResize(output_);
}

// Reads every code waiting now, without blocking; the caller decides what they mean.
void TerminalKeyInput::drainCodes(std::vector<int>& codes) {
  while (codes.size() < kMostCodesPerRead) {
    const int code = wgetch(stdscr);
    if (code == ERR) break;
    if (code == KEY_RESIZE) {
      modes_.sizeKnown(output_);
      continue;
    }
    codes.push_back(code);
  }
}

void TerminalKeyInput::readInput() {
  std::vector<int>& codes = codes_;
  codes.clear();
  nodelay(stdscr, TRUE);
  drainCodes(codes);
  if (codes.empty()) return;
  emptyWakes_ = 0;
  const bool utf8 = modes_.utf8();
  DecodedBurst burst = decodeKeyBurst(codes, utf8);
  for (int round = 0; burst.incomplete && round < kMostEscapeWaits; ++round) {
    // The rest of a sequence is on its way: give it the escape delay.
    wtimeout(stdscr, kEscapeDelayMs);
    const std::size_t before = codes.size();
    drainCodes(codes);
    nodelay(stdscr, TRUE);
    if (codes.size() == before) break;
    burst = decodeKeyBurst(codes, utf8);
  }
  if (modes_.tooSmall()) return;  // keys typed at the enlarge message are not the program's
  queue_.insert(queue_.end(), burst.keys.begin(), burst.keys.end());
}

std::optional<Key> TerminalKeyInput::nextQueued() {
  if (queue_.empty()) return std::nullopt;
  const Key key = queue_.front();
  queue_.pop_front();
  if (key.isCharacter(kCtrlC)) interrupted(SIGINT);
  return key;
}

bool TerminalKeyInput::takeEscape() {
  for (auto key = queue_.begin(); key != queue_.end(); ++key) {
    if (key->isCharacter(kCtrlC)) interrupted(SIGINT);
    if (key->isCharacter(ch::Esc)) {
      queue_.erase(key);
      return true;
    }
  }
  return false;
}

bool TerminalKeyInput::waitForInput(int otherFd, short otherEvents) {
  pollfd watched[] = {
      {STDIN_FILENO, POLLIN, 0}, {modes_.signals().wakeFd(), POLLIN, 0}, {otherFd, otherEvents, 0}};
  const int ready = poll(watched, otherFd >= 0 ? kOtherWatch + 1 : kOtherWatch, -1);
  if (ready < 0) return false;  // EINTR: the signal is looked at by the caller
  if (otherFd >= 0 && watched[kOtherWatch].revents != 0) return true;
  if (watched[kSignalWatch].revents != 0) modes_.signals().drainWake();
  const short terminal = watched[kTerminalWatch].revents;
  if ((terminal & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    // The terminal is gone: nobody can type any more.
    throw TerminalInterrupted{SIGHUP};
  }
  if ((terminal & POLLIN) != 0) {
    // Readable but nothing to read, again and again, means end of input: stop, do not spin.
    if (++emptyWakes_ > kMostEmptyWakes) throw TerminalInterrupted{SIGHUP};
  }
  return false;
}

void TerminalKeyInput::discardTypeAhead() {
  flushinp();
  std::vector<int> codes;
  nodelay(stdscr, TRUE);
  drainCodes(codes);
  queue_.clear();
}

}  // namespace planka
