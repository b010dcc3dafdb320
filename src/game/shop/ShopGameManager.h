#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldStatic.h"
#include "game/shop/ShopItemScriptableObject.h"

namespace game::shop {

// One item's effect in the match: the scene objects its selection switches on and off.
struct ShopItemGameProperty {
  std::string id;
  std::shared_ptr<const ShopItemScriptableObject> ShopItem;
  std::vector<engine::Ref<engine::GameObject>> ShopObjectToEnable;
  std::vector<engine::Ref<engine::GameObject>> ShopObjectToDisable;
};

// The match side of the shop: when it first becomes active it switches the objects of every
// selected item.
class ShopGameManager : public engine::Component {
 public:
  static inline engine::WorldStatic<engine::Ref<ShopGameManager>> instance{
      engine::Ref<ShopGameManager>()};

  std::vector<ShopItemGameProperty> shopGameProperty;

  void UpdateShopGameItem();
  const ShopItemGameProperty* GetShopItemProperty(const std::string& id) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game::shop
