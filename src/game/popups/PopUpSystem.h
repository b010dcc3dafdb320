#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/core/WorldStatic.h"
#include "qv/popups/PopUpPanels.h"

namespace game::ads {
class RewardedAds;
}

namespace game::popups {

// The pop-up records, controller and loading panel are the library's own types.
using VELKO::PopupSystem::Callback;
using VELKO::PopupSystem::DialogueBoxPopUps;
using VELKO::PopupSystem::FloatingPopUps;
using VELKO::PopupSystem::PopUps;
using VELKO::PopupSystem::Property_LoadingPopups;
using VELKO::PopupSystem::RewardedDialogueBoxPopUps;
using VELKO::PopupSystem::WarningDialogueBoxPopUps;

// The game's pop-up system: floating texts, loading panels and three kinds of dialogue box,
// copied from templates under the canvas. At most one pop-up is current; a dialogue box is
// shown only when none is, a loading panel always. Removal is deferred to the end of the
// frame, so a callback of a dialogue box's button cannot open another dialogue box.
class PopUpSystem : public engine::Component {
 public:
  static inline engine::WorldStatic<engine::Ref<PopUpSystem>> instance{};

  engine::Ref<engine::GameObject> Canvas;
  engine::Ref<engine::GameObject> FloatingPopupHolder;
  engine::Prefab FloatingTextPopUp;
  engine::Prefab LoadingPopUp;
  engine::Prefab DialogueBox;
  engine::Prefab WarningDialogueBox;
  engine::Prefab RewardedDialogueBox;
  // Started by the rewarded-offer box's want-more button.
  engine::Ref<ads::RewardedAds> dollar_RewardedAds;

  PopUps* currentPopUps() const { return m_currentPopUps.Get(); }

  void CreateFloatingText(const engine::ui::SpriteRef& mainSprite, const std::string& _text,
                          float positionY);
  void CreateLoadingPanel();
  void CreateDialogueBox(const std::string& Description, const engine::ui::SpriteRef& sprite,
                         Callback YesBtnAct, Callback NoBtnAct);
  void CreateWarningDialogueBox(const std::string& Description, const engine::ui::SpriteRef& sprite,
                                Callback OkBtnAct);
  void CreateRewardedDialogueBox(const std::string& Description,
                                 const engine::ui::SpriteRef& sprite, Callback OkBtnAct,
                                 float WinningAmount);
  void DeleteCurrentPopUps();

  void Awake() override;
  void Update(float deltaTime) override;

 private:
  PopUps* OpenDialogue(const engine::Prefab& popUpTemplate);

  engine::Ref<PopUps> m_currentPopUps;
};

}  // namespace game::popups
