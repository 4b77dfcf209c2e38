#pragma once
// The PC's screen, keyboard, speaker and clock, as the programs use them. Screens draw into
// screen() and never talk to a terminal directly.

#include <poll.h>

#include <cerrno>
#include <optional>
#include <string>

#include "common/platform/key.h"
#include "common/platform/screen.h"

namespace planka {

class Console {
 public:
  virtual ~Console() = default;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // The next key, waiting for it (the screen is shown first). The programs' "poll until a key
  // arrives" loops call this, so an idle program uses no CPU.
  virtual Key waitKey() = 0;
  // The next key typed ahead, or nothing at once.
  virtual std::optional<Key> pollKey() = 0;
  // Drops every key typed ahead and not yet read.
  virtual void discardTypeAhead() = 0;
  // Waits until `fd` is ready for `events` (as for poll), the screen shown first, while the user
  // may give up with [Esc]: true when it is ready, false after [Esc]. Other keys typed meanwhile
  // stay for later; an interrupt ends the program as at waitKey. A device or print command that
  // never answers cannot hold the program this way.
  virtual bool waitReady(int fd, short events) {
    pollfd watched{fd, events, 0};
    while (::poll(&watched, 1, -1) < 0 && errno == EINTR) {
    }
    return true;
  }
  virtual void beep() = 0;
  // Today's date as "MM-DD-YYYY" and the time as "HH:MM:SS".
  virtual std::string dateText() = 0;
  virtual std::string timeText() = 0;
  // Shows the screen as it stands now (a wait for a key does this by itself).
  virtual void refresh() {}
  // Gives the terminal back before the program ends. Any later use of the console takes the
  // terminal again (a hand-over whose exec failed goes on with the same console).
  virtual void release() {}
  // Gives the terminal back just before exec hands over to another program, leaving the screen
  // as it is so that the next program takes over without a flash of the shell's screen.
  virtual void prepareHandOver() { release(); }

 private:
  Screen screen_;
};

}  // namespace planka
