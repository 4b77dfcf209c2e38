#pragma once
// Installation settings: the support and applications telephone numbers and where printed output
// goes. Read from "planka.ini" beside the programs (KEY=value lines); every setting has a working
// default, and an environment variable of the same name overrides the file.

#include <string>

namespace planka {

struct InstallationSettings {
  std::string supportPhone = "(800) 555-0142";       // PLANKA_SUPPORT_PHONE
  std::string supportExtension = "EXT. 210";         // PLANKA_SUPPORT_EXTENSION
  std::string applicationsPhone = "(800) 555-0187";  // PLANKA_APPLICATIONS_PHONE
  std::string printer = "|lp";                       // PLANKA_PRINTER
};

// Reads the settings file in the given directory (normally the programs' own directory): lines of
// KEY=value, blanks around both ignored, a value may be put in double quotes; lines starting
// with "#" and unknown keys are ignored. A missing or unreadable file leaves the defaults. Then
// each environment variable of a key's name that is set (even to an empty text) overrides.
InstallationSettings loadInstallationSettings(const std::string& directory);

// The directory of the running executable, with no trailing slash ("/" for the root). Where the
// system cannot tell (no /proc), ".".
std::string executableDirectory();

}  // namespace planka
