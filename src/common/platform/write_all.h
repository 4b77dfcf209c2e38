#pragma once
// Writing every byte to a file descriptor. All disk and printer output goes through one
// replaceable system call, so that tests can make a disk fill up or a device fail on cue.

#include <sys/types.h>

#include <cstddef>
#include <string_view>

namespace planka {

using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);

// Replaces the system call behind writeAll (nullptr restores ::write); returns the one before.
WriteCall replaceWriteCallForTesting(WriteCall call);

// Writes all the bytes, going on after short writes and interrupted calls. On failure it returns
// the errno value (EIO when the call wrote nothing without an error); 0 when all went out.
int writeAll(int fd, std::string_view bytes);

}  // namespace planka
