#pragma once
// File names between the screen and the disk. The screens hold text in the PC character set
// (code page 437): a name typed there is code page 437 bytes. On a system whose locale is UTF-8
// the names on disk are UTF-8, so a typed name is stored as UTF-8 ("caf" and byte 130 become
// "café" on disk) and a name read from disk is shown in code page 437 again, "?" standing for a
// character that code page 437 has no form for. In any other locale the bytes stay as they are.
// Every file operation that takes a typed name goes through diskFileName, and every name read
// from disk that is shown goes through shownFileName, so the two forms never mix.

#include <string>
#include <string_view>

namespace planka {

enum class FileNameEncoding {
  Bytes,  // names on disk are the typed bytes
  Utf8,   // names on disk are UTF-8
};

// The encoding of names on disk that the locale (LC_CTYPE, once the program has taken it from the
// environment) calls for.
FileNameEncoding fileNameEncodingOfLocale();

// The name on disk for a name typed in code page 437. ASCII, "/" included, is left as it is.
std::string diskFileName(std::string_view typed, FileNameEncoding encoding);

// The code page 437 text that shows a name read from disk. Bytes that are not a character of the
// encoding, characters without a code page 437 form, and control characters (which would move
// the cursor or draw a symbol nobody typed) show as "?".
std::string shownFileName(std::string_view onDisk, FileNameEncoding encoding);

}  // namespace planka
