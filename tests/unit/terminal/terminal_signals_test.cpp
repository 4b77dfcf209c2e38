// The signal layer of the terminal: which signals end the program the ordinary way, and how
// they are held back over a hand-over and let through again by the program that follows.

#include "common/platform/terminal/terminal_signals.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include <string>

namespace planka {
namespace {

// Puts the signal mask back as it was, and takes away whatever the test left waiting in it.
class MaskGuard {
 public:
  MaskGuard() { pthread_sigmask(SIG_SETMASK, nullptr, &saved_); }
  ~MaskGuard() {
    sigset_t pending;
    sigpending(&pending);
    for (int signal = 1; signal < NSIG; ++signal) {
      if (sigismember(&pending, signal) == 1 && TerminalSignals::endsTheProgram(signal)) {
        struct sigaction ignoring {};
        ignoring.sa_handler = SIG_IGN;
        struct sigaction previous {};
        sigaction(signal, &ignoring, &previous);  // a pending ignored signal is dropped
        sigaction(signal, &previous, nullptr);
      }
    }
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
  }

 private:
  sigset_t saved_;
};

bool isBlocked(int signal) {
  sigset_t mask;
  pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  return sigismember(&mask, signal) == 1;
}

bool isPending(int signal) {
  sigset_t pending;
  sigpending(&pending);
  return sigismember(&pending, signal) == 1;
}

bool woken(const TerminalSignals& signals) {
  pollfd wake{signals.wakeFd(), POLLIN, 0};
  return ::poll(&wake, 1, 0) == 1;
}

TEST(TerminalSignals, EverySignalThatEndsAProcessFromOutsideEndsTheProgramTheOrdinaryWay) {
  for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU,
                     SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGRTMIN, SIGRTMAX}) {
    EXPECT_TRUE(TerminalSignals::endsTheProgram(signal)) << strsignal(signal);
  }
  // Those that cannot be caught, those that do not end a process, and the crash signals, which
  // restore the terminal in their handler and keep their default course.
  for (int signal : {SIGKILL, SIGSTOP, SIGTSTP, SIGCONT, SIGCHLD, SIGWINCH, SIGURG, SIGSEGV,
                     SIGABRT, SIGBUS, SIGFPE, SIGILL, 0, NSIG}) {
    EXPECT_FALSE(TerminalSignals::endsTheProgram(signal)) << signal;
  }
}

TEST(TerminalSignals, AnEndingSignalRaisesTheInterruptAndWakesTheKeyWait) {
  MaskGuard mask;
  for (int signal : {SIGQUIT, SIGUSR1, SIGALRM, SIGPIPE, SIGXFSZ, SIGRTMIN + 2}) {
    SCOPED_TRACE(strsignal(signal));
    TerminalSignals signals(-1, termios{});
    EXPECT_EQ(signals.takeInterrupt(), 0);
    ::raise(signal);
    EXPECT_TRUE(woken(signals));
    EXPECT_EQ(signals.takeInterrupt(), signal);
    EXPECT_EQ(signals.takeInterrupt(), 0);
  }
}

TEST(TerminalSignals, HandOverHoldsTheEndingSignalsBackAndAFailedExecLetsThemThrough) {
  MaskGuard mask;
  TerminalSignals signals(-1, termios{});
  ::raise(SIGTERM);  // arrived before the hand-over, not yet seen by the key wait
  signals.holdForHandOver();
  for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGRTMAX}) {
    EXPECT_TRUE(isBlocked(signal)) << strsignal(signal);
  }
  EXPECT_FALSE(isBlocked(SIGSEGV));
  // Waiting in the mask, where it survives exec, instead of in this program's flag.
  EXPECT_EQ(signals.takeInterrupt(), 0);
  EXPECT_TRUE(isPending(SIGTERM));
  ::raise(SIGUSR2);
  EXPECT_EQ(signals.takeInterrupt(), 0);

  signals.releaseAfterHandOver();
  EXPECT_FALSE(isBlocked(SIGTERM));
  EXPECT_FALSE(isPending(SIGTERM));
  const int first = signals.takeInterrupt();
  EXPECT_TRUE(first == SIGTERM || first == SIGUSR2) << first;
}

TEST(TerminalSignals, TheProgramStartedTakesTheSignalsThatWereHeldForIt) {
  MaskGuard mask;
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &held, nullptr);
  ::raise(SIGHUP);  // sent while the program was being started
  TerminalSignals signals(-1, termios{});
  EXPECT_FALSE(isBlocked(SIGHUP));
  EXPECT_EQ(signals.takeInterrupt(), SIGHUP);
}

}  // namespace
}  // namespace planka
