#pragma once
// What every screen of a program works on: the console, the colour scheme, the error handler,
// the one field entry record, the installation settings and how file names are kept on disk.

#include <string>
#include <string_view>

#include "common/platform/console.h"
#include "common/platform/settings.h"
#include "common/text/file_name_text.h"
#include "common/ui/colour_scheme.h"
#include "common/ui/error_handler.h"
#include "common/ui/field_entry.h"

namespace planka {

struct ProgramContext {
  ProgramContext(Console& c, const ProgramIdentity& identity, InstallationSettings s)
      : console(c),
        settings(std::move(s)),
        errors(c, colours, identity, settings.supportPhone, settings.supportExtension) {}

  Console& console;
  InstallationSettings settings;
  ColourScheme colours;
  ErrorHandler errors;
  FieldEntry field;
  // Taken from the locale, which the console has set up by the time a program makes its context.
  FileNameEncoding fileNames = fileNameEncodingOfLocale();

  Screen& screen() { return console.screen(); }
  void select(Role role, bool blink = false) { selectRole(console.screen(), colours, role, blink); }
  void selectHighlightedOnNormal(bool blink = false) {
    planka::selectHighlightedOnNormal(console.screen(), colours, blink);
  }
  // Writes text at a row and column in the colours selected now.
  void writeAt(int row, int column, std::string_view text) {
    console.screen().locate(row, column);
    console.screen().write(text);
  }
  // 79 blanks from column 1 in the colours selected now: 79, so that even row 25 never scrolls.
  void blankRow(int row) { writeAt(row, 1, std::string(kScreenColumns - 1, ' ')); }
  void enter() { enterField(console, colours, errors, field); }
};

}  // namespace planka
