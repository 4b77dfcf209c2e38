#include "cli/output/document_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "cli/arguments/command_error.h"
#include "cli/output/output_stream.h"
#include "common/platform/failure.h"
#include "common/platform/files.h"
#include "common/platform/output_file.h"
#include "common/platform/write_all.h"

namespace planka::cli {
namespace {

std::string streamName(int fd, const std::string& given) {
  switch (fd) {
    case STDIN_FILENO:
      return "standard input";
    case STDOUT_FILENO:
      return "standard output";
    case STDERR_FILENO:
      return "standard error";
    default:
      return given;
  }
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Refuses an output that is one of the inputs, found by the file it is and not by its name.
void refuseAnInput(const struct stat& output, const std::string& outputName,
                   const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs) {
    struct stat read {};
    const int got = input == "-" ? ::fstat(STDIN_FILENO, &read) : ::stat(input.c_str(), &read);
    if (got == 0 && S_ISREG(read.st_mode) && sameFile(read, output)) {
      throw fileError(outputName, "the same file as the input " +
                                      (input == "-" ? std::string("standard input") : input) +
                                      " (give another output)");
    }
  }
}

// The file a symbolic link given with --force leads to, when the user could replace that file
// himself: a regular file of his own in a directory he may write in. Anything else behind the
// link is refused, and the link itself is never replaced.
std::string fileBehindLink(const std::string& name) {
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(name.c_str(), nullptr),
                                                       &std::free);
  struct stat target {};
  if (!resolved || ::stat(resolved.get(), &target) != 0 || !S_ISREG(target.st_mode)) {
    throw fileError(name, "not a regular file (only a file is replaced)");
  }
  const std::string path = resolved.get();
  if (target.st_uid != ::geteuid() ||
      ::faccessat(AT_FDCWD, directoryOf(path).c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    throw fileError(name, "a link to " + path + ", which is not yours to replace");
  }
  return path;
}

void writeStream(int fd, const std::string& name, std::string_view bytes) {
  if (const int err = writeAll(fd, bytes); err != 0) {
    throw fileError(streamName(fd, name), std::strerror(err));
  }
}

}  // namespace

std::optional<int> DocumentOutput::stream() const { return streamDescriptorOf(file); }

void addDocumentOutputOptions(VerbArguments& verb, DocumentOutput& output) {
  verb.option("-o,--output", output.file,
                  "Write the document to FILE (complete or not at all) instead of standard "
                  "output; - (and /dev/stdout, /dev/stderr, /dev/fd/N) is that stream")
      .typeName("FILE");
  verb.flag("--force", output.force,
                "Replace FILE when it exists and is a regular file (once the new one is whole); "
                "a link is written through to a file of yours");
}

void refusePdfOnTerminal(const DocumentOutput& output, const std::string& give) {
  if (const std::optional<int> fd = output.stream(); fd && ::isatty(*fd)) {
    throw usageError("a PDF is not for the terminal: give " + give);
  }
}

void writeStandardOutput(std::string_view bytes) { writeStream(STDOUT_FILENO, "-", bytes); }

void writeDocument(const DocumentOutput& output, std::string_view bytes,
                   const std::vector<std::string>& inputs) {
  if (const std::optional<int> fd = output.stream()) {
    // "> JOB.GSC" in the shell has emptied the input already; ">> JOB.GSC" would add to it.
    if (struct stat info{}; ::fstat(*fd, &info) == 0 && S_ISREG(info.st_mode)) {
      refuseAnInput(info, streamName(*fd, output.file), inputs);
    }
    writeStream(*fd, output.file, bytes);
    return;
  }
  const std::string& name = output.file;
  struct stat named {};
  if (::lstat(name.c_str(), &named) != 0) {
    // Nothing of that name (or a path the writer will name the trouble with): a new file.
    writeFileWhole(name, bytes, name);
    return;
  }
  if (!output.force) throw fileError(name, "file exists (give --force to replace it)");
  // --force replaces a document, never what stands for something else: a device such as
  // /dev/null, a named pipe or a directory under that name stays as it is.
  std::string path = name;
  if (S_ISLNK(named.st_mode)) {
    path = fileBehindLink(name);
  } else if (!S_ISREG(named.st_mode)) {
    throw fileError(name, "not a regular file (only a file is replaced)");
  }
  struct stat replaced {};
  if (::stat(path.c_str(), &replaced) == 0) refuseAnInput(replaced, name, inputs);
  writeFileWhole(path, bytes, name);
}

void writeFileWhole(const std::string& path, std::string_view bytes, const std::string& named) {
  try {
    OutputFile file(path);
    file.write(bytes);
    file.close();
  } catch (const Failure& failure) {
    throw fileError(named, failureReason(failure));
  }
}

}  // namespace planka::cli
