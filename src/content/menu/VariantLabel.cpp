/*
 * Copies the menu name of the stored game mode into a label on each update, falling back to the
 * key's own default when none is saved.
 */
#include "content/menu/VariantLabel.h"

#include <string>

#include "game/keys/PreferenceKeys.h"
#include "game/rules/Variant.h"
#include "qv/save/QVPrefs.h"

namespace content::menu {

void VariantLabel::Update(float /*deltaTime*/) {
  engine::ui::Text* text = label.Get();
  if (text == nullptr) return;
  const int stored = qv::QVPrefs::GetInt(keys::GameMode.text, keys::GameMode.readerDefault);
  text->text = std::string(game::rules::RuleOf(static_cast<game::rules::Variant>(stored)).menuName);
}

}  // namespace content::menu
