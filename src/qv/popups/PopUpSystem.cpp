/*
 * Tracks which pop-up is current and decides whether a new dialogue may open. The dialogue
 * operations go through OpenDialogue, which spawns the box and records it, and then hand the box
 * to the matching Fill function. Floating texts go straight to ShowFloatingText and never become
 * current. A box is closed by its own button handlers, or from code by DeleteCurrentPopUps.
 */
#include "qv/popups/PopUpSystem.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace VELKO::PopupSystem {

void PopUpSystem::Awake() {
  // The first system to wake becomes the shared instance; a later one leaves it alone while it
  // still resolves.
  if (!instance.Get()) instance = Ref<PopUpSystem>(*this);
}

void PopUpSystem::Update(float) {
  if (engine::Input::GetKeyDown(engine::Key::T)) {
    CreateDialogueBox(
        "This is a Test!", nullptr, [] { engine::Debug::Log("Testing is sucessfull!"); },
        [] { engine::Debug::Log("Closed!"); });
  }
}

void PopUpSystem::CreateFloatingText(const ui::SpriteRef& mainSprite, const std::string& _text,
                                     float positionY) {
  ShowFloatingText(FloatingTextPopUp, FloatingPopupHolder.Get(), mainSprite, _text, positionY);
}

void PopUpSystem::CreateLoadingPanel(engine::GameObject* Content) {
  engine::GameObject* parent = Content != nullptr ? Content : Canvas.Get();
  // A loading panel does not wait for the current pop-up as a dialogue does: it takes over as
  // current. A failed spawn leaves the old reference in place.
  if (PopUps* panel = SpawnPopUp(LoadingPopUp, parent)) m_currentPopUps = Ref<PopUps>(*panel);
}

PopUps* PopUpSystem::OpenDialogue(const engine::Prefab& popUpTemplate,
                                  engine::GameObject* Content) {
  // Nothing in this class clears m_currentPopUps when a button closes the box, so this test counts
  // on the reference becoming empty once its panel is destroyed.
  if (m_currentPopUps) return nullptr;
  PopUps* box = SpawnPopUp(popUpTemplate, Content != nullptr ? Content : Canvas.Get());
  if (box != nullptr) m_currentPopUps = Ref<PopUps>(*box);
  return box;
}

void PopUpSystem::CreateDialogueBox(const std::string& Description, const ui::SpriteRef& sprite,
                                    Callback YesBtnAct, Callback NoBtnAct,
                                    engine::GameObject* Content) {
  // While another pop-up is current the request is dropped, not queued: `box` is null and neither
  // callback is registered.
  if (PopUps* box = OpenDialogue(DialogueBox, Content)) {
    FillQuestionBox(*box, Description, sprite, std::move(YesBtnAct), std::move(NoBtnAct));
  }
}

void PopUpSystem::CreateWarningDialogueBox(const std::string& Description,
                                           const ui::SpriteRef& sprite, Callback OkBtnAct,
                                           engine::GameObject* Content) {
  if (PopUps* box = OpenDialogue(WarningDialogueBox, Content)) {
    FillWarningBox(*box, Description, sprite, std::move(OkBtnAct));
  }
}

void PopUpSystem::CreateRewardedDialogueBox(const std::string& Description,
                                            const ui::SpriteRef& sprite, Callback OkBtnAct,
                                            float WinningAmount, engine::GameObject* Content) {
  (void)WinningAmount;
  if (PopUps* box = OpenDialogue(RewardedDialogueBox, Content)) {
    FillRewardedBox(*box, Description, sprite, std::move(OkBtnAct), nullptr);
  }
}

void PopUpSystem::DeleteCurrentPopUps() {
  // The whole panel goes, not only its controller: a panel left without one could never
  // close again and would hide the screen for good.
  if (PopUps* current = m_currentPopUps.Get()) world().Destroy(&current->gameObject());
}

}  // namespace VELKO::PopupSystem
