#include "common/platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/platform/failure.h"
#include "common/platform/files.h"
#include "common/platform/output_file.h"
#include "common/platform/printer_failure_note.h"
#include "common/platform/write_all.h"

extern char** environ;

namespace planka {
namespace {

// How long a print command that is being ended gets to go by itself before it is killed.
constexpr int kEndingGraceMs = 500;

// Words parted by blanks; a part in double quotes belongs to its word blanks and all (a program
// in a folder whose name holds a blank), the quotes themselves left out.
std::vector<std::string> splitOnBlanks(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  bool inWord = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

// Waits for as long as it takes: the wait of a printer nobody can give up on.
bool waitIndefinitely(int fd, short events) {
  pollfd watched{fd, events, 0};
  while (::poll(&watched, 1, -1) < 0 && errno == EINTR) {
  }
  return true;
}

// Runs `write` with SIGPIPE held back, so that a reader that has gone away shows up as a failed
// write (EPIPE) instead of ending the program; returns the errno value of the failure, or 0.
template <typename Write>
int withoutSigpipe(Write write) {
  sigset_t pipeSignal, previousMask, pending;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  sigpending(&pending);
  const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previousMask);
  const int err = write();
  if (err == EPIPE && !wasPending) {
    // Take the SIGPIPE that this write raised before the mask is restored.
    const timespec noWait{0, 0};
    while (sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  return err;
}

// Whether others than the owner may create names in the directory of `path`: a name there may
// have been planted.
bool inSharedDirectory(const std::string& path) {
  struct stat info {};
  // When the directory cannot be looked at, the open will say what is wrong.
  if (::stat(directoryOf(path).c_str(), &info) != 0) return true;
  return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// A device or a file, written at its end. A write that fails loses the device: the next write
// opens it again, so that a printer the user has switched back on takes the retried line.
class PrinterDevice : public OutputSink {
 public:
  explicit PrinterDevice(const std::string& path) : path_(path) { open(); }
  ~PrinterDevice() override {
    if (fd_ >= 0) ::close(fd_);
  }
  void write(std::string_view bytes) override {
    if (closed_) throw Failure(code::BadFileNumber, "printer " + path_ + " is closed");
    if (fd_ < 0) open();
    // A regular file standing in for the printer takes back the part of a failed write, so that
    // the retried line is not printed twice.
    struct stat before {};
    const bool regular = ::fstat(fd_, &before) == 0 && S_ISREG(before.st_mode);
    if (int err = withoutSigpipe([&] { return writeAll(fd_, bytes); })) {
      if (regular && ::ftruncate(fd_, before.st_size) != 0) {
        // Nothing more can be done about it: the retry goes on after the broken part.
      }
      ::close(fd_);
      fd_ = -1;
      throw Failure(code::DeviceIoError, "printer " + path_ + ": " + std::strerror(err));
    }
  }
  void close() override {
    closed_ = true;
    if (fd_ < 0) return;
    const int result = ::close(fd_);
    const int err = errno;
    fd_ = -1;
    if (result != 0 && err != EINTR) {
      throw Failure(code::DeviceIoError, "printer " + path_ + ": " + std::strerror(err));
    }
  }

 private:
  [[noreturn]] void unavailable(const std::string& why) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw Failure(code::DeviceUnavailable, "printer " + path_ + ": " + why);
  }

  void open() {
    // A missing file is created, but a missing device is not made up as a file in /dev. The
    // open does not wait (a pipe with no reader is unavailable, not a hang); the writes do.
    const bool isDevicePath = path_.rfind("/dev/", 0) == 0;
    const bool shared = inSharedDirectory(path_);
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (!isDevicePath) flags |= O_CREAT;
    if (shared) flags |= O_NOFOLLOW;
    fd_ = ::open(path_.c_str(), flags, 0644);
    if (fd_ < 0) unavailable(std::strerror(errno));
    struct stat info {};
    if (::fstat(fd_, &info) != 0) unavailable(std::strerror(errno));
    // Where names can be planted, only what this user made (or a device, which only the system
    // makes) takes the output: never another user's file or pipe that would read it.
    if (shared && !S_ISCHR(info.st_mode) && info.st_uid != ::geteuid()) {
      unavailable("belongs to another user");
    }
    if (::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0) {
      unavailable(std::strerror(errno));
    }
  }

  std::string path_;
  int fd_ = -1;
  bool closed_ = false;
};

// A print command started without a shell, reading the output on its standard input. Its own
// output and messages go to /dev/null, so that they never land on the screen.
//
// A command that dies (the write finds the pipe broken) or ends with a failure has lost its job.
// The next write or close starts the command afresh and hands it the whole job again, the lines
// written so far and then the retried one, so that the user who has mended the printer gets the
// complete document and not its tail.
//
// The command has a process group of its own, so that ending it also ends what it started. The
// pipe to it does not block: a command that takes no more input, and one that does not end, are
// waited for through the ready wait, where the user can give up.
class PrintCommand : public OutputSink {
 public:
  PrintCommand(const std::string& commandLine, ReadyWait ready)
      : commandLine_(commandLine), words_(splitOnBlanks(commandLine)), ready_(std::move(ready)) {
    if (words_.empty()) throw Failure(code::DeviceUnavailable, "no print command given");
    if (!ready_) ready_ = waitIndefinitely;
    start();
  }
  ~PrintCommand() override {
    // Still running here, the command's job has been dropped (a failure, the program ending).
    endCommand();
  }
  void write(std::string_view bytes) override {
    if (closed_) throw Failure(code::BadFileNumber, "print command " + commandLine_ + " is closed");
    if (fd_ < 0) restart();
    send(bytes);
    job_.append(bytes);
  }
  void close() override {
    if (closed_) return;
    if (fd_ < 0) restart();
    ::close(fd_);  // the command sees the end of its input
    fd_ = -1;
    if (pidFd_ >= 0 && !ready_(pidFd_, POLLIN)) giveUp();
    const int status = reap();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw Failure(code::DeviceIoError, "print command " + commandLine_ + " failed");
    }
    closed_ = true;
    job_.clear();
  }

 private:
  void start() {
    std::vector<std::string> words = words_;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
      throw Failure(code::DeviceUnavailable, "print command: " + std::string(std::strerror(errno)));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The command starts with the default SIGPIPE whatever this program does with it, with no
    // signal held back, and in a process group of its own.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, noSignals;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&noSignals);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    const int spawnError =
        posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(ends[0]);
    if (spawnError != 0) {
      ::close(ends[1]);
      pid_ = -1;
      throw Failure(code::DeviceUnavailable,
                    "print command " + words_[0] + ": " + std::strerror(spawnError));
    }
    fd_ = ends[1];
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    // Readable when the command has ended. Without it (a system before Linux 5.3) the end of
    // the command is waited for without a way to give up.
#ifdef SYS_pidfd_open
    pidFd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
#endif
  }

  // A fresh command with everything the lost one had been given.
  void restart() {
    start();
    send(job_);
  }

  // Writes to the running command, waiting while its pipe is full; when it has gone away, or the
  // user gives up, its remains are cleared up so that the next attempt starts a new one.
  void send(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t written = 0;
      const int err = withoutSigpipe([&] {
        written = ::write(fd_, bytes.data(), bytes.size());
        return written < 0 ? errno : 0;
      });
      if (err == 0) {
        bytes.remove_prefix(static_cast<std::size_t>(written));
      } else if (err == EAGAIN) {
        if (!ready_(fd_, POLLOUT)) giveUp();
      } else if (err != EINTR) {
        endCommand();
        throw Failure(code::DeviceIoError,
                      "print command " + commandLine_ + ": " + std::strerror(err));
      }
    }
  }

  [[noreturn]] void giveUp() {
    endCommand();
    throw Failure(code::DeviceTimeout, "print command " + commandLine_ + " given up");
  }

  // Ends the command and whatever it started in its process group, and collects its remains:
  // asked first, killed if it does not go within the grace time. Until the command is collected
  // its number cannot be given to another process, so the signals reach only its own group.
  void endCommand() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (pid_ < 0) return;
    siginfo_t info{};
    const bool running =
        ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == 0;
    if (running) {
      ::kill(-pid_, SIGTERM);
      ::kill(pid_, SIGTERM);  // also when it has left its group
      pollfd exited{pidFd_, POLLIN, 0};
      if (pidFd_ < 0 || ::poll(&exited, 1, kEndingGraceMs) != 1) ::kill(pid_, SIGKILL);
    }
    ::kill(-pid_, SIGKILL);  // what it left running in its group
    reap();
  }

  // The command's wait status, once; a failed wait counts as a failure of the command.
  int reap() {
    if (pid_ < 0) return 0;
    int status = 0;
    pid_t result;
    do {
      result = ::waitpid(pid_, &status, 0);
    } while (result < 0 && errno == EINTR);
    forget();
    return result < 0 ? (1 << 8) : status;
  }

  void forget() {
    pid_ = -1;
    if (pidFd_ >= 0) ::close(pidFd_);
    pidFd_ = -1;
  }

  std::string commandLine_;
  std::vector<std::string> words_;
  ReadyWait ready_;
  std::string job_;  // everything written since the job began
  pid_t pid_ = -1;
  int pidFd_ = -1;
  int fd_ = -1;
  bool closed_ = false;
};

// The printer as the program sees it: every failure is noted for the line at the end of the run
// (printer_failure_note.h), and a job that goes out whole clears the note.
class NotedPrinter : public OutputSink {
 public:
  NotedPrinter(std::string setting, std::unique_ptr<OutputSink> printer)
      : setting_(std::move(setting)), printer_(std::move(printer)) {}
  void write(std::string_view bytes) override {
    noted([&] { printer_->write(bytes); });
  }
  void close() override {
    noted([&] { printer_->close(); });
    notePrinterSuccess();
  }

 private:
  template <typename Step>
  void noted(const Step& step) {
    try {
      step();
    } catch (const Failure& failure) {
      notePrinterFailure(setting_, failure.what());
      throw;
    }
  }

  std::string setting_;
  std::unique_ptr<OutputSink> printer_;
};

std::unique_ptr<OutputSink> openSetPrinter(const std::string& printerSetting, ReadyWait ready) {
  if (!printerSetting.empty() && printerSetting[0] == '|') {
    return std::make_unique<PrintCommand>(printerSetting.substr(1), std::move(ready));
  }
  if (printerSetting.empty()) throw Failure(code::DeviceUnavailable, "no printer set up");
  return std::make_unique<PrinterDevice>(printerSetting);
}

}  // namespace

std::unique_ptr<OutputSink> openPrinter(const std::string& printerSetting, ReadyWait ready) {
  try {
    return std::make_unique<NotedPrinter>(printerSetting,
                                          openSetPrinter(printerSetting, std::move(ready)));
  } catch (const Failure& failure) {
    notePrinterFailure(printerSetting, failure.what());
    throw;
  }
}

}  // namespace planka
