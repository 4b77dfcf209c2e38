#pragma once
// JSON written as it is produced, into an output buffer that the caller empties as it likes,
// so that a batch of any length needs the memory of one job only. The bytes are those of the
// JSON library's dump with an indent of two blanks (dump(2) with invalid UTF-8 replaced): each
// member and element on a line of its own, "key": value, an empty object or array as {} or [],
// numbers in the library's layout, strings escaped as it escapes them.

#include <string>
#include <string_view>
#include <vector>

namespace planka::cli {

class JsonStream {
 public:
  // Writes into `out`, `indent` levels (two blanks each) in from the left margin: the level of
  // the container this stream's values go into.
  explicit JsonStream(std::string& out, int indent = 0) : out_(out), baseIndent_(indent) {}

  // The member name of the value that follows, inside an object.
  JsonStream& key(std::string_view name);

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();

  void number(float value);        // as the library writes jsonNumber(value) (figure_text.h)
  void wholeNumber(float value);   // an integer when the float holds a whole number below 1e9
  void integer(long long value);
  void real(double value);         // a double as the library writes it
  void boolean(bool value);
  void null();
  void string(std::string_view text);

  // How many containers are open.
  int depth() const { return static_cast<int>(open_.size()); }

 private:
  struct Open {
    bool array;
    bool empty;
  };
  // The separator and indentation in front of a value: in an array before each element; after
  // a key nothing.
  void beforeValue();
  void beginContainer(char opening, bool array);
  void endContainer(char closing);
  void newLineAndIndent(int level);

  std::string& out_;
  int baseIndent_;
  std::vector<Open> open_;
  bool afterKey_ = false;
};

// A text escaped as a JSON string, with its quotes, as the library writes it with invalid UTF-8
// replaced by U+FFFD.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace planka::cli
