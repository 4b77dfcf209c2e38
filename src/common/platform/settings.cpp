#include "common/platform/settings.h"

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

std::string_view trimmed(std::string_view text) {
  const char* blanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

std::string* settingNamed(InstallationSettings& settings, std::string_view key) {
  if (key == "PLANKA_SUPPORT_PHONE") return &settings.supportPhone;
  if (key == "PLANKA_SUPPORT_EXTENSION") return &settings.supportExtension;
  if (key == "PLANKA_APPLICATIONS_PHONE") return &settings.applicationsPhone;
  if (key == "PLANKA_PRINTER") return &settings.printer;
  return nullptr;
}

constexpr const char* kSettingsFileName = "planka.ini";

constexpr const char* SettingNames[] = {"PLANKA_SUPPORT_PHONE", "PLANKA_SUPPORT_EXTENSION",
                                        "PLANKA_APPLICATIONS_PHONE", "PLANKA_PRINTER"};

void applySettingsFile(const std::string& content, InstallationSettings& settings) {
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string_view line = trimmed(std::string_view(content).substr(start, end - start));
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string* target = settingNamed(settings, trimmed(line.substr(0, equals)));
    if (!target) continue;  // unknown keys are left for other versions
    std::string_view value = trimmed(line.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    *target = std::string(value);
  }
}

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

InstallationSettings loadInstallationSettings(const std::string& directory) {
  InstallationSettings settings;
  const std::string path =
      (directory.empty() ? std::string(".") : directory) + "/" + kSettingsFileName;
  try {
    if (fileExists(path))
      settings = readInstallationSettings(readWholeFile(path, file_limits::kSettingsFile));
  } catch (const Failure&) {
    // An unreadable settings file (or a pipe, a device, a huge file in its place) leaves the
    // defaults: the programs work without it.
  }
  for (const char* name : SettingNames) {
    if (const char* value = std::getenv(name)) *settingNamed(settings, name) = value;
  }
  // Blanks around the printer setting are taken as the file's are, so " |command" runs the
  // command instead of printing into a file of that name in the job folder.
  if (std::getenv("PLANKA_PRINTER")) settings.printer = std::string(trimmed(settings.printer));
  fitToItsUse(settings);
  return settings;
}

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
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return {std::string(buffer.data(), static_cast<std::size_t>(length)), {}};
    }
    if (buffer.size() > (1u << 20)) return {std::nullopt, std::string(kOwnPathLink) + ": too long"};
    buffer.resize(buffer.size() * 2);
  }
}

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
  return slash == 0 ? "/" : own.path->substr(0, slash);
}

}  // namespace planka
