#pragma once
// The one place where planka writes its messages to standard error. A message quotes what the
// user gave (a file name, an argument), and that may hold control bytes: an escape sequence
// would reach the terminal (retitling it, or worse) and a line end would split the one-line
// message. Every message goes out with such bytes shown escaped (common/text/escaped_controls.h).

#include <string>
#include <string_view>

namespace planka::cli {

// One message line, escaped whole: a line end in it is shown as "\n".
void writeErrorLine(std::string_view line);

}  // namespace planka::cli
