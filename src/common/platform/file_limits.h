#pragma once
// The largest file of each kind that the programs read. Every file from outside is read whole
// into memory, so a file far larger than any real one of its kind (a link to /dev/zero, a log
// given the name by mistake) is refused before it can fill the memory; its reader then treats
// it as a damaged or missing file of its kind. Each limit leaves a wide margin over the largest
// real file, so that no file the programs write or ship ever comes near it.

#include <cstddef>

namespace planka::file_limits {

// MODELDAT.DAT (about 4.5 KB), MODEL.BIN (10 KB) and RUNKW.BIN (1.2 KB) have fixed sizes.
inline constexpr std::size_t kModelDataFile = std::size_t{1} << 20;
// fuel_rates.csv and load_acceptance.csv: a row per set model and fuel, some 5 KB for the
// shipped range.
inline constexpr std::size_t kEngineDataFile = std::size_t{1} << 20;
// A .GSC configuration of 18 loads is under 2 KB.
inline constexpr std::size_t kConfigurationFile = std::size_t{64} << 10;
// SETUP.INT: one line of a few dozen bytes.
inline constexpr std::size_t kSetupFile = std::size_t{16} << 10;
// planka.ini: four settings and their comments.
inline constexpr std::size_t kSettingsFile = std::size_t{1} << 20;
// The shared block crossing a hand-over: about 3 KB.
inline constexpr std::size_t kSharedBlockFile = std::size_t{1} << 20;

}  // namespace planka::file_limits
