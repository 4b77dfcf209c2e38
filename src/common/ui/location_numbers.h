#pragma once
// The location numbers each program records before a risky operation. The error handler looks
// them up in the program's location table (location_tables.cpp) to decide how to recover.

namespace planka::location {

// PLANKA01
inline constexpr int MenuReadSetup = 6;         // opening and reading SETUP.INT at start-up
inline constexpr int MenuHandOverSizing = 144;  // [F1]: hand-over to PLANKA02
inline constexpr int MenuWriteDocument = 406;   // transfer switch document: name check, writing
inline constexpr int MenuWriteSetup = 618;      // writing SETUP.INT from the setup screen

// PLANKA02
inline constexpr int SizingHandOverMenu = 18;        // [End]: hand-over to PLANKA01
inline constexpr int SizingReadSetup = 30;           // opening SETUP.INT at start-up
inline constexpr int SizingOpenModelData = 35;       // opening MODELDAT.DAT
inline constexpr int SizingLoadModelImage = 44;      // loading MODEL.BIN
inline constexpr int SizingLoadRunningKw = 46;       // loading RUNKW.BIN
inline constexpr int SizingWriteReport = 504;        // option report to a disk file
inline constexpr int SizingSaveNameCheck = 608;      // saving a configuration: name check
inline constexpr int SizingSaveWrite = 727;          // saving a configuration: writing the file
inline constexpr int SizingOpenConfiguration = 615;  // retrieving or identifying: opening the file
inline constexpr int SizingReadConfiguration = 748;  // retrieving: reading the file
inline constexpr int SizingListDirectory = 619;      // listing the directory of a drive
inline constexpr int SizingDeleteFile = 645;         // deleting a file
inline constexpr int SizingHandOverGenspec = 810;    // hand-over to PLANKA03

// PLANKA03
inline constexpr int GenspecReadSetup = 6;         // opening SETUP.INT at start-up
inline constexpr int GenspecWriteDocument = 20;    // the specification to a disk file
inline constexpr int GenspecHandOverSizing = 400;  // hand-over back to PLANKA02

// Places that the PLANKA03 table resumes at for location 20 (caught by its document output).
inline constexpr int GenspecFileNameQuestion = 21;  // back to the file name question
inline constexpr int GenspecOpenOutput = 22;        // open the chosen file again, write anew

// Places that [Esc] at a message of the error handler resumes at (ErrorHandler::EscapeTo): the
// way back from a step that would otherwise be tried again for as long as it fails, each with
// the user's job kept.
inline constexpr int MenuHandOverGivenUp = 145;           // back to the main menu
inline constexpr int MenuSetupChoice = 617;               // the setup screen's choice again
inline constexpr int SizingHandOverMenuGivenUp = 19;      // back to the configuration screen
inline constexpr int SizingHandOverGenspecGivenUp = 811;  // back to the sized genset options menu
inline constexpr int GenspecHandOverGivenUp = 401;        // back to the destination question

}  // namespace planka::location
