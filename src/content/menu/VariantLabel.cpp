/*
 * Maps a game mode to its display name and rule, and keeps a menu text showing the name of the
 * stored mode.
 */
#include "content/menu/VariantLabel.h"

#include <array>
#include <string>

#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace content::menu {

using game::match::LudoGameMode;

const VariantInfo& DescribeVariant(LudoGameMode mode) {
  static constexpr std::array<VariantInfo, 4> kInfo{{
      {LudoGameMode::NormalLudo, "Classic Ludo", "Land on a rival token to send it back home."},
      {LudoGameMode::AtomicLudo, "Atomic Ludo", "A capture explodes and sends nearby rivals home."},
      {LudoGameMode::AntiLudo, "Anti Ludo", "Landing on a rival sends your own token home."},
      {LudoGameMode::OneKickedLudo, "One Kick Ludo", "Your first capture finishes your seat."},
  }};
  // Rows are found by position, not by their mode field, so they must stand in enum value order. A
  // value outside 0 to 3, such as a stored 7, gets row 0.
  const int index = static_cast<int>(mode);
  return kInfo[index >= 0 && index < 4 ? static_cast<std::size_t>(index) : 0];
}

void VariantLabel::Update(float /*deltaTime*/) {
  engine::ui::Text* text = label.Get();
  if (text == nullptr) return;
  // Read again on each update, so a newly stored mode shows without a notification.
  const int stored = qv::QVPrefs::GetInt(keys::GameMode.text, keys::GameMode.readerDefault);
  text->text = std::string(DescribeVariant(static_cast<LudoGameMode>(stored)).name);
}

}  // namespace content::menu
