/*
 * Turns typed values into text that does not depend on the process locale. Floats and doubles
 * share one template: the standard library rounds the value to scientific digits, then that text
 * is taken apart and its digits are laid out again in plain or scientific form.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "qv/save/ValueText.h"

namespace qv::value_text {
namespace {

// Shortest general form with at most `precision` significant digits.
template <typename T>
std::string FormatGeneral(T value, int precision) {
  // Both special cases must leave first, since their text has no exponent for the code below to
  // find.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  // "[-]d.ddddde[+-]dd", correctly rounded, whatever the locale.
  char buffer[64];
  // The precision here counts digits after the point, so 7 significant digits ask for 6.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, precision - 1);
  std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));

  std::string text;
  // Negative zero also carries the sign and comes out as "-0".
  if (scientific.front() == '-') {
    text.push_back('-');
    scientific.remove_prefix(1);
  }
  const std::size_t e = scientific.find('e');
  std::string digits(1, scientific.front());
  if (e > 2) digits.append(scientific.substr(2, e - 2));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

  // The exponent is read after rounding, so the double 999999999999999.9 becomes "1E+15".
  if (exponent < -4 || exponent >= precision) {
    text.push_back(digits.front());
    if (digits.size() > 1) text.append(".").append(digits, 1);
    text.push_back('E');
    text.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) text.push_back('0');
    text.append(std::to_string(magnitude));
  } else if (exponent >= 0) {
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    // 1200 has digits "12" and exponent 3, so two zeros fill its four integer places.
    if (digits.size() <= integerDigits) {
      text.append(digits).append(integerDigits - digits.size(), '0');
    } else {
      text.append(digits, 0, integerDigits).append(".").append(digits, integerDigits);
    }
  } else {
    // 0.00012 has exponent -4, which puts three zeros before "12".
    text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
  }
  return text;
}

}  // namespace

std::string FormatInt(int value) {
  return std::to_string(value);
}
std::string FormatFloat(float value) {
  return FormatGeneral(value, 7);
}
std::string FormatDouble(double value) {
  return FormatGeneral(value, 15);
}
std::string FormatBool(bool value) {
  return value ? "True" : "False";
}

}  // namespace qv::value_text
