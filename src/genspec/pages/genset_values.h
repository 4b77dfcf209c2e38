#pragma once
// The lines and choices of the generator set specification that depend on the chosen set:
// the rating, model and engine lines, the fuel line, the day tank item and the tests that
// decide which passages the document carries.

#include <string>

#include "genspec/pages/genset_specification_input.h"

namespace planka::genspec {

// The set model ("100XKA"): specText 5.
const std::string& setModelOf(const GensetSpecificationInput& input);

// Character 4 of the set model is "M" for an air-cooled set.
bool isAirCooled(const GensetSpecificationInput& input);

// The few small sets whose generator section leaves out the short-circuit support passages.
bool isShortCircuitException(const GensetSpecificationInput& input);

// The gear driven governor was chosen (choice 2); any other choice is isochronous.
bool hasGearDrivenGovernor(const GensetSpecificationInput& input);

// Diesel and gasoline engines get a fuel transfer pump.
bool hasFuelTransferPump(const GensetSpecificationInput& input);

bool isDiesel(const GensetSpecificationInput& input);

// Day tank capacity in gallons for the day tank choice (1 to 16), rounded to a whole number.
float dayTankGallons(float dayTankChoice);

std::string ratingLineOne(const GensetSpecificationInput& input);
std::string ratingLineTwo(const GensetSpecificationInput& input);
std::string modelLine(const GensetSpecificationInput& input);
std::string engineLineOne(const GensetSpecificationInput& input);
std::string engineLineTwo(const GensetSpecificationInput& input);
std::string starterItem(const GensetSpecificationInput& input);
std::string fuelLine(const GensetSpecificationInput& input);
std::string dayTankItem(const GensetSpecificationInput& input);

}  // namespace planka::genspec
