/*
 * Lets the user step through the optional accessories one at a time, include or exclude each and
 * give it a quantity. run draws the fixed parts once, then repeats showCurrent and waitForAction
 * until End or Esc. Ins and Del repaint what they change and stay in the key loop, while a step to
 * another accessory goes back to run for a fresh display. Choices go straight into the shared
 * TransferSwitchState, so those made before Esc remain, but the standard quantities are set only
 * when the selection finishes with End.
 */
#include "transfer/screens/accessory_selection_screen.h"

#include <span>

namespace planka::transfer {

namespace {

constexpr std::string_view kTitle =
    "               G E N E R A T O R   S I Z I N G   S O F T W A R E";
constexpr std::string_view kSubtitle = "                       ATS OPTIONAL ACCESSORY SELECTION";
constexpr std::string_view kQuantityLine = "      ACCESSORY QTY: ";
// As long as kQuantityLine, 21 characters, so either one covers the other fully. From column 30
// both end at column 50, and a quantity such as " 3" follows in columns 51 and 52.
constexpr std::string_view kEnterQuantity = "ENTER ACCESSORY QTY: ";
constexpr int kTextRow = 12;
constexpr int kTextColumn = 6;
constexpr int kQuantityRow = 17;
constexpr int kQuantityColumn = 30;
constexpr int kQuantityFieldColumn = 52;
constexpr int kLegendColumn = 18;

const std::string& legendLine(int index) {
  static const std::string lines[] = {
      std::string("     ") + '\x18' + " = MOVE TO PREVIOUS ACCESSORY           ",
      std::string("     ") + '\x19' + " = MOVE TO NEXT ACCESSORY               ",
      " [Ins] = INCLUDE ACCESSORY IN SPECIFICATION   ",
      " [Del] = EXCLUDE ACCESSORY FROM SPECIFICATION ",
      " [End] = END ACCESSORY SELECTION              ",
      " [Esc] = ABORT TRANSFER SWITCH SPECIFICATION  ",
  };
  return lines[index];
}

class AccessorySelectionScreen {
 public:
  AccessorySelectionScreen(ProgramContext& context, TransferSwitchState& state, int committed)
      : context_(context), state_(state), committed_(committed) {}

  bool run() {
    draw();
    for (;;) {
      showCurrent();
      if (!waitForAction()) return false;
      if (ended_) {
        finish();
        return true;
      }
    }
  }

 private:
  AccessoryChoice& choice() { return state_.accessories[static_cast<std::size_t>(current_)]; }

  void draw() {
    context_.select(Role::Normal);
    context_.screen().clear();
    context_.writeAt(1, 1, kTitle);
    context_.writeAt(3, 1, kSubtitle);
    context_.writeAt(5, 1, "SWITCH(ES)");
    for (int i = 1; i <= committed_; ++i) {
      const SwitchRecord& record = state_.switches[static_cast<std::size_t>(i)];
      // Fills four rows downwards, then moves 18 columns to the right: switch 5 goes to row 7,
      // column 19, and switch 15 to row 9, column 55. A one-digit quantity with its leading blank,
      // a separating blank and the 13-character part number take 16 columns.
      context_.writeAt(7 + (i - 1) % 4, 1 + 18 * ((i - 1) / 4),
                       record.quantityText + " " + record.partNumber);
    }
    context_.select(Role::Reversed);
    for (int i = 0; i < 6; ++i) context_.writeAt(19 + i, kLegendColumn, legendLine(i));
    context_.select(Role::Normal);
    current_ = kFirstOptionalAccessory;
  }

  void showCurrent() {
    context_.select(Role::Normal);
    context_.screen().setCursorVisible(false);
    // Clears what the accessory shown before left behind, as the texts differ in length. One to
    // four lines reach row 15 at most and stay clear of the quantity on row 17.
    for (int row = kTextRow; row <= kQuantityRow; ++row) {
      context_.blankRow(row);
    }
    if (choice().included) {
      writeQuantityLine();
    } else {
      context_.select(Role::Normal);
    }
    writeText();
  }

  // The quantity line in HIGHLIGHTED, its number in REVERSED; HIGHLIGHTED stays for the text.
  void writeQuantityLine() {
    context_.select(Role::Highlighted);
    context_.writeAt(kQuantityRow, kQuantityColumn, kQuantityLine);
    context_.select(Role::Reversed);
    // write is given no position, so it has to come right after the label.
    context_.screen().write(choice().quantityText);
    context_.select(Role::Highlighted);
  }

  void writeText() {
    int row = kTextRow;
    for (std::string_view line : accessoryLines(current_))
      context_.writeAt(row++, kTextColumn, line);
  }

  // Handles keys until the current accessory has to be shown again; false on Esc.
  bool waitForAction() {
    for (;;) {
      const Key key = context_.console.waitKey();
      if (key.isCharacter(ch::Esc)) return false;
      if (!key.extended) continue;
      switch (key.code) {
        case scan::Up:
          if (current_ == kFirstOptionalAccessory) {
            context_.console.beep();
            continue;
          }
          --current_;
          return true;
        case scan::Down:
          if (current_ == kAccessoryCount) {
            context_.console.beep();
            continue;
          }
          ++current_;
          return true;
        case scan::Ins:
          include();
          continue;
        case scan::Del:
          exclude();
          continue;
        case scan::End:
          ended_ = true;
          return true;
        default:
          return true;
      }
    }
  }

  void include() {
    choice().included = true;
    context_.select(Role::Highlighted, true);
    context_.writeAt(kQuantityRow, kQuantityColumn, kEnterQuantity);
    context_.select(Role::Reversed);
    context_.writeAt(kQuantityRow, kQuantityFieldColumn - 1, "  ");
    FieldEntry& field = context_.field;
    field.setNumeric(kQuantityRow, kQuantityFieldColumn, 0, 1, 9, false, "##");
    context_.enter();
    // After an ending key this is the value of the previous completed entry.
    choice().quantityText = wholeNumberText(field.value);
    context_.select(Role::Highlighted);
    context_.writeAt(kQuantityRow, kQuantityColumn, kEnterQuantity);
    writeQuantityLine();
    writeText();
  }

  void exclude() {
    // The old quantity stays in quantityText, but the document skips accessories that are not
    // included, and include asks for a new one.
    choice().included = false;
    context_.select(Role::Normal);
    writeText();
    context_.blankRow(kQuantityRow);
  }

  void finish() {
    // Index 0 of switches is unused, so the span starts one record in; committed_ must not exceed
    // 15 for it to stay inside the array.
    setStandardAccessoryQuantities(
        state_.accessories, std::span<const SwitchRecord>(state_.switches.data() + 1,
                                                          static_cast<std::size_t>(committed_)));
  }

  ProgramContext& context_;
  TransferSwitchState& state_;
  int committed_;
  // Stays within 10 to 23: the Up and Down cases beep at either end instead of stepping, so choice
  // and accessoryLines get a valid number.
  int current_ = kFirstOptionalAccessory;
  bool ended_ = false;
};

}  // namespace

bool selectAccessories(ProgramContext& context, TransferSwitchState& state, int committedCount) {
  return AccessorySelectionScreen(context, state, committedCount).run();
}

}  // namespace planka::transfer
