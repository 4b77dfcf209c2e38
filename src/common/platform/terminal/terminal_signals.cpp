#include "common/platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace planka {
namespace {

enum class Kind { Untouched, Ending, Resize, Crash };

// Signals raised by a fault of the program itself: the terminal is put back at once, as the
// program cannot go on to its ordinary end.
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};

// Signals that end a process by default and come from outside (or from a limit). SIGKILL and
// SIGSTOP cannot be caught; the stop and continue signals, SIGCHLD and SIGURG do not end it.
constexpr int kEndingSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,   SIGPIPE,
    SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT,
};

Kind kindOf(int signal) {
  if (signal == SIGWINCH) return Kind::Resize;
  for (int crash : kCrashSignals) {
    if (signal == crash) return Kind::Crash;
  }
  for (int ending : kEndingSignals) {
    if (signal == ending) return Kind::Ending;
  }
  // The real-time signals end the process by default too; those below SIGRTMIN belong to the C
  // library's threads and are left to it.
  if (signal >= SIGRTMIN && signal <= SIGRTMAX) return Kind::Ending;
  return Kind::Untouched;
}

// Everything a handler touches lives here, set up before the handlers go in.
volatile sig_atomic_t gInterrupt = 0;
volatile sig_atomic_t gResize = 0;
volatile sig_atomic_t gCrashRestore = 0;
int gWakeRead = -1;
int gWakeWrite = -1;
int gTtyFd = -1;
termios gShellModes{};
char gReset[512];
std::size_t gResetLength = 0;
bool gInstalled = false;

struct sigaction gPrevious[NSIG];
bool gReplaced[NSIG];

void wake() {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t ignored = write(gWakeWrite, &byte, 1);
  errno = saved;
}

void onInterrupt(int signal) {
  // The first one counts: a second signal while the program winds up changes nothing.
  if (gInterrupt == 0) gInterrupt = signal;
  wake();
}

void onResize(int) {
  gResize = 1;
  wake();
}

void onCrash(int signal) {
  if (gCrashRestore) {
    std::size_t done = 0;
    while (done < gResetLength) {
      const ssize_t n = write(gTtyFd, gReset + done, gResetLength - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    tcsetattr(gTtyFd, TCSANOW, &gShellModes);
  }
  // The handler was installed with SA_RESETHAND: this raise takes the default action.
  raise(signal);
}

void install(int signal, void (*handler)(int), int flags) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  gReplaced[signal] = sigaction(signal, &action, &gPrevious[signal]) == 0;
}

sigset_t endingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal = 1; signal < NSIG; ++signal) {
    if (kindOf(signal) == Kind::Ending) sigaddset(&set, signal);
  }
  return set;
}

void setEndingSignalsBlocked(bool blocked) {
  const sigset_t set = endingSignals();
  pthread_sigmask(blocked ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

}  // namespace

bool TerminalSignals::endsTheProgram(int signal) {
  return signal > 0 && signal < NSIG && kindOf(signal) == Kind::Ending;
}

TerminalSignals::TerminalSignals(int ttyFd, const termios& shellModes) {
  if (gInstalled) throw std::logic_error("terminal signal handlers are installed already");
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::runtime_error(std::string("cannot create the signal pipe: ") + std::strerror(errno));
  }
  gWakeRead = fds[0];
  gWakeWrite = fds[1];
  gTtyFd = ttyFd;
  gShellModes = shellModes;
  gResetLength = 0;
  gInterrupt = 0;
  gResize = 0;
  gCrashRestore = 1;
  gInstalled = true;
  for (int signal = 1; signal < NSIG; ++signal) {
    gReplaced[signal] = false;
    switch (kindOf(signal)) {
      case Kind::Ending:
        // No SA_RESTART: a signal must end the wait for input at once.
        install(signal, onInterrupt, 0);
        break;
      case Kind::Resize:
        install(signal, onResize, 0);
        break;
      case Kind::Crash:
        install(signal, onCrash, SA_RESETHAND | SA_NODEFER);
        break;
      case Kind::Untouched:
        break;
    }
  }
  // A hand-over to this program held them back; from here on they are ours to handle.
  setEndingSignalsBlocked(false);
}

TerminalSignals::~TerminalSignals() {
  for (int signal = 1; signal < NSIG; ++signal) {
    if (gReplaced[signal]) sigaction(signal, &gPrevious[signal], nullptr);
    gReplaced[signal] = false;
  }
  gCrashRestore = 0;
  close(gWakeRead);
  close(gWakeWrite);
  gWakeRead = gWakeWrite = -1;
  gInstalled = false;
}

int TerminalSignals::wakeFd() const { return gWakeRead; }

void TerminalSignals::drainWake() {
  char buffer[64];
  while (read(gWakeRead, buffer, sizeof buffer) > 0) {
  }
}

int TerminalSignals::takeInterrupt() {
  const int signal = gInterrupt;
  gInterrupt = 0;
  return signal;
}

bool TerminalSignals::takeResize() {
  const bool resized = gResize != 0;
  gResize = 0;
  return resized;
}

void TerminalSignals::setResetSequence(const std::string& sequence) {
  const sig_atomic_t armed = gCrashRestore;
  gCrashRestore = 0;
  gResetLength = sequence.size() < sizeof gReset ? sequence.size() : sizeof gReset;
  std::memcpy(gReset, sequence.data(), gResetLength);
  gCrashRestore = armed;
}

void TerminalSignals::setCrashRestore(bool armed) { gCrashRestore = armed ? 1 : 0; }

void TerminalSignals::holdForHandOver() {
  setEndingSignalsBlocked(true);
  // Arrived before the hold and not yet acted on: raised again, it waits in the mask with the
  // others and is not lost with this program's image.
  if (const int signal = takeInterrupt()) raise(signal);
}

void TerminalSignals::releaseAfterHandOver() { setEndingSignalsBlocked(false); }

}  // namespace planka
