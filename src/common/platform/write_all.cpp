/*
 * Sends a buffer out through one process-wide function pointer, calling it on the remaining tail
 * until the accepted byte count reaches the size.
 */
#include "common/platform/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace planka {
namespace {

WriteCall currentWriteCall = &::write;

}  // namespace

WriteCall replaceWriteCallForTesting(WriteCall call) {
  WriteCall previous = currentWriteCall;
  currentWriteCall = call ? call : &::write;
  return previous;
}

int writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = currentWriteCall(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      // An interrupted call wrote nothing, so the same tail is offered again from the unchanged
      // offset.
      if (errno == EINTR) continue;
      return errno != 0 ? errno : EIO;
    }
    if (written == 0) return EIO;  // no progress and no reason: never spin on it
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace planka
