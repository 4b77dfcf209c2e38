/*
 * Builds the installation settings in layers: built-in defaults, then the lines of the settings
 * file, then environment variables, then a default printer if neither source set one, and last the
 * fitting of the telephone texts. It also finds the folder of the running program and the folder
 * its settings file belongs in. The order matters, as each layer overwrites the one before and the
 * fitting must see the final values.
 */
#include "common/platform/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "common/platform/failure.h"
#include "common/platform/file_limits.h"
#include "common/platform/files.h"
#include "common/text/control_bytes.h"

namespace planka {
namespace {

// Returns a view into the caller's text, which must outlive it; a text of blanks alone gives an
// empty view.
std::string_view trimmed(std::string_view text) {
  const char* blanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// Points into the given settings, or is null for an unknown key.
std::string* settingNamed(InstallationSettings& settings, std::string_view key) {
  if (key == "PLANKA_SUPPORT_PHONE") return &settings.supportPhone;
  if (key == "PLANKA_SUPPORT_EXTENSION") return &settings.supportExtension;
  if (key == "PLANKA_APPLICATIONS_PHONE") return &settings.applicationsPhone;
  if (key == "PLANKA_PRINTER") return &settings.printer;
  return nullptr;
}

constexpr const char* kSettingsFileName = "planka.ini";

// Each name here must also be known to settingNamed, because the environment loop uses its result
// without a null check.
constexpr const char* SettingNames[] = {"PLANKA_SUPPORT_PHONE", "PLANKA_SUPPORT_EXTENSION",
                                        "PLANKA_APPLICATIONS_PHONE", "PLANKA_PRINTER"};

// Applies the file's lines; true when one of them sets the printer.
bool applySettingsFile(const std::string& content, InstallationSettings& settings) {
  bool printerSet = false;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    // The last line may lack a line end; start then passes the end of the content and the loop
    // stops.
    if (end == std::string::npos) end = content.size();
    std::string_view line = trimmed(std::string_view(content).substr(start, end - start));
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    // Only the first '=' divides the line, so a value may contain more of them. When a key occurs
    // twice, the later line wins.
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = trimmed(line.substr(0, equals));
    std::string* target = settingNamed(settings, key);
    if (!target) continue;  // unknown keys are left for other versions
    // Set even for an empty value: "PLANKA_PRINTER=" counts as a choice and keeps the default
    // printer out.
    if (key == "PLANKA_PRINTER") printerSet = true;
    std::string_view value = trimmed(line.substr(equals + 1));
    // Two characters at least, so that a lone quote is not taken for both ends. Blanks inside the
    // quotes survive, since trimming came first.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    *target = std::string(value);
  }
  return printerSet;
}

// Counts bytes: a support phone of 30 characters keeps its first 24.
void fitToWidth(std::string& shown, std::size_t width) {
  if (shown.size() > width) shown.resize(width);
  shown = blankControlBytes(std::move(shown));
}

// The printer setting is a path or a command, never shown: it is left as it is.
void fitToItsUse(InstallationSettings& settings) {
  fitToWidth(settings.supportPhone, kSupportPhoneWidth);
  fitToWidth(settings.supportExtension, kSupportExtensionWidth);
  fitToWidth(settings.applicationsPhone, kApplicationsPhoneWidth);
}

}  // namespace

InstallationSettings readInstallationSettings(const std::string& content) {
  InstallationSettings settings;
  applySettingsFile(content, settings);
  fitToItsUse(settings);
  return settings;
}

bool programOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  // A name with a slash is a path already and is not searched for.
  if (path == nullptr || name.empty() || name.find('/') != std::string_view::npos) return false;
  std::string_view entries(path);
  while (!entries.empty()) {
    const std::size_t colon = entries.find(':');
    // Without a colon, substr up to npos takes all that is left, which is the last entry.
    const std::string_view entry = entries.substr(0, colon);
    entries = colon == std::string_view::npos ? std::string_view{} : entries.substr(colon + 1);
    if (entry.empty()) continue;
    const std::string candidate = std::string(entry) + "/" + std::string(name);
    struct stat info {};
    // The regular-file test is needed because a directory can pass the X_OK check too.
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return true;
    }
  }
  return false;
}

std::string defaultPrinter(const std::string& programDirectory, ProgramLookup onPath) {
  for (const char* command : {"lp", "lpr"}) {
    if (onPath(command)) return std::string("|") + command;
  }
  // For the root the directory is dropped, giving "/planka" and not "//planka".
  std::string planka = (programDirectory == "/" ? std::string() : programDirectory) + "/planka";
  // The printer setting is a command line, where a blank would split the path: "/opt/my apps"
  // becomes "|"/opt/my apps/planka" pdf ...".
  if (planka.find_first_of(" \t") != std::string::npos) planka = '"' + planka + '"';
  return "|" + planka + " pdf --make-dir --out-dir prints -";
}

InstallationSettings loadInstallationSettings(const std::string& directory) {
  return loadInstallationSettings(directory, directory);
}

InstallationSettings loadInstallationSettings(const std::string& directory,
                                              const std::string& programDirectory) {
  InstallationSettings settings;
  bool printerSet = false;
  const std::string path =
      (directory.empty() ? std::string(".") : directory) + "/" + kSettingsFileName;
  try {
    if (fileExists(path)) {
      printerSet =
          applySettingsFile(readWholeFile(path, file_limits::kSettingsFile), settings);
    }
  } catch (const Failure&) {
    // An unreadable settings file (or a pipe, a device, a huge file in its place) leaves the
    // defaults: the programs work without it.
  }
  // An empty variable still overrides, as getenv returns null only for one that is not set.
  for (const char* name : SettingNames) {
    if (const char* value = std::getenv(name)) *settingNamed(settings, name) = value;
  }
  // Blanks around the printer setting are taken as the file's are, so " |command" runs the
  // command instead of printing into a file of that name in the job folder.
  if (std::getenv("PLANKA_PRINTER")) {
    settings.printer = std::string(trimmed(settings.printer));
    printerSet = true;
  }
  // Asks whether the printer was set, not whether it is empty, so an empty setting from the file
  // or environment stays empty.
  if (!printerSet) settings.printer = defaultPrinter(programDirectory);
  // Comes after the environment so that values from there are cut and blanked like those of the
  // file.
  fitToItsUse(settings);
  return settings;
}

// The file is looked for on each call, so the answer changes if one appears beside the programs.
std::string installationSettingsDirectory(const std::string& programDirectory) {
  const std::string beside = programDirectory.empty() ? std::string(".") : programDirectory;
  if (fileExists(beside + "/" + kSettingsFileName)) return beside;
  return (beside == "/" ? std::string() : beside) + "/../share/planka";
}

namespace {

constexpr const char* kOwnPathLink = "/proc/self/exe";

OwnPath systemOwnPath() {
  std::vector<char> buffer(512);
  while (true) {
    const ssize_t length = ::readlink(kOwnPathLink, buffer.data(), buffer.size());
    if (length < 0) return {std::nullopt, std::string(kOwnPathLink) + ": " + std::strerror(errno)};
    // readlink cuts a long path without an error and adds no terminator. A result that fills the
    // buffer may therefore be cut and is read again with twice the room; a shorter one is whole,
    // and its length marks the end.
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return {std::string(buffer.data(), static_cast<std::size_t>(length)), {}};
    }
    // Bounds the doubling: from 512 bytes the last attempt is made with 2 MiB.
    if (buffer.size() > (1u << 20)) return {std::nullopt, std::string(kOwnPathLink) + ": too long"};
    buffer.resize(buffer.size() * 2);
  }
}

// Shared by the whole process: a test that replaces it should put back the previous lookup, which
// the replacing call returns.
OwnPathLookup ownPathLookup = &systemOwnPath;

}  // namespace

OwnPathLookup replaceOwnPathLookupForTesting(OwnPathLookup lookup) {
  const OwnPathLookup previous = ownPathLookup;
  ownPathLookup = lookup ? lookup : &systemOwnPath;
  return previous;
}

std::string executableDirectory() {
  const OwnPath own = ownPathLookup();
  // The system gives an absolute path; anything else (a deleted file's " (deleted)" aside) is
  // no place to find the installation in.
  if (!own.path || own.path->empty() || own.path->front() != '/') {
    throw Failure(code::FileNotFound,
                  "cannot find the installation: " +
                      (own.path ? "the program's path " + *own.path + " is not absolute"
                                : own.reason));
  }
  const std::size_t slash = own.path->rfind('/');
  // "/opt/planka/bin/menu" gives "/opt/planka/bin"; for "/menu" the slash is at 0, and the plain
  // cut would give an empty text instead of the root.
  return slash == 0 ? "/" : own.path->substr(0, slash);
}

}  // namespace planka
