/*
 * Plays back queued keys in the order they were added, for waiting and polling reads alike, and
 * throws when the queue is empty. Waits for a device use a separate count of scripted escapes and
 * otherwise poll the real descriptor.
 */
#include "common/platform/scripted_console.h"

#include <poll.h>

#include <cerrno>
#include <stdexcept>

namespace planka {

ScriptedConsole::ScriptedConsole(std::vector<Key> keys) : keys_(keys.begin(), keys.end()) {}

ScriptedConsole& ScriptedConsole::type(std::string_view text) {
  for (char c : text) keys_.push_back(Key::character(static_cast<std::uint8_t>(c)));
  return *this;
}

ScriptedConsole& ScriptedConsole::press(Key key) {
  keys_.push_back(key);
  return *this;
}

Key ScriptedConsole::take() {
  if (keys_.empty()) throw ScriptExhausted();
  Key k = keys_.front();
  keys_.pop_front();
  // The hook gets a zero-based index, 0 for the first key, and runs when that key has already left
  // the queue.
  if (hook_) hook_(keysRead_);
  ++keysRead_;
  return k;
}

Key ScriptedConsole::waitKey() { return take(); }

// Polling is how the programs wait for a key, so a poll with nothing left is a test fault too.
std::optional<Key> ScriptedConsole::pollKey() { return take(); }

bool ScriptedConsole::waitReady(int fd, short events) {
  ++waits_;
  // A scripted escape is used up before the descriptor is looked at, so it wins even over a ready
  // device.
  if (escapesWhileWaiting_ > 0) {
    --escapesWhileWaiting_;
    return false;
  }
  constexpr int kLongestWaitMs = 30000;
  pollfd watched{fd, events, 0};
  int ready;
  while ((ready = ::poll(&watched, 1, kLongestWaitMs)) < 0 && errno == EINTR) {
  }
  if (ready == 0) throw std::runtime_error("waited half a minute for a device that never answered");
  return true;
}

std::string ScriptedConsole::dump() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string row = screen().rowText(r);
    for (char& c : row) {
      // One '?' for each unprintable byte keeps the columns aligned.
      if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
    }
    out += (r < 10 ? " " : "") + std::to_string(r) + "|" + row + "|\n";
  }
  return out;
}

}  // namespace planka
