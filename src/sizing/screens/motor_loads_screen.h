#pragma once
// The motor loads entry screen: the engineer enters and edits the motor load list of the job in
// place, up to 18 lines of step, quantity, horsepower, motor code and description. [End] closes
// it, counts the lines in use and draws the configuration screen again in full.

#include "sizing/screens/sizing_program.h"

namespace planka {

void enterMotorLoads(SizingProgram& program);

}  // namespace planka
