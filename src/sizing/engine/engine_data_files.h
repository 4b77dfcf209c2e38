#pragma once
// The two engine data files of the range, read and written: fuel_rates.csv (the fuel each set
// model burns at 25, 50, 75 and 100 % of its rated kW) and load_acceptance.csv (its aspiration
// and the largest load step it takes within frequency class G2). They sit beside MODELDAT.DAT,
// MODEL.BIN and RUNKW.BIN and belong to that range: a row whose set model is not in the range, or
// is not offered with the row's fuel, is refused, so that figures of another range can never be
// taken for this one's.
//
//   fuel_rates.csv       setModel,fuel,at25,at50,at75,at100,unit
//   load_acceptance.csv  setModel,fuel,aspiration,g2StepPercent
//
// The fuel is the job file's word (diesel, gasoline, lp, natural-gas); the unit gal/h for
// diesel and gasoline, ft3/h for lp and natural-gas; the aspiration natural, turbo or
// turbo-aftercooled. Line ends LF or CR LF; blanks around a field and empty lines are ignored.

#include <stdexcept>
#include <string>
#include <string_view>

#include "sizing/engine/engine_data.h"
#include "sizing/engine/model_data.h"

namespace planka::sizing {

inline constexpr const char* FuelRatesFileName = "fuel_rates.csv";
inline constexpr const char* LoadAcceptanceFileName = "load_acceptance.csv";
inline constexpr std::string_view FuelRatesHeader = "setModel,fuel,at25,at50,at75,at100,unit";
inline constexpr std::string_view LoadAcceptanceHeader = "setModel,fuel,aspiration,g2StepPercent";

// A fault of an engine data file: what() is "line N: reason".
struct EngineDataError : std::runtime_error {
  int line;
  EngineDataError(int lineNumber, const std::string& reason)
      : std::runtime_error("line " + std::to_string(lineNumber) + ": " + reason),
        line(lineNumber) {}
};

// The rows of a file, checked against the range given by its texts and numbers: each set model
// must be one of the range's, offered (a kW above 0) with the row's fuel in some row of the
// model table; each set model and fuel at most once. Fuel rates are numbers above 0 that do not
// fall as the load rises, in the fuel's unit; a step acceptance is above 0 and at most 100.
// EngineDataError at the first fault.
FuelRateTable readFuelRates(std::string_view csv, const ModelText& text, const ModelTable& table);
LoadAcceptanceTable readLoadAcceptance(std::string_view csv, const ModelText& text,
                                       const ModelTable& table);

// The files written back: the header, then the rows in their order, LF line ends, numbers in
// their shortest exact form.
std::string writeFuelRates(const FuelRateTable& rates);
std::string writeLoadAcceptance(const LoadAcceptanceTable& acceptance);

// A file read from `directory` ("" for the current one) and checked against the range. A file
// that is not there gives an empty table (no data); Failure for one that cannot be read (not a
// regular file, too large, unreadable); EngineDataError for one that is malformed or belongs to
// another range.
FuelRateTable loadFuelRates(const std::string& directory, const ModelText& text,
                            const ModelTable& table);
LoadAcceptanceTable loadLoadAcceptance(const std::string& directory, const ModelText& text,
                                       const ModelTable& table);

}  // namespace planka::sizing
