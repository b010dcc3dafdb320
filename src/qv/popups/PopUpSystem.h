#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/core/WorldStatic.h"
#include "qv/popups/PopUpPanels.h"

namespace VELKO::PopupSystem {

// The library's pop-up system: floating texts, loading panels and three kinds of dialogue box,
// copied from templates. At most one pop-up is current; a dialogue box is shown only when none
// is. Each creating operation takes an optional parent (`Content`) that replaces `Canvas`.
class PopUpSystem : public engine::Component {
 public:
  static inline engine::WorldStatic<Ref<PopUpSystem>> instance{};

  Ref<engine::GameObject> Canvas;
  Ref<engine::GameObject> FloatingPopupHolder;
  engine::Prefab FloatingTextPopUp;
  engine::Prefab LoadingPopUp;
  engine::Prefab DialogueBox;
  engine::Prefab WarningDialogueBox;
  engine::Prefab RewardedDialogueBox;

  PopUps* currentPopUps() const { return m_currentPopUps.Get(); }

  void CreateFloatingText(const ui::SpriteRef& mainSprite, const std::string& _text,
                          float positionY);
  void CreateLoadingPanel(engine::GameObject* Content = nullptr);
  void CreateDialogueBox(const std::string& Description, const ui::SpriteRef& sprite,
                         Callback YesBtnAct, Callback NoBtnAct,
                         engine::GameObject* Content = nullptr);
  void CreateWarningDialogueBox(const std::string& Description, const ui::SpriteRef& sprite,
                                Callback OkBtnAct, engine::GameObject* Content = nullptr);
  // The want-more button only closes the box here; the amount is kept for the caller's text.
  void CreateRewardedDialogueBox(const std::string& Description, const ui::SpriteRef& sprite,
                                 Callback OkBtnAct, float WinningAmount,
                                 engine::GameObject* Content = nullptr);
  void DeleteCurrentPopUps();

  void Awake() override;
  void Update(float deltaTime) override;

 private:
  // A new panel under Content (or Canvas) made current; null when a dialogue box must wait.
  PopUps* OpenDialogue(const engine::Prefab& popUpTemplate, engine::GameObject* Content);

  Ref<PopUps> m_currentPopUps;
};

}  // namespace VELKO::PopupSystem
