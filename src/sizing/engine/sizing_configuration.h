#pragma once
// The site and electrical conditions of a sizing, as the configuration screen takes them.

#include <cstdint>
#include <string>

namespace planka::sizing {

struct SizingConfiguration {
  std::int16_t voltsPhase = 0;  // 1 to 6, 0 = not entered
  std::int16_t voltageDip = 0;  // 1 to 6, 0 = not entered
  std::int16_t fuel = 0;        // 1 to 4, 0 = not entered
  float altitudeFt = 0;
  float temperatureF = 0;
  float lightingKw = 0;
  std::string project;
  std::string jobDate;
  std::string jobTime;
};

}  // namespace planka::sizing
