#pragma once
// Why a file was not read as a job, in three kinds that the command line answers differently:
// a file that is no job at all (a password file, a README, a JSON document of something else);
// a saved configuration (.GSC) that is damaged, refused as the file utility's retrieve refuses
// it; and a job file (TOML or JSON) with an error in it, which is the user's input to mend
// (a syntax error, an unknown key, a value out of range), told with its line or key path.

#include <stdexcept>
#include <string>

namespace planka::sizing {

struct JobFileError : std::runtime_error {
  enum class Kind { NotAJob, DamagedConfiguration, BadInput };
  Kind kind;
  JobFileError(Kind errorKind, const std::string& reason)
      : std::runtime_error(reason), kind(errorKind) {}
};

}  // namespace planka::sizing
