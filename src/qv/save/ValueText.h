#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text forms of typed preference values. Culture-independent: the process locale never
// changes a text.
namespace qv::value_text {

// Decimal digits with a leading "-" for negatives.
std::string FormatInt(int value);
// General form with 7 (float) or 15 (double) significant digits: "." as the decimal point,
// trailing zeros dropped, the scientific form ("1.234568E+07", "1E-05") when the decimal
// exponent is below -4 or at least the digit count; "Infinity", "-Infinity", "NaN".
std::string FormatFloat(float value);
std::string FormatDouble(double value);
// "True" or "False".
std::string FormatBool(bool value);

// White space around, one leading sign, decimal digits; must fit in 32 signed bits.
std::optional<int> ParseInt(std::string_view text);
// Any number style: white space around; a sign before or after, or parentheses for a negative;
// "," group separators in the integer part; one "."; an exponent; the currency sign; or one of
// the words "Infinity", "-Infinity", "NaN". A finite text too large for the type is refused,
// except one within the rounding of the written digits of the largest value, which reads as it.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any letter case, white space around.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace qv::value_text
