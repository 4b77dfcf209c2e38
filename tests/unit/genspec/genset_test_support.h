#pragma once
// Inputs of the generator set specification for the sets the tests write about, and the
// document cut into its pages and lines.

#include <string>
#include <vector>

#include "genspec/program/genset_specification.h"

namespace planka::testing {

// A 100 kW diesel set, liquid cooled with a unit-mounted radiator, isochronous governor and the
// 100 gallon day tank.
inline GensetSpecificationInput dieselSet() {
  GensetSpecificationInput input;
  input.specText = {"",      "277/480", "3",    "4",   " 100", "100XKA",
                    "4UA13", " 478",    " 173", " 24", " 6"};
  input.specPowerFactor = 0.8f;
  input.specKva = 125;
  input.specAmperes = 150;
  input.fuel = 1;
  input.dayTankChoice = 7;
  input.governorChoice = 1;
  input.coolingChoice = 1;
  return input;
}

// An air-cooled 25 kW gasoline set of the short-circuit exception list, gear driven governor.
inline GensetSpecificationInput airCooledGasolineSet() {
  GensetSpecificationInput input;
  input.specText = {"", "120/240", "1", "3", " 25", "25XMA", "2SN4", " 140", " 42", " 12", " 4"};
  input.specPowerFactor = 1;
  input.specKva = 25;
  input.specAmperes = 104;
  input.fuel = 2;
  input.dayTankChoice = 3;
  input.governorChoice = 2;
  input.coolingChoice = 1;
  return input;
}

// A 150 kW natural gas set with a remote radiator.
inline GensetSpecificationInput remoteRadiatorGasSet() {
  GensetSpecificationInput input;
  input.specText = {"",      "120/208", "3",    "4",   " 150", "150XKB",
                    "5UB17", " 855",    " 245", " 24", " 8"};
  input.specPowerFactor = 0.8f;
  input.specKva = 187;
  input.specAmperes = 520;
  input.fuel = 4;
  input.dayTankChoice = 1;
  input.governorChoice = 1;
  input.coolingChoice = 2;
  return input;
}

// The document cut at its form feeds: each page's lines without their line ends, the footer
// last. `rest` is what follows the last form feed (nothing, in a sound document).
struct DocumentPages {
  std::vector<std::vector<std::string>> pages;
  std::string rest;
};

inline DocumentPages splitDocument(const std::string& bytes) {
  DocumentPages split;
  std::size_t start = 0;
  for (std::size_t feed = bytes.find('\f'); feed != std::string::npos;
       feed = bytes.find('\f', start)) {
    const std::string page = bytes.substr(start, feed - start);
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end = page.find("\r\n"); end != std::string::npos;
         end = page.find("\r\n", from)) {
      lines.push_back(page.substr(from, end - from));
      from = end + 2;
    }
    lines.push_back(page.substr(from));
    split.pages.push_back(std::move(lines));
    start = feed + 1;
  }
  split.rest = bytes.substr(start);
  return split;
}

}  // namespace planka::testing
