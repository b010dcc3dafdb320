#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game::economy {

// One row of a currency's amount-in-words table: from `amount` on, the balance is divided by
// `amount` (unless it is 0), written with `afterZeros` decimals and followed by `inWords`.
struct AmountInWord {
  double amount = 0.0;
  std::optional<std::string> inWords;
  int afterZeros = 0;
};

// The value written with exactly `decimals` decimals, "." as the decimal point, no group
// separators, rounded half away from zero from its 15-significant-digit decimal form.
std::string FormatFixed(double value, int decimals);

// Title + the amount (through the table when `showInWords`) + suffix + sign.
std::string FormatAmount(double amount, const std::string& title,
                         const std::vector<AmountInWord>& table, bool showInWords,
                         const std::string& sign);

}  // namespace game::economy
