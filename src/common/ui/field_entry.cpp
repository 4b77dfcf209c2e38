// The field entry routine. The typed characters live only on the screen: on Enter they are read
// back from the cells, so what the user saw is what the program gets.

#include "common/ui/field_entry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/format/number_format.h"

namespace planka {

namespace {

bool isEndingKey(std::uint8_t scanCode) {
  switch (scanCode) {
    case scan::Up:
    case scan::PgUp:
    case scan::PgDn:
    case scan::Down:
    case scan::End:
    case scan::Del:
      return true;
    default:
      return false;
  }
}

std::string cellsOf(const Screen& screen, int row, int fromColumn, int toColumn) {
  std::string text;
  for (int column = fromColumn; column <= toColumn; ++column) {
    text.push_back(static_cast<char>(screen.charAt(row, column)));
  }
  return text;
}

// The number a numeric field spells. Blanks anywhere are skipped, as between digits typed
// apart; a value beyond single precision is held at its largest value.
float numberSpelledBy(const std::string& text) {
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c != ' '; });
  const double value = readAsNumber(digits);
  if (!std::isfinite(value)) return 0;
  return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX),
                                       static_cast<double>(FLT_MAX)));
}

class FieldEntryRun {
 public:
  FieldEntryRun(Console& console, const ColourScheme& colours, ErrorHandler& errors,
                FieldEntry& field)
      : console_(console),
        screen_(console.screen()),
        colours_(colours),
        errors_(errors),
        field_(field),
        lastOffset_(std::max(0, field.lastOffset)),
        numeric_(field.kind == "N") {}

  void run() {
    do {
      enterOnce();
    } while (rangeError_);
    field_.rangeCheck = false;
    selectRole(screen_, colours_, Role::Normal);
  }

 private:
  // One entry of the field, from its first position to Enter or an ending key.
  void enterOnce() {
    selectRole(screen_, colours_, Role::Reversed);
    lastPosition_ = false;
    field_.endingKey = 0;
    int p = 0;
    for (;;) {
      screen_.locate(field_.row, field_.column + p, true);
      const Key key = console_.waitKey();
      if (key.extended) {
        if (key.code == scan::Left) {
          if (p == 0) console_.beep(); else --p;
        } else if (key.code == scan::Right) {
          if (p + 1 > lastOffset_) console_.beep(); else ++p;
        } else if (isEndingKey(key.code)) {
          field_.endingKey = key.code;
          return;
        }
        continue;
      }
      if (key.code == ch::Enter) {
        readBack();
        return;
      }
      const bool refusedInNumber = numeric_ && (key.code < '.' || key.code > '9');
      if (refusedInNumber || key.code < ' ') {
        console_.beep();
        continue;
      }
      screen_.write(std::string(1, static_cast<char>(key.code)));
      if (p == lastOffset_) {
        lastPosition_ = true;
      } else {
        lastPosition_ = false;
        ++p;
      }
    }
  }

  void readBack() {
    const int endColumn = lastPosition_ ? screen_.cursorColumn() : screen_.cursorColumn() - 1;
    if (!numeric_) {
      field_.text = cellsOf(screen_, field_.row, field_.column, field_.column + lastOffset_);
      return;
    }
    field_.text = cellsOf(screen_, field_.row, field_.column, endColumn);
    field_.value = numberSpelledBy(field_.text);
    if (field_.rangeCheck) {
      if (field_.value < field_.minimum || field_.value > field_.maximum) {
        console_.beep();
        rangeError_ = true;
        field_.value = 0;
      } else {
        rangeError_ = false;
      }
    }
    if (rangeError_) errors_.rangeError(field_.minimum, field_.maximum);
    screen_.locate(field_.row, field_.column - 1);
    screen_.write(formatMask(field_.mask, field_.value));
    // To the start of the next row without scrolling, even from row 25.
    screen_.locate(std::min(field_.row + 1, kScreenRows), 1);
  }

  Console& console_;
  Screen& screen_;
  const ColourScheme& colours_;
  ErrorHandler& errors_;
  FieldEntry& field_;
  const int lastOffset_;
  const bool numeric_;
  bool lastPosition_ = false;
  bool rangeError_ = false;  // persists between the restarts of one call
};

}  // namespace

void enterField(Console& console, const ColourScheme& colours, ErrorHandler& errors,
                FieldEntry& field) {
  FieldEntryRun(console, colours, errors, field).run();
}

}  // namespace planka
