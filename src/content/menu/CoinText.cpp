/*
 * Copies the account's formatted balance into the label on every update, once both references
 * resolve.
 */
#include "content/menu/CoinText.h"

namespace content::menu {

void CoinText::Update(float /*deltaTime*/) {
  const game::economy::CurrencyManager* account = coins.Get();
  engine::ui::Text* text = label.Get();
  if (account != nullptr && text != nullptr) text->text = account->FormattedAmount();
}

}  // namespace content::menu
