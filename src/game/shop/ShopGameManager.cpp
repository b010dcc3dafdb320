/*
 * Applies the saved shop selections to scene objects when the component starts, and offers a
 * lookup of an item's entry by id.
 */
#include "game/shop/ShopGameManager.h"

#include "qv/save/QVPrefs.h"

namespace game::shop {

void ShopGameManager::Awake() {
  // The last manager to wake becomes the instance; OnDestroy clears it only if it still points to
  // the one being destroyed.
  instance = engine::Ref<ShopGameManager>(*this);
}

void ShopGameManager::Start() {
  UpdateShopGameItem();
}

void ShopGameManager::OnDestroy() {
  if (instance.Get().Get() == this) instance = engine::Ref<ShopGameManager>();
}

// Objects of unselected items are left as they are. Entries run in order, so when two selected
// items name the same object, the later one decides.
void ShopGameManager::UpdateShopGameItem() {
  for (const ShopItemGameProperty& property : shopGameProperty) {
    if (!property.ShopItem || qv::QVPrefs::GetInt(property.ShopItem->SelectionKey(), 0) != 1) {
      continue;
    }
    for (const auto& object : property.ShopObjectToEnable) {
      if (engine::GameObject* o = object.Get()) o->SetActive(true);
    }
    for (const auto& object : property.ShopObjectToDisable) {
      if (engine::GameObject* o = object.Get()) o->SetActive(false);
    }
  }
}

// Gives the first match, or null. The pointer goes into shopGameProperty and is invalid once that
// vector reallocates.
const ShopItemGameProperty* ShopGameManager::GetShopItemProperty(const std::string& id) const {
  for (const ShopItemGameProperty& property : shopGameProperty) {
    if (property.id == id) return &property;
  }
  return nullptr;
}

}  // namespace game::shop
