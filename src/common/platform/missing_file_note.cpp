#include "common/platform/missing_file_note.h"

#include <unistd.h>

#include "common/platform/files.h"

namespace planka {
namespace {

std::optional<MissingFile> lastNoted;
std::optional<MissingFile> askedFor;

std::string currentDirectory() {
  std::string buffer(4096, '\0');
  if (::getcwd(buffer.data(), buffer.size()) == nullptr) return ".";
  buffer.resize(buffer.find('\0'));
  return buffer;
}

std::string joined(const MissingFile& file) {
  return file.directory == "/" ? "/" + file.name : file.directory + "/" + file.name;
}

bool isProgramName(const std::string& name) {
  return name.size() == 8 && name.starts_with("PLANKA0") && name[7] >= '1' && name[7] <= '3';
}

// The folder part of a path, absolute: the current directory for a bare name.
std::string absoluteFolderOf(const std::string& path, std::size_t slash) {
  if (slash == std::string::npos) return currentDirectory();
  if (slash == 0) return std::string(1, '/');
  std::string folder = path.substr(0, slash);
  return folder.front() == '/' ? folder : currentDirectory() + '/' + folder;
}

}  // namespace

void noteMissingFile(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  lastNoted = MissingFile{baseNameOf(path), absoluteFolderOf(path, slash)};
}

void reportMissingFileAtEnd() {
  if (lastNoted) askedFor = lastNoted;
}

std::optional<MissingFile> missingFileToReport() {
  // The user may have put the file in place and gone on: then there is nothing left to say.
  if (!askedFor || fileExists(joined(*askedFor))) return std::nullopt;
  return askedFor;
}

void forgetMissingFile() {
  lastNoted.reset();
  askedFor.reset();
}

std::string missingFileAdvice(const std::string& programName, const MissingFile& missing) {
  std::string line = programName + ": " + missing.name + " was not found in " + missing.directory;
  if (isProgramName(missing.name)) {
    return line + "; the three programs must be installed side by side";
  }
  return line + "; \"planka start\" there copies in the shipped data files";
}

}  // namespace planka
