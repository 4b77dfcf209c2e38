#pragma once
// Disk files as the programs use them: reading within a limit, the scratch file of the name
// check, renaming, removing, listing and the parts of a path (a file written whole or not at all
// is output_file.h). Every failure is thrown as Failure with the PC error code of the error
// handler's table (see failure.h); the programs never look at errno.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/failure.h"

namespace planka {

// The error code for an errno value of a failed file operation: ENOENT, ENOTDIR -> 53; EEXIST ->
// 58; ENOSPC, EDQUOT -> 61; EROFS, EACCES, EPERM -> 70; ENAMETOOLONG, EINVAL, EISDIR -> 64;
// EMFILE, ENFILE, EBADF -> 52; EIO and anything else -> 57.
int failureCodeFromErrno(int err);
// Throws the Failure of that errno value, its message "WHAT: the system's text for it".
[[noreturn]] void failFromErrno(int err, const std::string& what);

// The whole content of a file of at most maxBytes (file_limits.h has one limit for each kind of
// file); Failure{53} when it is missing, and so on. The file is opened without blocking and read
// only when it is a regular file: a pipe, a device, a directory or a larger file is
// Failure{code::UnusableFile}, so that no file can hold the program up or fill its memory.
std::string readWholeFile(const std::string& path, std::size_t maxBytes);

// The same for a private file of this user that the programs made themselves (the shared block):
// a symbolic link, or a file of another user, is Failure{code::UnusableFile} as well.
std::string readOwnFile(const std::string& path, std::size_t maxBytes);

// Creates an empty file that must be new: never through a symbolic link, never opening what is
// already there (so a pipe cannot hold the program up). An empty regular file of this user left
// under the name is replaced; anything else there (a link, a pipe, a directory, a file of another
// user or with content) is left untouched and is Failure{code::BadFileName}.
void createScratchFile(const std::string& path);
// Renames; Failure{58} when the target exists (never replaces it, also on file systems without
// an atomic no-replace rename).
void renameNoReplace(const std::string& from, const std::string& to);
// Deletes one file; Failure{53} when there is none of that name.
void removeFile(const std::string& path);
// True when anything has that name (a file, a directory, a link, even a broken one).
bool fileExists(const std::string& path);
// The directory part of a path: "." for a bare name, "/" for a name in the root.
std::string directoryOf(const std::string& path);
// The last part of a path, the name without its directory.
std::string baseNameOf(const std::string& path);
// The names of the regular files in a directory ("" is the current one) that match a PC
// wildcard pattern, sorted by byte value. Letter case is ignored, as PC names were upper-case;
// "?" is exactly one character but not a ".", "*" any run; a pattern ending in ".*" also takes
// names without an extension, so "*.*" matches every file and "*.GSC" those whose extension is GSC.
// A directory part in the pattern ("SUB/*.*") is taken as part of the directory. Hidden names
// (starting with ".") are left out. No match gives an empty list; the caller reports it. A missing
// directory is Failure{53}.
std::vector<std::string> listDirectory(const std::string& directory, std::string_view pattern);

}  // namespace planka
