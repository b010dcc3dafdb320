/*
 * Copies pop-up templates into the world and fills in the labels, pictures and buttons of the
 * copies. SpawnPopUp comes first and yields the PopUps whose records name the widgets;
 * ShowFloatingText calls it itself, while the Fill functions take a box the caller has already
 * spawned. The small helpers skip a widget whose reference is absent, so a template may leave out
 * a label or a button. No state is kept here between calls.
 */
#include "qv/popups/PopUpPanels.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VELKO::PopupSystem {

namespace {

void SetText(const Ref<ui::Text>& label, const std::string& text) {
  if (ui::Text* widget = label.Get()) widget->text = text;
}

void SetPicture(const Ref<ui::Image>& image, const ui::SpriteRef& sprite) {
  if (ui::Image* widget = image.Get()) widget->sprite = sprite;
}

void Run(const Ref<ui::Button>& button, Callback callback) {
  ui::Button* widget = button.Get();
  // Calling an empty std::function throws, so an absent callback is never registered and the
  // button keeps just the handlers it already has.
  if (widget == nullptr || !callback) return;
  widget->onClick.AddListener(std::move(callback));
}

}  // namespace

PopUps* SpawnPopUp(const engine::Prefab& popUpTemplate, engine::GameObject* parent) {
  engine::World& world = engine::World::Current();
  engine::GameObject& copy =
      world.Instantiate(popUpTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                        parent == nullptr ? nullptr : &parent->transform());
  PopUps* popUps = copy.GetComponent<PopUps>();
  // A copy without PopUps could not be filled in or closed by its buttons, so it is removed again
  // and the caller gets null.
  if (popUps == nullptr) world.Destroy(&copy);
  return popUps;
}

void ShowFloatingText(const engine::Prefab& floatingTemplate, engine::GameObject* holder,
                      const ui::SpriteRef& mainSprite, const std::string& text, float positionY) {
  PopUps* floating = SpawnPopUp(floatingTemplate, holder);
  if (floating == nullptr) return;
  if (mainSprite) SetPicture(floating->floatingPopUps.IconImg, mainSprite);
  SetText(floating->floatingPopUps.AmountText, text);
  // The position is given up from the parent's centre; canvas y points down.
  if (auto* rect = floating->GetComponent<ui::RectTransform>()) {
    rect->anchoredPosition = glm::vec2(0.0f, -positionY);
  }
}

void FillQuestionBox(PopUps& box, const std::string& description, const ui::SpriteRef& sprite,
                     Callback yes, Callback no) {
  DialogueBoxPopUps& kind = box.dialogueBoxPopUps;
  SetText(kind.DescriptionText, description);
  Run(kind.YesBtn, std::move(yes));
  Run(kind.NoBtn, std::move(no));
  // Set even when `sprite` is absent, which replaces the template's own picture; the warning box
  // instead falls back to its WarningSprite.
  SetPicture(kind.DialogueBoxImage, sprite);
}

void FillWarningBox(PopUps& box, const std::string& description, const ui::SpriteRef& sprite,
                    Callback ok) {
  WarningDialogueBoxPopUps& kind = box.WarningDialogueBoxPopUps;
  SetText(kind.DescriptionText, description);
  Run(kind.OkBtn, std::move(ok));
  SetPicture(kind.DialogueBoxImage, sprite ? sprite : kind.WarningSprite);
}

void FillRewardedBox(PopUps& box, const std::string& description, const ui::SpriteRef& sprite,
                     Callback ok, Callback wantMore) {
  RewardedDialogueBoxPopUps& kind = box.rewardedDialogueBoxPopUps;
  SetText(kind.DescriptionText, description);
  Run(kind.OkBtn, std::move(ok));
  Run(kind.WantMoreBtn, std::move(wantMore));
  SetPicture(kind.DialogueBoxImage, sprite);
}

}  // namespace VELKO::PopupSystem
