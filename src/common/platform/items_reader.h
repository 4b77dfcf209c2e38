#pragma once
// Reads the items of a sequential text file held in memory (SETUP.INT, MODELDAT.DAT, .GSC files).
//
// An item starts after its leading blanks (spaces, tabs). An item that starts with a double quote
// runs to the next double quote (or the end of the file) and may hold commas and blanks; after
// its closing quote the reader skips to just past the next comma or line end. Any other item runs
// to the next comma or line end and loses its trailing blanks. Line ends are CR LF, LF or CR and
// separate items as a comma does, so an empty line is an empty item. A Ctrl-Z byte ends the file.
// Reading an item when only blanks and line ends remain, or a line when nothing remains, is a
// Failure{code::InputPastEnd}. Any content is safe to read; nothing indexes past its end.

#include <cstddef>
#include <string>
#include <string_view>

namespace planka {

class ItemsReader {
 public:
  explicit ItemsReader(std::string content);

  // The next item as text (without its quotes).
  std::string readItem();
  // The same, as a view into the content, valid as long as the reader: for a reader of many
  // items that keeps them in strings of its own.
  std::string_view nextItem();
  // The next item read as a number (readAsNumber of the item: "12abc" is 12, "" is 0).
  double readNumber();
  // The rest of the current line, blanks included, without its line end (which is consumed).
  std::string readLine();
  // True when only blanks and line ends remain, or nothing at all.
  bool atEnd() const;
  // The line, counted from 1, on which the next item or line starts: for naming the place of a
  // value a reader refuses.
  int lineNumber() const;

 private:
  void skipLineEnd();

  std::string content_;
  std::size_t pos_ = 0;
  // Line ends counted so far, up to countedTo_: each is counted once however often it is asked.
  mutable std::size_t countedTo_ = 0;
  mutable int lineEndsCounted_ = 0;
};

}  // namespace planka
