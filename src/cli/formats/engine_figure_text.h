#pragma once
// The fuel and load step figures of an option as lines of the size verb's text: the fuel at the
// job's load, the tank's run time and the class fuel when the job asks them, and each step's
// pick-up against the set's G2 load acceptance. Every figure a set model or fuel has no data
// for says so ("NO DATA"), never a zero. Each line fits 80 columns with the option's indent.

#include <string>
#include <vector>

#include "sizing/engine/extended_sizing.h"
#include "sizing/job/job.h"

namespace planka::cli {

// The lines of one option, without indent.
std::vector<std::string> engineFigureLines(const sizing::OptionFigures& figures,
                                           const sizing::Job& job);

// A figure to a fixed number of decimals ("9.67", "51.7").
std::string fixedText(float value, int decimals);

}  // namespace planka::cli
