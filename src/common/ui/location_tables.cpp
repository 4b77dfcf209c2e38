// The location tables of the three programs: for a file-group failure (codes 53, 61, 64, 52),
// what the error handler does after its message, by the location the program recorded last.
// A location without a row is retried.

#include "common/ui/error_handler.h"
#include "common/ui/location_numbers.h"

namespace planka {

namespace {
using enum LocationAction;
}

const ProgramIdentity& planka01Identity() {
  static const ProgramIdentity identity{
      "PLANKA01",
      {
          {location::MenuReadSetup, DisketteRetry, location::MenuReadSetup},
          // The hand-over is the whole [F1] action, so trying it again is resuming at the test
          // of the F1 key.
          {location::MenuHandOverSizing, DisketteRetry, location::MenuHandOverSizing},
          {location::MenuWriteDocument, Resume, location::MenuWriteDocument},
          {location::MenuWriteSetup, Resume, location::MenuWriteSetup},
      }};
  return identity;
}

const ProgramIdentity& planka02Identity() {
  static const ProgramIdentity identity{
      "PLANKA02",
      {
          {location::SizingHandOverMenu, DisketteRetry, location::SizingHandOverMenu},
          {location::SizingReadSetup, DisketteRetry, location::SizingReadSetup},
          {location::SizingOpenModelData, DisketteRetry, location::SizingOpenModelData},
          {location::SizingLoadModelImage, DisketteRetry, location::SizingLoadModelImage},
          {location::SizingLoadRunningKw, DisketteRetry, location::SizingLoadRunningKw},
          {location::SizingWriteReport, Resume, location::SizingWriteReport},
          // Both steps of a save abandon it: back to the end of the save.
          {location::SizingSaveNameCheck, Resume, location::SizingSaveNameCheck},
          {location::SizingSaveWrite, Resume, location::SizingSaveNameCheck},
          {location::SizingOpenConfiguration, Resume, location::SizingOpenConfiguration},
          {location::SizingReadConfiguration, Resume, location::SizingReadConfiguration},
          {location::SizingListDirectory, Resume, location::SizingListDirectory},
          {location::SizingDeleteFile, Resume, location::SizingDeleteFile},
          {location::SizingHandOverGenspec, DisketteRetry, location::SizingHandOverGenspec},
      }};
  return identity;
}

const ProgramIdentity& planka03Identity() {
  static const ProgramIdentity identity{
      "PLANKA03",
      {
          {location::GenspecReadSetup, DisketteRetry, location::GenspecReadSetup},
          {location::GenspecWriteDocument, Resume, location::GenspecOpenOutput,
           location::GenspecFileNameQuestion},
          {location::GenspecHandOverSizing, DisketteRetry, location::GenspecHandOverSizing},
      }};
  return identity;
}

}  // namespace planka
