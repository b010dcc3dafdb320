/*
 * Attaches closing handlers to pop-up buttons, fades floating texts until they remove themselves,
 * and animates a loading label and spinner. A PopUps acts on the references its template filled
 * in: Awake wires up the buttons, and Update does nothing unless both the floating icon and text
 * are present. The loading component works separately, stepping its label from an accumulated
 * timer.
 */
#include "qv/popups/PopUps.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VELKO::PopupSystem {

namespace {

// Labels hold UTF-8; the step character is one UTF-16 unit (a surrogate half is not a
// character of its own and is left out).
void AppendUtf8(std::string& text, char16_t unit) {
  const auto code = static_cast<unsigned>(unit);
  if (code < 0x80) {
    text.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    // Two bytes carry 5 + 6 bits: 0xE9 becomes 0xC3 0xA9.
    text.push_back(static_cast<char>(0xC0 | (code >> 6)));
    text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0xD800 || code > 0xDFFF) {
    text.push_back(static_cast<char>(0xE0 | (code >> 12)));
    text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace

void PopUps::CloseOn(ui::Button* button) {
  if (button == nullptr) return;
  // The handler captures a Ref by value and resolves it only when the button is pressed.
  const Ref<engine::GameObject> panel(gameObject());
  button->onClick.AddListener([panel] { engine::World::Current().Destroy(panel.Get()); });
}

void PopUps::Awake() {
  if (dialogueBoxPopUps.YesBtn && dialogueBoxPopUps.NoBtn) {
    CloseOn(dialogueBoxPopUps.YesBtn.Get());
    CloseOn(dialogueBoxPopUps.NoBtn.Get());
  }
  if (WarningDialogueBoxPopUps.OkBtn) {
    CloseOn(WarningDialogueBoxPopUps.OkBtn.Get());
    // CloseBtn may be absent, since CloseOn ignores null.
    CloseOn(WarningDialogueBoxPopUps.CloseBtn.Get());
  }
  if (rewardedDialogueBoxPopUps.OkBtn && rewardedDialogueBoxPopUps.WantMoreBtn) {
    CloseOn(rewardedDialogueBoxPopUps.OkBtn.Get());
    CloseOn(rewardedDialogueBoxPopUps.WantMoreBtn.Get());
  }
  CloseOn(customCloseButton.Get());
}

void PopUps::Update(float deltaTime) {
  ui::Image* icon = floatingPopUps.IconImg.Get();
  ui::Text* text = floatingPopUps.AmountText.Get();
  if (icon == nullptr || text == nullptr) return;
  const float fade = deltaTime * floatingPopUps.floatingTransparencySpeed;
  icon->color.a -= fade;
  // At speed 0.5 from full opacity, the icon is gone after 2 seconds and the text after 4, so the
  // panel has to wait for both.
  text->color.a -= fade * 0.5f;
  const float rise = floatingTextsStill.Get() ? 0.0f : deltaTime * floatingPopUps.floatingSpeed;
  if (auto* rect = GetComponent<ui::RectTransform>()) {
    rect->anchoredPosition.y -= rise;  // canvas y points down
  } else {
    transform().SetLocalPosition(transform().LocalPosition() +
                                 (transform().LocalRotation() * glm::vec3(0.0f, 1.0f, 0.0f)) *
                                     rise);
  }
  if (icon->color.a <= 0.0f && text->color.a <= 0.0f) world().Destroy(&gameObject());
}

void Property_LoadingPopups::Awake() {
  if (ui::Text* label = loadingText.Get()) label->text = startString;
}

void Property_LoadingPopups::Update(float deltaTime) {
  // The excess carries over: at 0.80 with a 0.75 step, 0.05 counts toward the next one.
  minTime += deltaTime;
  if (minTime > loadingTime) {
    StartLoading();
    minTime -= loadingTime;
  }
  if (ui::Image* icon = loadingIcon.Get()) {
    engine::Transform& spin = icon->transform();
    spin.SetLocalRotation(
        spin.LocalRotation() *
        glm::angleAxis(glm::radians(deltaTime * loadingSpeed), glm::vec3(0.0f, 0.0f, 1.0f)));
  }
}

void Property_LoadingPopups::StartLoading() {
  ui::Text* label = loadingText.Get();
  if (label == nullptr) return;
  // With the defaults, the fourth step makes "Loading....", which equals endString and is reset in
  // the same call, so at most three dots are displayed.
  AppendUtf8(label->text, character);
  if (label->text == endString) label->text = startString;
}

}  // namespace VELKO::PopupSystem
