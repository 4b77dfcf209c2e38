#pragma once
// A console driven by a fixed list of keys, for screen tests: beeps are counted, the clock is
// fixed, and a test that asks for more keys than it scripted fails instead of hanging.

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/console.h"

namespace planka {

struct ScriptExhausted : std::logic_error {
  ScriptExhausted() : std::logic_error("the key script is used up") {}
};

class ScriptedConsole : public Console {
 public:
  ScriptedConsole() = default;
  explicit ScriptedConsole(std::vector<Key> keys);

  // Appends keys: every character of text as a character key.
  ScriptedConsole& type(std::string_view text);
  ScriptedConsole& press(Key key);
  ScriptedConsole& pressExtended(std::uint8_t scanCode) {
    return press(Key::extendedKey(scanCode));
  }
  ScriptedConsole& pressCharacter(std::uint8_t c) { return press(Key::character(c)); }
  // The user presses [Esc] while the program waits for a device (waitReady): the next such wait
  // ends with it, whatever the device does. Kept apart from the keys, which a wait leaves alone.
  ScriptedConsole& pressEscapeWhileWaiting() {
    ++escapesWhileWaiting_;
    return *this;
  }

  Key waitKey() override;
  std::optional<Key> pollKey() override;
  // Ends with a scripted [Esc] (pressEscapeWhileWaiting), or when the descriptor is ready; a
  // device that stays silent for half a minute without one fails the test instead of hanging it.
  bool waitReady(int fd, short events) override;
  int waits() const { return waits_; }
  // Scripted keys are the user's later presses, not keys typed ahead: a discard keeps them and is
  // only counted, so that a test can see that it happened.
  void discardTypeAhead() override { ++discards_; }
  void beep() override { ++beeps_; }
  std::string dateText() override { return date_; }
  std::string timeText() override { return time_; }

  void setClock(std::string date, std::string time) {
    date_ = std::move(date);
    time_ = std::move(time);
  }
  int beeps() const { return beeps_; }
  int discards() const { return discards_; }
  std::size_t keysLeft() const { return keys_.size(); }
  std::size_t keysRead() const { return keysRead_; }
  // Called each time a key is taken, before it is returned: lets a test act at a given moment
  // (for example create a file while a message waits for its key).
  void onKey(std::function<void(std::size_t keyIndex)> hook) { hook_ = std::move(hook); }

  // The 25 rows as text, one line each, for failure messages.
  std::string dump() const;

 private:
  Key take();

  std::deque<Key> keys_;
  std::size_t keysRead_ = 0;
  int beeps_ = 0;
  int discards_ = 0;
  int escapesWhileWaiting_ = 0;
  int waits_ = 0;
  std::string date_ = "12-22-2026";
  std::string time_ = "10:30:00";
  std::function<void(std::size_t)> hook_;
};

}  // namespace planka
