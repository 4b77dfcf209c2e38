#pragma once
// The numbers of a job file: how a single-precision figure of a job is written so that reading
// it back gives that figure to the last bit, and the figures given with a unit ("2400 ft",
// "40 C", "1900 L") with their conversions to the units the screens hold.
//
// A figure the screens hold in single precision is read as the field entry routine reads a typed
// number: the decimal text taken as a double, then stored as the nearest float. The conversions
// are formed in double precision and the result stored as single precision:
//   metres to feet       ft  = m / 0.3048           (the international foot, exact)
//   Celsius to Fahrenheit F  = C x 9 / 5 + 32
//   kW to horsepower     hp  = kW / 0.746           (746 W to the horsepower, the motor
//                                                    nameplate convention)
//   litres to gallons    gal = L / 3.785411784      (the US gallon, exact)

#include <optional>
#include <string>
#include <string_view>

namespace planka::sizing {

inline constexpr double kFeetPerMetreDivisor = 0.3048;
inline constexpr double kKwPerHorsepower = 0.746;
inline constexpr double kLitresPerGallon = 3.785411784;

double feetOfMetres(double metres);
double fahrenheitOfCelsius(double celsius);
double horsepowerOfKw(double kw);
double gallonsOfLitres(double litres);

// The shortest decimal text that reads back (as a double, then stored as a float) to exactly
// `value`: "1.5", "60", "0.33", "-2"; a whole value has no point. Falls back to the exact
// decimal of the float in the rare case the shortest form does not read back through a double.
std::string floatText(float value);
// The double a JSON writer should hold for `value`: the value of floatText(value).
double floatTextValue(float value);
// The shortest text of a double that reads back to it ("0.083", "3", "1.25").
std::string doubleText(double value);

// A number and a unit in one text, "2400 ft", "730m", "-5 C": the number (a sign, digits with
// at most one point, an exponent) then optional blanks then the unit (anything left, trimmed).
struct NumberWithUnit {
  double number = 0;
  std::string unit;
};
std::optional<NumberWithUnit> numberWithUnit(std::string_view text);

// A decimal number, nothing else but blanks around it: "12", " -3.5 ", "1e3", ".5".
std::optional<double> plainNumber(std::string_view text);

}  // namespace planka::sizing
