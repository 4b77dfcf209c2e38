// Writes the transfer switch tables of planka(1) as roff, from the tables "planka tsp" checks
// its arguments against (cli/formats/transfer_tables.h): the build puts them into the manual
// page, so the page lists exactly what the verb accepts.
//
//     transfer_tables_roff > tables.roff

#include <iostream>
#include <string>
#include <vector>

#include "cli/formats/transfer_tables.h"

namespace {

// Text for roff: a hyphen as the minus it is in codes and part numbers, a backslash as itself,
// the phase sign (code page 437) as roff's phi.
std::string roff(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '-') {
      out += "\\-";
    } else if (c == '\\') {
      out += "\\e";
    } else if (static_cast<unsigned char>(c) == 237) {
      out += "\\(*f";
    } else {
      out += c;
    }
  }
  return out;
}

// The blanks of one list item as blanks that never break, so the item stays on one line.
std::string unbroken(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == ' ' ? std::string("\\ ") : std::string(1, c);
  return out;
}

// Filled text as roff input lines: a new sentence on a new line, lines of at most 78 bytes
// broken at blanks, and nothing at the start of a line read as a request.
std::string fill(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  std::string out;
  std::string line;
  const auto endLine = [&] {
    if (line.empty()) return;
    if (line[0] == '.' || line[0] == '\'') line.insert(0, "\\&");
    out += line + "\n";
    line.clear();
  };
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // "\\ " is a blank that never breaks: part of the word.
    if (i < text.size() && (text[i] != ' ' || (i > 0 && text[i - 1] == '\\'))) {
      word += text[i];
      continue;
    }
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > 78) endLine();
    line += (line.empty() ? "" : " ") + word;
    // Two blanks after a full stop end a sentence: the next begins a line.
    const bool sentenceEnds = word.back() == '.' && i + 1 < text.size() && text[i + 1] == ' ';
    word.clear();
    if (sentenceEnds) endLine();
  }
  endLine();
  return out;
}

}  // namespace

int main() {
  using namespace planka::cli;
  // Left-aligned: the lists read better without stretched blanks.
  std::cout << ".ad l\n.SS Optional accessories\n"
               "The standard accessories 1 to 9 are part of every specification;\n"
               ".B \\-\\-accessory\n"
               "takes these by their number:\n";
  for (const AccessoryEntry& entry : optionalAccessories()) {
    std::cout << ".TP 4\n.B " << entry.number << "\n" << fill(roff(entry.text));
  }
  std::cout << ".SS Part numbers\n"
               "A switch is given by its part number,\n"
               ".BR "
            << roff(partNumberPattern())
            << " ,\n"
               "each column's code in the place of its letters:\n";
  for (const PartNumberColumn& column : partNumberColumns()) {
    std::string text = column.heading + ":";
    const char* separator = " ";
    for (const PartNumberCode& code : column.codes) {
      text += separator + unbroken(roff(code.code) + " " + roff(code.text));
      separator = ", ";
    }
    std::cout << ".TP 6\n.B " << column.letters << "\n" << fill(text + ".");
  }
  std::string pairs = "These poles and wires codes cannot be built together:";
  const char* separator = " ";
  for (const auto& [poles, wires] : refusedPoleWireCodes()) {
    pairs += separator + unbroken(poles + " with " + wires);
    separator = ", ";
  }
  std::cout << ".PP\n" << fill(pairs + ".") << ".ad b\n";
  return 0;
}
