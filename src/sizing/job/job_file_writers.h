#pragma once
// A job written as a job file, TOML or JSON, with the keys the readers take, so that reading
// the file back gives the same job: every single-precision figure in the shortest decimal that
// reads back to it, texts in UTF-8 from the PC character set, choices as the engineer's words
// (volts = "277/480", fuel = "diesel"), a motor's size as hp and a load given in kW as kw.
// A project or description that fills its 30-character field is written without its trailing
// blanks, which the reader puts back; a choice not made yet (0) is left out.

#include <string>

#include "sizing/job/job.h"

namespace planka::sizing {

std::string tomlOfJob(const Job& job);
std::string jsonOfJob(const Job& job);

}  // namespace planka::sizing
