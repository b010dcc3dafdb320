#include "game/menu/Property_PlayerSwitcher.h"

#include <string>

#include "engine/i18n/Localization.h"
#include "game/menu/Property_TokenCollector.h"

namespace game::menu {

void Property_PlayerSwitcher::Awake() {
  RefreshLabel();
  tokenCollector = GetComponentInParent<Property_TokenCollector>();
  if (canChangeType) {
    if (engine::ui::Button* button = changingButton.Get()) {
      button->onClick.AddListener([this] { ChangeType(); });
    }
  }
}

void Property_PlayerSwitcher::RefreshLabel() {
  if (engine::ui::Text* label = PlayerText.Get()) {
    label->text = isAI ? engine::i18n::N_("AI") : engine::i18n::N_("P{0}");
    label->args = {std::to_string(id)};
  }
}

void Property_PlayerSwitcher::UpdateProperty() {
  RefreshLabel();
  if (Property_TokenCollector* collector = tokenCollector.Get()) {
    collector->UpdateToken(collector->currentSelectedToken);
  }
}

// A layout with one computer seat never ends up with none: pressing that seat hands the
// computer every other seat instead; with one computer seat elsewhere, this seat joins it;
// otherwise the seat flips.
void Property_PlayerSwitcher::ChangeType() {
  Property_TokenCollector* collector = tokenCollector.Get();
  if (collector != nullptr && collector->getAIAmount() == 1) {
    if (isAI) {
      for (const auto& ref : collector->GetPlayerSwitcher()) {
        Property_PlayerSwitcher* seat = ref.Get();
        if (seat == nullptr || seat == this || seat->isAI) continue;
        seat->isAI = true;
        seat->UpdateProperty();
      }
      isAI = false;
    } else {
      isAI = true;
    }
  } else {
    isAI = !isAI;
  }
  UpdateProperty();
}

}  // namespace game::menu
