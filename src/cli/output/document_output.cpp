#include "cli/output/document_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstring>

#include "cli/arguments/command_error.h"
#include "common/platform/failure.h"
#include "common/platform/files.h"
#include "common/platform/write_all.h"

namespace planka::cli {

void addDocumentOutputOptions(CLI::App& verb, DocumentOutput& output) {
  verb.add_option("-o,--output", output.file,
                  "Write the document to FILE (complete or not at all) instead of standard "
                  "output; - is standard output")
      ->type_name("FILE");
  verb.add_flag("--force", output.force, "Replace FILE when it exists (once the new one is whole)");
}

void refusePdfOnTerminal(const DocumentOutput& output, const std::string& give) {
  if (output.toStandardOutput() && ::isatty(STDOUT_FILENO)) {
    throw usageError("a PDF is not for the terminal: give " + give);
  }
}

void writeStandardOutput(std::string_view bytes) {
  if (const int err = writeAll(STDOUT_FILENO, bytes); err != 0) {
    throw fileError("standard output", std::strerror(err));
  }
}

void writeDocument(const DocumentOutput& output, std::string_view bytes) {
  if (output.toStandardOutput()) {
    writeStandardOutput(bytes);
    return;
  }
  if (!output.force && fileExists(output.file)) {
    throw fileError(output.file, "file exists (give --force to replace it)");
  }
  // --force replaces a document, never what stands for something else: a device such as
  // /dev/null, a named pipe or a directory under that name stays as it is.
  if (struct stat info{}; ::lstat(output.file.c_str(), &info) == 0 && !S_ISREG(info.st_mode) &&
                          !S_ISLNK(info.st_mode)) {
    throw fileError(output.file, "not a regular file (only a file is replaced)");
  }
  writeFileWhole(output.file, bytes, output.file);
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
