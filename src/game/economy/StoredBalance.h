#pragma once

#include "game/economy/CurrencyScriptableObject.h"

namespace game::economy {

// The balance stored under the currency's key: its number, or the key's default 0 when it is
// absent, unreadable or not finite. "NaN" and "Infinity" are valid texts of a double, but such
// a balance would pass every check against a price or a stake; it is read as 0, with a warning.
double ReadStoredBalance(const CurrencyScriptableObject& currency);

}  // namespace game::economy
