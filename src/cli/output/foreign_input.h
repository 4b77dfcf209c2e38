#pragma once
// What a file given to "planka pdf" is when it is none of the documents (.TSP, .OPT, .GSP) but
// another file of this system: a saved job or a job file, the display setup, a PDF already. Such
// a file is refused with what it is and what to do instead, rather than turned into a PDF of its
// text titled "Document". Pure: the bytes alone decide.

#include <optional>
#include <string>
#include <string_view>

namespace planka::cli {

// "a saved job (configuration file), not a document: use planka report" and the like; nothing
// when the bytes are no file of this system that can be named.
std::optional<std::string> foreignInputReason(std::string_view bytes);

}  // namespace planka::cli
