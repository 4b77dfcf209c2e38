// The motor loads entry screen. Line L of the list stands on row L + 5. The cursor moves field by
// field with Enter and the arrows and line by line with PgUp and PgDn; it never goes past the
// first free line, which opens only once the description of the line before it has been left.

#include "sizing/screens/motor_loads_screen.h"

#include <algorithm>
#include <string>

#include "common/format/number_format.h"
#include "common/ui/entry_ranges.h"
#include "sizing/screens/configuration_screen.h"
#include "sizing/screens/motor_loads_editing.h"

namespace planka {

namespace {

constexpr int kFirstLineRow = 6;  // line L on row L + 5
constexpr int kMessageRow = kScreenRows;

constexpr std::string_view kTitle = "G E N E R A T O R   S I Z I N G   S O F T W A R E";
constexpr std::string_view kSubtitle = "            MOTOR LOADS ENTRY SCREEN";
constexpr std::string_view kHeadings =
    "STEP     QUANTITY    HORSEPOWER    MOTOR CODE    DESCRIPTION";
constexpr std::string_view kRules =
    "-----    --------    ----------    ----------    ------------------------------";
constexpr std::string_view kLineMask =
    " ###       ###         ####.##         \\\\        \\                            \\";
constexpr std::string_view kInvalidCode = "Invalid code letter :: Re-enter";

struct LegendText {
  int column;
  std::string_view text;
};

// The four arrows are the code page 437 glyphs 26, 27, 24 and 25.
constexpr LegendText kLegend[] = {
    {2, "\x1A RIGHT"},      {10, "\x1B LEFT"},      {17, "\x18 FLD BACK"}, {28, "\x19 FLD FWD"},
    {38, "[PgUp] LINE UP"}, {53, "[PgDn] LINE DN"}, {68, "[Del]"},         {75, "[End]"},
};

enum Field { Step = 1, Quantity, Horsepower, MotorCode, Description };
constexpr int kFieldCount = 5;

class MotorLoadsScreen {
 public:
  explicit MotorLoadsScreen(SizingProgram& program)
      : program_(program), context_(program.context), list_(program.loads) {}

  void run() {
    firstFreeLine_ = std::clamp(static_cast<int>(list_.loadCount), 0, sizing::MaxLoadLines) + 1;
    drawWhole();
    lastMoveWasUp_ = false;
    currentLine_ = 1;
    for (;;) {
      arriveOnLine();
      const int key = runFields();
      if (key == scan::End) break;
      if (currentLine_ < sizing::MaxLoadLines) ++currentLine_;
    }
    sizing::recountLoads(list_);
    drawConfigurationScreen(context_, program_.configuration);
  }

 private:
  sizing::MotorLoad& line(int l) { return list_.lines[static_cast<std::size_t>(l)]; }
  static int rowOf(int l) { return l + kFirstLineRow - 1; }

  void drawWhole() {
    Screen& screen = context_.screen();
    context_.select(Role::Normal);
    screen.clear();
    context_.select(Role::Highlighted);
    context_.writeAt(1, 16, kTitle);
    context_.writeAt(2, 16, kSubtitle);
    context_.writeAt(4, 1, kHeadings);
    context_.writeAt(5, 1, kRules);
    context_.select(Role::Normal);
    for (int l = 1; l < firstFreeLine_; ++l) {
      const sizing::MotorLoad& load = line(l);
      context_.writeAt(rowOf(l), 1,
                       formatMask(kLineMask, {load.step, load.quantity, load.horsepower,
                                              load.codeLetter, load.description}));
    }
    highestStep_ = sizing::highestStepOffered(list_, firstFreeLine_ - 1);
  }

  // The five fields of a line at their columns, in the colours selected now.
  void drawLineFields(int l) {
    const sizing::MotorLoad& load = line(l);
    const int row = rowOf(l);
    context_.writeAt(row, 2, formatMask("###", load.step));
    context_.writeAt(row, 12, formatMask("###", load.quantity));
    context_.writeAt(row, 24, formatMask("####.##", load.horsepower));
    context_.writeAt(row, 40, formatMask("\\\\", {load.codeLetter}));
    context_.writeAt(row, 50, formatMask("\\                            \\", {load.description}));
  }

  void arriveOnLine() {
    if (firstFreeLine_ < currentLine_) --currentLine_;
    context_.select(Role::Normal);
    if (lastMoveWasUp_) {
      drawLineFields(currentLine_ + 1);
    } else if (currentLine_ > 1) {
      drawLineFields(currentLine_ - 1);
    }
    lastMoveWasUp_ = false;
    context_.select(Role::Reversed);
    for (const LegendText& legend : kLegend)
      context_.writeAt(kMessageRow, legend.column, legend.text);
    drawLineFields(currentLine_);
  }

  // Runs the fields of the current line from the first; returns the key that ended the line.
  int runFields() {
    int field = Step;
    for (;;) {
      const int key = enterField(field);
      if (key == scan::PgUp) {
        if (currentLine_ >= 2) {
          currentLine_ -= 2;
          lastMoveWasUp_ = true;
        } else {
          currentLine_ = 0;
        }
        return key;
      }
      if (key == scan::PgDn || key == scan::End) return key;
      if (key == scan::Del) {
        if (deleteCurrentLine()) field = Step;
        continue;
      }
      if (key == scan::Up) {
        field = std::max(field - 1, int{Step});
        continue;
      }
      if (++field > kFieldCount) return key;
    }
  }

  int enterField(int field) {
    const int row = rowOf(currentLine_);
    sizing::MotorLoad& load = line(currentLine_);
    FieldEntry& entry = context_.field;
    switch (field) {
      case Step:
        entry.setNumeric(row, 3, 1, kStepRange.minimum, static_cast<float>(highestStep_), true,
                         "###");
        context_.enter();
        if (entry.endingKey == 0) load.step = entry.value;
        if (load.step == static_cast<float>(highestStep_)) {
          highestStep_ = std::min(highestStep_ + 1, sizing::HighestStep);
        }
        return entry.endingKey;
      case Quantity:
        entry.setNumeric(row, 13, 1, kQuantityRange.minimum, kQuantityRange.maximum, true, "###");
        context_.enter();
        if (entry.endingKey == 0) load.quantity = entry.value;
        return entry.endingKey;
      case Horsepower:
        entry.setNumeric(row, 25, 5, kHorsepowerRange.minimum, kHorsepowerRange.maximum, true,
                         "####.##");
        context_.enter();
        if (entry.endingKey == 0) load.horsepower = entry.value;
        return entry.endingKey;
      case MotorCode:
        return enterMotorCode(row, load);
      default:
        entry.setText(row, 50, 29);
        context_.enter();
        if (entry.endingKey == 0) load.description = entry.text;
        if (currentLine_ == firstFreeLine_) ++firstFreeLine_;
        return entry.endingKey;
    }
  }

  // No key leaves the field while the line's stored code is not one of the table.
  int enterMotorCode(int row, sizing::MotorLoad& load) {
    FieldEntry& entry = context_.field;
    for (;;) {
      entry.setText(row, 40, 0);
      context_.enter();
      if (entry.endingKey == 0) load.codeLetter = entry.text;
      if (sizing::isValidCodeLetter(load.codeLetter)) return entry.endingKey;
      Console& console = context_.console;
      console.beep();
      showMessage(kInvalidCode);
      console.waitKey();
      context_.select(Role::Normal);
      context_.blankRow(kMessageRow);
    }
  }

  // Written over the legend, so the rest of the row is blanked as for every message; the cursor
  // waits right behind the text.
  void showMessage(std::string_view text) {
    Screen& screen = context_.screen();
    context_.select(Role::Highlighted);
    context_.writeAt(kMessageRow, 1, text);
    const int behind = screen.cursorColumn();
    screen.write(std::string(static_cast<std::size_t>(kScreenColumns - behind), ' '));
    screen.locate(kMessageRow, behind);
  }

  // A line that holds no load yet has nothing to delete: the key is refused, and the cursor
  // stays in its field. Deleting it anyway would hide the last load from the screen while it
  // stayed in the list.
  bool deleteCurrentLine() {
    if (currentLine_ >= firstFreeLine_) {
      context_.console.beep();
      return false;
    }
    sizing::deleteLoadLine(list_, currentLine_, firstFreeLine_ - 1);
    --firstFreeLine_;
    drawWhole();
    return true;
  }

  SizingProgram& program_;
  ProgramContext& context_;
  sizing::MotorLoadList& list_;
  int currentLine_ = 1;
  int firstFreeLine_ = 1;
  int highestStep_ = 2;
  bool lastMoveWasUp_ = false;
};

}  // namespace

void enterMotorLoads(SizingProgram& program) { MotorLoadsScreen(program).run(); }

}  // namespace planka
