#pragma once

#include <memory>

#include "game/economy/CurrencyScriptableObject.h"

namespace content::match {

// The game's coin: the shared definition every coin account is bound to.
std::shared_ptr<const game::economy::CurrencyScriptableObject> CoinDefinition();

}  // namespace content::match
