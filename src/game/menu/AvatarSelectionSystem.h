#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "game/menu/Property_AvatarHolder.h"

namespace game::menu {

// The avatar panel: one button per avatar picture; a press makes it the player's avatar,
// shown in every place listed in mainAvatarHolder, and stores its index.
class AvatarSelectionSystem : public engine::Component {
 public:
  // Builds one avatar button (an object holding a Property_AvatarHolder).
  engine::Prefab avatarButtonTemplate;
  std::vector<engine::Ref<Property_AvatarHolder>> mainAvatarHolder;
  engine::Ref<engine::GameObject> avatarContainer;
  std::vector<engine::ui::SpriteRef> avatarIcon;

  void SetMainAvatar(const engine::ui::SpriteRef& avatar);
  // The stored index, or 0 when the stored one names no picture (a damaged file).
  int StoredIndex() const;

  void Awake() override;
};

}  // namespace game::menu
