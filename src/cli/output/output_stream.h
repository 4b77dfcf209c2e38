#pragma once
// The names of an open stream among the output names a user gives: "-" and no name are
// standard output, and so are /dev/stdout, /dev/stderr, /dev/fd/N and /proc/self/fd/N, which
// the system offers as links to the descriptors of the running program. Such a name means the
// stream itself and is written to as it is; it is never a file to replace, which would put a
// regular file in the place of the system's own link (and, as root, change where every later
// "> /dev/stdout" goes). Pure: the name alone decides.

#include <optional>
#include <string_view>

namespace planka::cli {

// The descriptor an output name stands for, or nothing when it names a file. The name is read
// as the system would read it for the purpose ("/dev//stdout" and "/dev/./fd/1" are the same
// stream); a descriptor number is decimal digits.
std::optional<int> streamDescriptorOf(std::string_view outputName);

}  // namespace planka::cli
