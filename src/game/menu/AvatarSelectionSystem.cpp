/*
 * Shows the stored avatar and fills the panel with one button per picture. Awake applies the
 * stored choice through SetMainAvatar, and each button's listener later takes the same path before
 * saving its index. The position in avatarIcon is what gets stored, so reordering that list
 * changes which picture an old choice shows.
 */
#include "game/menu/AvatarSelectionSystem.h"

#include "engine/log/Log.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::menu {

using qv::QVPrefs;

void AvatarSelectionSystem::SetMainAvatar(const engine::ui::SpriteRef& avatar) {
  for (const auto& ref : mainAvatarHolder) {
    if (Property_AvatarHolder* holder = ref.Get()) {
      if (engine::ui::Image* image = holder->avatarImage.Get()) image->sprite = avatar;
    }
  }
}

// With six pictures, 0 to 5 are accepted, while -1 or 6 logs the warning and gives 0. The stored
// value itself is not corrected.
int AvatarSelectionSystem::StoredIndex() const {
  const int index =
      QVPrefs::GetInt(keys::AvatarIconIndex.text, keys::AvatarIconIndex.readerDefault);
  if (index >= 0 && index < static_cast<int>(avatarIcon.size())) return index;
  engine::Debug::LogWarning("Stored avatar index {} names no avatar; the first one is shown",
                            index);
  return 0;
}

void AvatarSelectionSystem::Awake() {
  // StoredIndex falls back to 0, which is a valid index only if the list has an entry.
  if (avatarIcon.empty()) return;
  SetMainAvatar(avatarIcon[static_cast<std::size_t>(StoredIndex())]);
  engine::GameObject* container = avatarContainer.Get();
  if (container == nullptr || !avatarButtonTemplate) return;
  for (std::size_t i = 0; i < avatarIcon.size(); ++i) {
    engine::GameObject& object =
        engine::Instantiate(avatarButtonTemplate, glm::vec3(0.0f),
                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &container->transform());
    auto* holder = object.GetComponentInChildren<Property_AvatarHolder>();
    engine::ui::Button* button = holder != nullptr ? holder->avatarButton.Get() : nullptr;
    if (button == nullptr) continue;
    if (auto* picture = button->GetComponent<engine::ui::Image>()) picture->sprite = avatarIcon[i];
    // The index is captured by value, as i changes with each pass; the picture is looked up at the
    // press, so avatarIcon must not shrink afterwards.
    button->onClick.AddListener([this, i] {
      SetMainAvatar(avatarIcon[i]);
      QVPrefs::SetInt(keys::AvatarIconIndex.text, static_cast<int>(i));
      QVPrefs::Save();
    });
  }
}

}  // namespace game::menu
