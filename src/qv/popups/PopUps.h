#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace VELKO::PopupSystem {

using engine::Ref;
namespace ui = engine::ui;

// Whether a floating text fades where it appears instead of drifting up; the program that uses
// the library sets it (from its own motion setting) when it starts and whenever that changes.
inline engine::WorldStatic<bool> floatingTextsStill{false};

// The widgets of each pop-up kind inside a pop-up's own template. A template fills in only
// the record of its own kind; what a PopUps does depends on which references are present.
struct FloatingPopUps {
  float floatingSpeed = 0.0f;              // upward drift, canvas units per second
  float floatingTransparencySpeed = 0.0f;  // icon opacity lost per second (the text: half)
  Ref<ui::Image> IconImg;
  Ref<ui::Text> AmountText;
};

struct DialogueBoxPopUps {
  Ref<ui::Text> DescriptionText;
  Ref<ui::Button> YesBtn;
  Ref<ui::Button> NoBtn;
  Ref<ui::Image> DialogueBoxImage;
};

struct WarningDialogueBoxPopUps {
  Ref<ui::Text> DescriptionText;
  Ref<ui::Button> OkBtn;
  Ref<ui::Button> CloseBtn;
  Ref<ui::Image> DialogueBoxImage;
  ui::SpriteRef WarningSprite;  // shown when the caller gives no picture
};

struct RewardedDialogueBoxPopUps {
  Ref<ui::Text> DescriptionText;
  Ref<ui::Button> OkBtn;
  Ref<ui::Button> WantMoreBtn;
  Ref<ui::Image> DialogueBoxImage;
};

// The controller on every pop-up template: closes its panel when one of its buttons is
// pressed, and drifts (unless floatingTextsStill) and fades a floating text until it has
// vanished.
class PopUps : public engine::Component {
 public:
  FloatingPopUps floatingPopUps;
  DialogueBoxPopUps dialogueBoxPopUps;
  PopupSystem::WarningDialogueBoxPopUps WarningDialogueBoxPopUps;
  RewardedDialogueBoxPopUps rewardedDialogueBoxPopUps;
  Ref<ui::Button> customCloseButton;

  // Adds the closing handlers to the present buttons, before the creator adds its own.
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  void CloseOn(ui::Button* button);
};

// The loading panel's label and spinner: the label gains one character per step and starts
// over at `endString`; the icon turns about the axis that faces the player.
class Property_LoadingPopups : public engine::Component {
 public:
  Ref<ui::Text> loadingText;
  float loadingTime = 0.75f;
  std::string startString = "Loading";
  std::string endString = "Loading....";
  char16_t character = u'.';
  Ref<ui::Image> loadingIcon;
  float loadingSpeed = -180.0f;
  Ref<ui::Button> CancelButton;
  float minTime = 0.0f;

  void Awake() override;
  void Update(float deltaTime) override;
  void StartLoading();
};

}  // namespace VELKO::PopupSystem
