#pragma once
// The shortest decimal text of a number that reads back to the very same number: 0.1f as "0.1",
// not the digits of its binary value, 1.4999999 as itself. Files the system writes for other
// programs (the setup file, the job files, the command line's output) and the messages that
// quote a figure of a job say each number this way, so one reading of the text gives the figure
// to the last bit. The form is the standard library's shortest one: "12.5", "3", "-2", and an
// exponent where it is shorter ("1e+06", "1e-05").

#include <string>

namespace planka {

std::string shortestDecimal(float value);
std::string shortestDecimal(double value);

}  // namespace planka
