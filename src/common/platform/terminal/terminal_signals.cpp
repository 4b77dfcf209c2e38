#include "common/platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace planka {
namespace {

constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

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

struct sigaction gPreviousInterrupt[3];
struct sigaction gPreviousCrash[5];
struct sigaction gPreviousResize;

void wake() {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t ignored = write(gWakeWrite, &byte, 1);
  errno = saved;
}

void onInterrupt(int signal) {
  gInterrupt = signal;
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

void install(int signal, void (*handler)(int), int flags, struct sigaction* previous) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, previous);
}

}  // namespace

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
  // No SA_RESTART: a signal must end the wait for input at once.
  for (int i = 0; i < 3; ++i) install(kInterruptSignals[i], onInterrupt, 0, &gPreviousInterrupt[i]);
  install(SIGWINCH, onResize, 0, &gPreviousResize);
  for (int i = 0; i < 5; ++i) {
    install(kCrashSignals[i], onCrash, SA_RESETHAND | SA_NODEFER, &gPreviousCrash[i]);
  }
}

TerminalSignals::~TerminalSignals() {
  for (int i = 0; i < 3; ++i) sigaction(kInterruptSignals[i], &gPreviousInterrupt[i], nullptr);
  sigaction(SIGWINCH, &gPreviousResize, nullptr);
  for (int i = 0; i < 5; ++i) sigaction(kCrashSignals[i], &gPreviousCrash[i], nullptr);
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

}  // namespace planka
