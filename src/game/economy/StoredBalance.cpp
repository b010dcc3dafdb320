/*
 * Reads a currency's balance for use in sums and comparisons, leaving the stored entry as it is.
 */
#include "game/economy/StoredBalance.h"

#include <cmath>

#include "engine/log/Log.h"
#include "qv/save/QVPrefs.h"

namespace game::economy {

double ReadStoredBalance(const CurrencyScriptableObject& currency) {
  constexpr double kDefault = 0.0;
  const std::string& key = currency.Currency_Prefs_Name;
  const double balance = qv::QVPrefs::GetDouble(key, kDefault);
  if (std::isfinite(balance)) return balance;
  // The entry is read again as text so that the warning shows what was stored.
  engine::Debug::LogWarning("the stored balance \"{}\" is {}, not a number of coins; read as {}",
                            key, qv::QVPrefs::GetString(key, ""), kDefault);
  return kDefault;
}

}  // namespace game::economy
