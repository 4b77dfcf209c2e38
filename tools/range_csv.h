#pragma once
// The readable source of the model data: generator_range.csv (one row per model and voltage,
// named columns) and running_kw.csv (horsepower and running kW per motor, rows 0 to 99).
// Numbers are written in their shortest exact decimal form, so that a table written out and
// read back gives the same text byte for byte.

#include <stdexcept>
#include <string>

#include "sizing/engine/model_data.h"

namespace planka::tools {

struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parse a source file into the tables; SourceError names the line and column of any fault
// (a wrong header, a wrong count of rows or fields, a number not in its shortest form, running
// kW rows whose horsepower does not rise or does not reach the largest motor that can be entered).
void parseGeneratorRange(const std::string& csv, sizing::ModelText& text,
                         sizing::ModelTable& table);
sizing::RunningKwTable parseRunningKw(const std::string& csv);

std::string writeGeneratorRange(const sizing::ModelText& text, const sizing::ModelTable& table);
std::string writeRunningKw(const sizing::RunningKwTable& table);

}  // namespace planka::tools
