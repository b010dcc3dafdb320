/*
 * Builds the text of a coordinate triple by appending its floats in order to one string.
 */
#include "qv/types/float3.h"

#include <array>
#include <charconv>

namespace qv {

namespace {
void AppendFloat(std::string& out, float value) {
  // The shortest form of any float fits in 32 characters, so the conversion cannot run out of
  // room.
  std::array<char, 32> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  out.append(digits.data(), result.ptr);
}
}  // namespace

std::string float3::ToString() const {
  std::string text = "(";
  AppendFloat(text, x);
  text += ", ";
  AppendFloat(text, y);
  text += ", ";
  AppendFloat(text, z);
  text += ")";
  return text;
}

}  // namespace qv
