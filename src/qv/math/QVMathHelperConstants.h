#pragma once

// The library's angle constants, in the widths and digits it has always used (note the 32-bit
// ones are rounded: pie is not the float nearest to pi).
namespace qv::QVMathHelper {

inline constexpr float pie = 3.14159f;
inline constexpr double pied = 3.14159265358979323846;
inline constexpr float rad2Dir = 0.01745328f;
inline constexpr double rad2Dird = 0.017453292519943295;
inline constexpr float Dir2rad = 57.295826f;
inline constexpr double Dir2radd = 57.29577951308232;

}  // namespace qv::QVMathHelper
