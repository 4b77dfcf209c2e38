/*
 * Steps the user through a numbered set of pages, each building one part number from five option
 * lists and a quantity. run() draws a page, takes the quantity and then hands keys to
 * columnLoop(), whose leaving key ends the screen, steps back or commits. Choices live in working
 * members and reach the shared state only through commitPage(), so any other way off a page drops
 * what was changed there. Pages and options count from 1, and element 0 of the switch array is no
 * page.
 */
#include "transfer/screens/switch_definition_screen.h"

#include <string_view>

namespace planka::transfer {

namespace {

constexpr std::string_view kTitle =
    "               G E N E R A T O R   S I Z I N G   S O F T W A R E";
constexpr std::string_view kSubtitle = "                         TRANSFER SWITCH SPECIFICATION";
constexpr std::string_view kHeadings =
    " VOLTAGE          POLES           WIRES         ENCLOSURE          AMPERES";
constexpr std::string_view kUnderlines =
    "---------     -------------     ----------     -----------     ----------------";
constexpr std::string_view kPartNumberCaption = "Transfer Switch Part Number";
constexpr std::string_view kQuantityCaption = "QUANTITY THIS SWITCH: ";
constexpr std::string_view kInvalidCombination =
    "Invalid pole/wire combination :: Press a key and redo";

constexpr int kPartNumberRow = 15;
constexpr int kPartNumberColumn = 29;
constexpr int kQuantityRow = 17;
constexpr int kQuantityCaptionColumn = 23;
constexpr int kQuantityFieldColumn = 46;

// Built once on the first call, so the returned reference stays valid; index must be 0 to 5, as
// drawPage() passes. The std::string at the front makes + append the character, where a bare
// literal plus a char would move a pointer.
const std::string& legendLine(int index) {
  static const std::string lines[] = {
      std::string(" ") + '\x18' + " & " + '\x19' +
          " = Move from item to item under catagory            ",
      std::string(" [") + '\x11' + '\xc4' + '\xd9' +
          "] = Move to next catagory                            ",
      "[PgDn] = Go to next transfer switch                       ",
      "[PgUp] = Go to previous transfer switch                   ",
      " [End] = End switch definition & goto accessories section ",
      " [Esc] = Abort transfer switch specification              ",
  };
  return lines[index];
}

class SwitchDefinitionScreen {
 public:
  SwitchDefinitionScreen(ProgramContext& context, TransferSwitchState& state)
      : context_(context), screen_(context.screen()), state_(state) {}

  SwitchDefinitionResult run() {
    // Old records must go first: ended() counts committed records, so leftovers from an earlier
    // run would be counted as this run's switches.
    for (auto& record : state_.switches) record = SwitchRecord{};
    current_ = 1;
    for (;;) {
      drawPage();
      if (!takeQuantity()) return ended();
      bool redraw = false;
      while (!redraw) {
        const Key leaving = columnLoop();
        // An abort reports 0 switches but leaves the records already committed in the state, so
        // the caller has to test aborted.
        if (leaving.isCharacter(ch::Esc)) return {true, 0};
        if (leaving.isExtended(scan::End)) return ended();
        if (leaving.isExtended(scan::PgUp)) {
          if (current_ == 1) {
            context_.console.beep();
          } else {
            --current_;
          }
          // Set on page 1 too: after the beep the page is drawn afresh from its record or the
          // defaults, and the quantity is asked again.
          redraw = true;
        } else if (leaving.isExtended(scan::PgDn)) {
          // A refused commit leaves redraw false, so the choices stay as they are and columnLoop()
          // starts again at the first column.
          redraw = commitPage();
        }
      }
    }
  }

 private:
  int& option(SwitchColumn column) { return options_[static_cast<std::size_t>(column)]; }

  // Counts from the records, not from current_, because the user may have paged back. With pages 1
  // and 2 committed and End pressed on page 1, the loop stops at first = 3 and the result is 2.
  SwitchDefinitionResult ended() const {
    int first = 1;
    while (first <= kSwitchPages && state_.switches[static_cast<std::size_t>(first)].committed()) {
      ++first;
    }
    return {false, first - 1};
  }

  void writeOption(SwitchColumn column, int number, bool staticText = false) {
    const ColumnLayout& layout = columnLayout(column);
    context_.writeAt(optionRow(number), layout.optionColumn,
                     staticText ? staticOptionText(column, number) : optionText(column, number));
    // This option's text runs over further screen lines. They are written in the role selected by
    // the caller, so the whole option changes colour together.
    if (column == SwitchColumn::Poles && number == kOverlappingNeutralOption) {
      for (const ExtraLine& extra : kOverlappingNeutralLines) {
        context_.writeAt(extra.row, extra.column, extra.text);
      }
    }
  }

  void drawPage() {
    const SwitchRecord& record = state_.switches[static_cast<std::size_t>(current_)];
    // Options and part number must be loaded as a pair: move() replaces just the code of the
    // column it changes and relies on the rest of the number already matching.
    options_ = record.committed() ? record.options : kFirstOptions;
    partNumber_ = record.committed() ? record.partNumber : std::string(kNewSwitchPartNumber);

    context_.select(Role::Highlighted);
    screen_.clear();
    context_.writeAt(1, 1, kTitle);
    context_.writeAt(2, 1, kSubtitle);
    context_.select(Role::Normal);
    context_.writeAt(4, 1, kHeadings);
    context_.writeAt(5, 1, kUnderlines);
    for (int c = 0; c < kColumnCount; ++c) {
      const auto column = static_cast<SwitchColumn>(c);
      for (int n = 1; n <= optionCount(column); ++n) writeOption(column, n, true);
    }
    context_.select(Role::Highlighted);
    context_.writeAt(13, 23, kPartNumberCaption);
    context_.select(Role::Reversed);
    // Second pass over the options: the chosen one in each column is written over its normal text,
    // so this has to follow the loop above.
    for (int c = 0; c < kColumnCount; ++c) {
      const auto column = static_cast<SwitchColumn>(c);
      writeOption(column, option(column));
    }
    for (int i = 0; i < 6; ++i) context_.writeAt(19 + i, 1, legendLine(i));
    context_.select(Role::Highlighted);
    context_.writeAt(kPartNumberRow, kPartNumberColumn, partNumber_);
    context_.selectHighlightedOnNormal(true);
    context_.writeAt(kQuantityRow, kQuantityCaptionColumn, kQuantityCaption);
    context_.select(Role::Reversed);
    // The caption's 22 characters fill columns 23 to 44, so these two blanks cover 45 and 46, and
    // rewriting the caption later leaves the field alone.
    context_.writeAt(kQuantityRow, kQuantityFieldColumn - 1, "  ");
    context_.select(Role::Normal);
  }

  // False when the entry was left with End.
  bool takeQuantity() {
    FieldEntry& field = context_.field;
    field.setNumeric(kQuantityRow, kQuantityFieldColumn, 0, 1, 9, false, "##");
    context_.enter();
    if (field.endingKey == scan::End) return false;
    // After another ending key this is the value of the previous completed entry.
    quantityText_ = wholeNumberText(field.value);
    context_.selectHighlightedOnNormal();
    context_.writeAt(kQuantityRow, kQuantityCaptionColumn, kQuantityCaption);
    context_.select(Role::Normal);
    return true;
  }

  // The five column handlers in turn until a key other than Enter leaves one.
  Key columnLoop() {
    int c = 0;
    for (;;) {
      const Key leaving = runColumn(static_cast<SwitchColumn>(c));
      if (!leaving.isCharacter(ch::Enter)) return leaving;
      // Enter in the last column wraps to the first: with five columns, c = 4 gives 5 % 5 = 0.
      c = (c + 1) % kColumnCount;
    }
  }

  // Shows the heading reversed while its column has the keys and restores it whichever key leaves.
  // Up and Down stop with a beep at the first and last option, which keeps the option within 1 to
  // optionCount; unlisted keys are ignored.
  Key runColumn(SwitchColumn column) {
    const ColumnLayout& layout = columnLayout(column);
    context_.select(Role::Reversed, true);
    context_.writeAt(4, layout.headingColumn, layout.heading);
    context_.select(Role::Normal);
    Key key;
    for (;;) {
      key = context_.console.waitKey();
      if (key.isCharacter(ch::Esc) || key.isCharacter(ch::Enter)) break;
      if (!key.extended) continue;
      if (key.code == scan::Up) {
        if (option(column) == 1) {
          context_.console.beep();
        } else {
          move(column, -1);
        }
      } else if (key.code == scan::Down) {
        if (option(column) == optionCount(column)) {
          context_.console.beep();
        } else {
          move(column, +1);
        }
      } else if (key.code == scan::End || key.code == scan::PgUp || key.code == scan::PgDn) {
        break;
      }
    }
    context_.select(Role::Normal);
    context_.writeAt(4, layout.headingColumn, layout.heading);
    return key;
  }

  // The caller has checked the range. The old option must be rewritten in normal before the number
  // changes, or it would stay reversed beside the new one.
  void move(SwitchColumn column, int by) {
    context_.select(Role::Normal);
    writeOption(column, option(column));
    option(column) += by;
    context_.select(Role::Reversed);
    writeOption(column, option(column));
    context_.select(Role::Highlighted);
    placeColumnCode(partNumber_, column, option(column));
    const ColumnLayout& layout = columnLayout(column);
    // Rewrites just this column's code. partNumberPosition counts from 1, hence both subtractions:
    // position 4 would be screen column 29 + 4 - 1 = 32 and string index 3.
    context_.writeAt(kPartNumberRow, kPartNumberColumn + layout.partNumberPosition - 1,
                     partNumber_.substr(static_cast<std::size_t>(layout.partNumberPosition - 1),
                                        static_cast<std::size_t>(layout.codeLength)));
    context_.select(Role::Normal);
  }

  // PgDn: true when the page was committed and the next one is to be drawn.
  bool commitPage() {
    // Keeps current_ within the pages, since it indexes the switch array.
    if (current_ == kSwitchPages) {
      context_.console.beep();
      return false;
    }
    if (hasInvalidPoleWirePair(partNumber_)) {
      context_.select(Role::Highlighted);
      context_.writeAt(kScreenRows, 1, kInvalidCombination);
      context_.console.waitKey();
      context_.blankRow(kScreenRows);
      context_.select(Role::Normal);
      return false;
    }
    SwitchRecord& record = state_.switches[static_cast<std::size_t>(current_)];
    record.quantityText = quantityText_;
    record.partNumber = partNumber_;
    record.options = options_;
    // Moves on only after the record is filled. Recommitting an earlier page overwrites that
    // record alone, and the next page then shows its own record if it has one.
    ++current_;
    return true;
  }

  ProgramContext& context_;
  Screen& screen_;
  TransferSwitchState& state_;
  int current_ = 1;
  SwitchOptions options_{};
  std::string partNumber_;
  std::string quantityText_;
};

}  // namespace

SwitchDefinitionResult defineTransferSwitches(ProgramContext& context, TransferSwitchState& state) {
  return SwitchDefinitionScreen(context, state).run();
}

}  // namespace planka::transfer
