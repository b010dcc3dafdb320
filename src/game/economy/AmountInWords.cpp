#include "game/economy/AmountInWords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace game::economy {

std::string FormatFixed(double value, int decimals) {
  decimals = std::max(decimals, 0);
  if (!std::isfinite(value))
    return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
  const bool negative = std::signbit(value) && value != 0.0;
  // 15 significant digits: d.dddddddddddddde±x.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  std::string digits;
  digits.push_back(buffer[0]);
  digits.append(buffer + 2, 14);
  const int exponent = std::atoi(buffer + 17);
  // Digit k of `digits` has the place value 10^(exponent - k). Keep the places down to
  // 10^-decimals and round on the first dropped digit.
  const int intDigits = exponent + 1;  // digits before the point (may be <= 0)
  const int keep = intDigits + decimals;
  std::string kept;
  if (keep > 0) {
    kept = digits.substr(0, static_cast<std::size_t>(std::min<int>(keep, 15)));
    if (keep > 15) kept.append(static_cast<std::size_t>(keep - 15), '0');
  }
  const bool roundUp = keep >= 0 && keep < 15 && digits[static_cast<std::size_t>(keep)] >= '5';
  if (roundUp) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
      kept[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++kept[static_cast<std::size_t>(i)];
    } else {
      kept.insert(kept.begin(), '1');
    }
  }
  // Pad on the left so there is at least one integer digit.
  const std::size_t minimum = static_cast<std::size_t>(decimals) + 1;
  if (kept.size() < minimum) kept.insert(0, minimum - kept.size(), '0');
  std::string out = negative ? "-" : "";
  const std::size_t split = kept.size() - static_cast<std::size_t>(decimals);
  out.append(kept, 0, split);
  if (decimals > 0) out.append(".").append(kept, split, std::string::npos);
  return out;
}

std::string FormatAmount(double amount, const std::string& title,
                         const std::vector<AmountInWord>& table, bool showInWords,
                         const std::string& sign) {
  double value = amount;
  std::string suffix;
  int decimals = 2;
  if (showInWords) {
    for (const AmountInWord& row : table) {
      if (row.amount > amount) continue;
      value = row.amount != 0.0 ? amount / row.amount : amount;
      suffix = row.inWords.value_or("");
      decimals = row.afterZeros;
    }
  }
  return title + FormatFixed(value, decimals) + suffix + sign;
}

}  // namespace game::economy
