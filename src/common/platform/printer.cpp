#include "common/platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/platform/failure.h"
#include "common/platform/write_all.h"

extern char** environ;

namespace planka {
namespace {

std::vector<std::string> splitOnBlanks(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Writes with SIGPIPE held back, so that a print command that has gone away shows up as a
// failed write (EPIPE) instead of ending the program.
int writeWithoutSigpipe(int fd, std::string_view bytes) {
  sigset_t pipeSignal, previousMask, pending;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  sigpending(&pending);
  const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previousMask);
  const int err = writeAll(fd, bytes);
  if (err == EPIPE && !wasPending) {
    // Take the SIGPIPE that this write raised before the mask is restored.
    const timespec noWait{0, 0};
    while (sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  return err;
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
    if (int err = writeWithoutSigpipe(fd_, bytes)) {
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
  void open() {
    // A missing file is created, but a missing device is not made up as a file in /dev. The
    // open does not wait (a pipe with no reader is unavailable, not a hang); the writes do.
    const bool isDevicePath = path_.rfind("/dev/", 0) == 0;
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    fd_ = ::open(path_.c_str(), isDevicePath ? flags : flags | O_CREAT, 0644);
    if (fd_ < 0 || ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0) {
      const int err = errno;
      if (fd_ >= 0) ::close(fd_);
      fd_ = -1;
      throw Failure(code::DeviceUnavailable, "printer " + path_ + ": " + std::strerror(err));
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
class PrintCommand : public OutputSink {
 public:
  explicit PrintCommand(const std::string& commandLine)
      : commandLine_(commandLine), words_(splitOnBlanks(commandLine)) {
    if (words_.empty()) throw Failure(code::DeviceUnavailable, "no print command given");
    start();
  }
  ~PrintCommand() override {
    if (fd_ >= 0) ::close(fd_);
    waitForCommand();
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
    const int status = waitForCommand();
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
    // The command starts with the default SIGPIPE whatever this program does with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, noSignals;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&noSignals);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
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
  }

  // A fresh command with everything the lost one had been given.
  void restart() {
    start();
    send(job_);
  }

  // Writes to the running command; when it has gone away, its remains are cleared up so that
  // the next attempt starts a new one.
  void send(std::string_view bytes) {
    if (int err = writeWithoutSigpipe(fd_, bytes)) {
      ::close(fd_);
      fd_ = -1;
      waitForCommand();
      throw Failure(code::DeviceIoError,
                    "print command " + commandLine_ + ": " + std::strerror(err));
    }
  }

  // The command's wait status, once; a failed wait counts as a failure of the command.
  int waitForCommand() {
    if (pid_ < 0) return 0;
    int status = 0;
    pid_t result;
    do {
      result = ::waitpid(pid_, &status, 0);
    } while (result < 0 && errno == EINTR);
    pid_ = -1;
    return result < 0 ? (1 << 8) : status;
  }

  std::string commandLine_;
  std::vector<std::string> words_;
  std::string job_;  // everything written since the job began
  pid_t pid_ = -1;
  int fd_ = -1;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<OutputSink> openPrinter(const std::string& printerSetting) {
  if (!printerSetting.empty() && printerSetting[0] == '|') {
    return std::make_unique<PrintCommand>(printerSetting.substr(1));
  }
  if (printerSetting.empty()) throw Failure(code::DeviceUnavailable, "no printer set up");
  return std::make_unique<PrinterDevice>(printerSetting);
}

}  // namespace planka
