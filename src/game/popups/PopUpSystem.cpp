/*
 * Spawns pop-ups from prefabs under the canvas and lets the library fill them with text, sprite
 * and callbacks. The three dialogue creators go through OpenDialogue, which refuses while a pop-up
 * is current; the loading panel skips that check and takes over as the current one.
 * DeleteCurrentPopUps removes whichever pop-up m_currentPopUps points to.
 */
#include "game/popups/PopUpSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/ads/RewardedAds.h"

namespace game::popups {

void PopUpSystem::Awake() {
  // The first system to wake holds the shared slot; a later one does not replace it while the
  // first is alive.
  if (!instance.Get()) instance = engine::Ref<PopUpSystem>(*this);
}

void PopUpSystem::Update(float) {
  if (engine::Input::GetKeyDown(engine::Key::T)) CreateLoadingPanel();
}

void PopUpSystem::CreateFloatingText(const engine::ui::SpriteRef& mainSprite,
                                     const std::string& _text, float positionY) {
  VELKO::PopupSystem::ShowFloatingText(FloatingTextPopUp, FloatingPopupHolder.Get(), mainSprite,
                                       _text, positionY);
}

// After this call the new panel is the current pop-up, so dialogue boxes are refused until it is
// gone.
void PopUpSystem::CreateLoadingPanel() {
  PopUps* panel = VELKO::PopupSystem::SpawnPopUp(LoadingPopUp, Canvas.Get());
  if (panel == nullptr) return;
  // The panel that was current stays on screen, untracked, and still closes by its own button.
  m_currentPopUps = engine::Ref<PopUps>(*panel);
  auto* loading = panel->GetComponent<Property_LoadingPopups>();
  if (loading == nullptr || !loading->CancelButton) return;
  // Cancel closes the panel it sits on, current or not, so no panel outlives its closing.
  loading->CancelButton->onClick.AddListener(
      [own = engine::Ref<engine::GameObject>(panel->gameObject())] {
        if (engine::GameObject* object = own.Get()) engine::World::Current().Destroy(object);
      });
}

PopUps* PopUpSystem::OpenDialogue(const engine::Prefab& popUpTemplate) {
  // A null return tells the caller to fill nothing, so a refused box's callbacks are dropped and
  // not queued for later.
  if (m_currentPopUps) return nullptr;
  PopUps* box = VELKO::PopupSystem::SpawnPopUp(popUpTemplate, Canvas.Get());
  if (box != nullptr) m_currentPopUps = engine::Ref<PopUps>(*box);
  return box;
}

void PopUpSystem::CreateDialogueBox(const std::string& Description,
                                    const engine::ui::SpriteRef& sprite, Callback YesBtnAct,
                                    Callback NoBtnAct) {
  if (PopUps* box = OpenDialogue(DialogueBox)) {
    VELKO::PopupSystem::FillQuestionBox(*box, Description, sprite, std::move(YesBtnAct),
                                        std::move(NoBtnAct));
  }
}

void PopUpSystem::CreateWarningDialogueBox(const std::string& Description,
                                           const engine::ui::SpriteRef& sprite, Callback OkBtnAct) {
  if (PopUps* box = OpenDialogue(WarningDialogueBox)) {
    VELKO::PopupSystem::FillWarningBox(*box, Description, sprite, std::move(OkBtnAct));
  }
}

void PopUpSystem::CreateRewardedDialogueBox(const std::string& Description,
                                            const engine::ui::SpriteRef& sprite, Callback OkBtnAct,
                                            float WinningAmount) {
  PopUps* box = OpenDialogue(RewardedDialogueBox);
  if (box == nullptr) return;
  // The lambda takes a copy of the reference rather than this, and resolves it only when the
  // button is pressed, so an ads object destroyed in the meantime just means no ad is loaded.
  const engine::Ref<ads::RewardedAds> rewarded = dollar_RewardedAds;
  VELKO::PopupSystem::FillRewardedBox(*box, Description, sprite, std::move(OkBtnAct),
                                      [rewarded, WinningAmount] {
                                        if (ads::RewardedAds* ads = rewarded.Get()) {
                                          ads->LoadRewardedAd(WinningAmount);
                                        }
                                      });
}

void PopUpSystem::DeleteCurrentPopUps() {
  // The reference is left set: the object goes at the end of the frame, and until then the pop-up
  // still counts as current.
  if (PopUps* current = m_currentPopUps.Get()) world().Destroy(&current->gameObject());
}

}  // namespace game::popups
