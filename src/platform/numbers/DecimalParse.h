#pragma once

#include <charconv>

namespace numbers {

// std::from_chars for float and double in the general format: an optional '-', digits with an
// optional '.', an optional exponent (e or E, a sign, digits), or "inf", "infinity", "nan"
// (any case). Rounds to nearest, ties to even, for any number of digits, and never depends on
// the locale. A number whose value rounds to zero or infinity gives result_out_of_range and
// leaves `value` as it was; a text that starts with no number gives invalid_argument.
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);

}  // namespace numbers
