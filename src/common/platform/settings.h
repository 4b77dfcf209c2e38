#pragma once
// Installation settings: the support and applications telephone numbers and where printed output
// goes. Read from "planka.ini" beside the programs, or in the installed data folder (KEY=value
// lines); every setting has a working
// default, and an environment variable of the same name overrides the file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace planka {

// The widths the telephone settings are shown in; a longer value is cut to its width. The fatal
// screen has 36 columns of its rows 9 and 10 for the support number, a blank and the extension;
// the option report ends an 80-column line with the applications number and a full stop.
inline constexpr std::size_t kSupportPhoneWidth = 24;
inline constexpr std::size_t kSupportExtensionWidth = 12;
inline constexpr std::size_t kApplicationsPhoneWidth = 47;

struct InstallationSettings {
  std::string supportPhone = "(800) 555-0142";       // PLANKA_SUPPORT_PHONE
  std::string supportExtension = "EXT. 210";         // PLANKA_SUPPORT_EXTENSION
  std::string applicationsPhone = "(800) 555-0187";  // PLANKA_APPLICATIONS_PHONE
  // PLANKA_PRINTER; when no file or variable sets it, defaultPrinter() (empty until then).
  std::string printer;
};

// Whether a program of that name is on PATH: a regular file that may be run, in one of its
// directories (empty entries, which would mean the current directory, are not looked in).
bool programOnPath(std::string_view name);
using ProgramLookup = bool (*)(std::string_view name);

// The printer when no setting names one, chosen when a program starts, so that printing works
// on a machine of today without a setting: "|lp" when lp is on PATH, else "|lpr" when lpr is,
// else every printed job as a PDF file in the job folder's prints/ through planka pdf of the
// programs' own installation, "|PROGRAMS/planka pdf --make-dir --out-dir prints -" (the path in
// double quotes when it holds a blank), which names each PDF after the kind of document and the
// time and never replaces one.
std::string defaultPrinter(const std::string& programDirectory,
                           ProgramLookup onPath = &programOnPath);

// The settings a settings file of this content gives, before the environment: the defaults,
// then its lines as below, the telephone settings fitted to their use.
InstallationSettings readInstallationSettings(const std::string& content);

// Reads the settings file in the given directory (normally the programs' own directory): lines of
// KEY=value, blanks around both ignored, a value may be put in double quotes; lines starting
// with "#" and unknown keys are ignored. A missing or unreadable file leaves the defaults. Then
// each environment variable of a key's name that is set (even to an empty text) overrides. The
// telephone settings are texts of the screens and documents: control bytes in them become
// blanks, and each is cut to its width. A printer that neither sets is defaultPrinter() of the
// programs in `programDirectory`.
InstallationSettings loadInstallationSettings(const std::string& directory,
                                              const std::string& programDirectory);
// The same with the programs in `directory` (the build tree keeps the file beside them).
InstallationSettings loadInstallationSettings(const std::string& directory);

// Where the settings file of programs in `programDirectory` is: beside them when it is there
// (the build tree, or an installation that keeps it so), else in the installation's shared data
// folder "<programDirectory>/../share/planka". The folder named need not hold a file.
std::string installationSettingsDirectory(const std::string& programDirectory);

// The directory of the running executable, with no trailing slash ("/" for the root). Where the
// system cannot tell (no /proc), Failure{code::FileNotFound} "cannot find the installation:
// REASON": never a guess such as the current directory, where anyone may have put programs and
// a planka.ini of their own that would then be run and read as the installation's.
std::string executableDirectory();

// Where the system says the running executable is: its path, or nothing with the reason.
struct OwnPath {
  std::optional<std::string> path;
  std::string reason;  // when there is no path: "/proc/self/exe: No such file or directory"
};
using OwnPathLookup = OwnPath (*)();
// Replaces the lookup behind executableDirectory (nullptr restores the system's); returns the
// one before (tests).
OwnPathLookup replaceOwnPathLookupForTesting(OwnPathLookup lookup);

}  // namespace planka
