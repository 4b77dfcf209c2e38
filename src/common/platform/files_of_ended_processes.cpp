#include "common/platform/files_of_ended_processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace planka {

void removeFilesOfEndedProcesses(const std::string& directory, FileOwnerOf ownerOf) {
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::optional<long> owner = ownerOf(entry->d_name);
    if (!owner || *owner <= 0 || *owner > std::numeric_limits<pid_t>::max()) continue;
    // Signal 0 only asks whether the process exists; EPERM means it does, as another user's.
    // This process runs, so its own files always stay.
    if (::kill(static_cast<pid_t>(*owner), 0) == 0 || errno != ESRCH) continue;
    struct stat info {};
    if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace planka
