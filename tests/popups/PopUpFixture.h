/*
 * Builds the pop-up templates and the pop-up system that the tests work with. Each template
 * function returns a builder that fills an empty root object and stores references to its parts in
 * the component fields of that kind; MakeSystem creates a canvas and hands all five builders to a
 * system. The two search helpers find the resulting pop-ups by the names set in the builders, so
 * those names and the strings in the tests must stay in step.
 */
#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "qv/popups/PopUps.h"

namespace popuptest {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;
using VELKO::PopupSystem::PopUps;
using VELKO::PopupSystem::Property_LoadingPopups;

// Three distinct sprites let a test tell where a picture came from: the warning box's default, the
// caller's argument, or the template's own image.
inline const ui::SpriteRef kWarningPicture =
    ui::Sprite::FromDrawing("warning", nullptr, glm::vec2(64.0f));
inline const ui::SpriteRef kPicture = ui::Sprite::FromDrawing("picture", nullptr, glm::vec2(64.0f));
inline const ui::SpriteRef kTemplateIcon =
    ui::Sprite::FromDrawing("coin", nullptr, glm::vec2(64.0f));

inline ui::Button& AddButton(GameObject& root, const std::string& name) {
  return ui::CreateButton(root, name, name);
}
inline ui::Text& AddText(GameObject& root) {
  // Created with empty text, so wording found in a test was put there by the pop-up code.
  return ui::CreateLabel(root, "Description", "", 32.0f);
}
inline ui::Image& AddImage(GameObject& root) {
  return ui::CreatePanel(root, "Picture", glm::vec4(1.0f));
}

// Small templates of each pop-up kind, filled in the way the scene's templates are.
inline engine::Prefab FloatingTemplate(float transparencySpeed) {
  // The speed is captured by value, because the builder runs long after this function has
  // returned.
  return [transparencySpeed](GameObject& root) {
    root.SetName("Floating");
    root.AddComponent<ui::RectTransform>();
    auto& popUps = root.AddComponent<PopUps>();
    popUps.floatingPopUps.floatingSpeed = 120.0f;
    popUps.floatingPopUps.floatingTransparencySpeed = transparencySpeed;
    ui::Image& icon = AddImage(root);
    // Set so that a floating text created without a picture can be seen to keep the template's
    // icon.
    icon.sprite = kTemplateIcon;
    popUps.floatingPopUps.IconImg = Ref<ui::Image>(icon);
    popUps.floatingPopUps.AmountText = Ref<ui::Text>(AddText(root));
  };
}

inline engine::Prefab LoadingTemplate() {
  return [](GameObject& root) {
    root.SetName("Loading");
    root.AddComponent<ui::RectTransform>();
    // The loading panel carries two components. The system tracks the PopUps, and the tests reach
    // the loading part through GetComponent on it.
    root.AddComponent<PopUps>();
    auto& loading = root.AddComponent<Property_LoadingPopups>();
    loading.loadingText = Ref<ui::Text>(AddText(root));
    loading.loadingIcon = Ref<ui::Image>(AddImage(root));
    loading.CancelButton = Ref<ui::Button>(AddButton(root, "Cancel"));
  };
}

inline engine::Prefab QuestionTemplate() {
  return [](GameObject& root) {
    root.SetName("Question");
    root.AddComponent<ui::RectTransform>();
    // Must be a reference: a copy of this part would take the assignments below and leave the
    // component empty.
    auto& kind = root.AddComponent<PopUps>().dialogueBoxPopUps;
    kind.DescriptionText = Ref<ui::Text>(AddText(root));
    kind.YesBtn = Ref<ui::Button>(AddButton(root, "Yes"));
    kind.NoBtn = Ref<ui::Button>(AddButton(root, "No"));
    kind.DialogueBoxImage = Ref<ui::Image>(AddImage(root));
    // Starts with a picture on purpose. A question box created with a null picture ends up with no
    // sprite, which shows that null is written over the template's image.
    kind.DialogueBoxImage->sprite = kTemplateIcon;
  };
}

inline engine::Prefab WarningTemplate() {
  return [](GameObject& root) {
    root.SetName("Warning");
    root.AddComponent<ui::RectTransform>();
    auto& kind = root.AddComponent<PopUps>().WarningDialogueBoxPopUps;
    kind.DescriptionText = Ref<ui::Text>(AddText(root));
    kind.OkBtn = Ref<ui::Button>(AddButton(root, "Ok"));
    kind.CloseBtn = Ref<ui::Button>(AddButton(root, "Close"));
    kind.DialogueBoxImage = Ref<ui::Image>(AddImage(root));
    // Kept apart from the image itself; it appears when a warning is created without a picture of
    // its own.
    kind.WarningSprite = kWarningPicture;
  };
}

inline engine::Prefab RewardedTemplate() {
  return [](GameObject& root) {
    root.SetName("Rewarded");
    root.AddComponent<ui::RectTransform>();
    auto& kind = root.AddComponent<PopUps>().rewardedDialogueBoxPopUps;
    kind.DescriptionText = Ref<ui::Text>(AddText(root));
    kind.OkBtn = Ref<ui::Button>(AddButton(root, "Ok"));
    kind.WantMoreBtn = Ref<ui::Button>(AddButton(root, "WantMore"));
    kind.DialogueBoxImage = Ref<ui::Image>(AddImage(root));
  };
}

// A pop-up system of either copy on a canvas, with the templates above.
template <typename System>
System& MakeSystem(engine::World& world, float transparencySpeed = 2.0f) {
  // Works for both system classes because it relies only on field names they share. With the
  // default speed of 2 a floating text is gone after about 1 s; a speed of 0 keeps it for good.
  ui::Canvas& canvas = ui::CreateCanvas(world, "Canvas", 10);
  GameObject& holder = ui::CreateRect(canvas.gameObject(), "Floating Holder").gameObject();
  // The system is added before its fields are filled, so it must not need the canvas, the holder
  // or the templates while it is being added.
  System& system = canvas.gameObject().template AddComponent<System>();
  system.Canvas = Ref<GameObject>(canvas.gameObject());
  system.FloatingPopupHolder = Ref<GameObject>(holder);
  system.FloatingTextPopUp = FloatingTemplate(transparencySpeed);
  system.LoadingPopUp = LoadingTemplate();
  system.DialogueBox = QuestionTemplate();
  system.WarningDialogueBox = WarningTemplate();
  system.RewardedDialogueBox = RewardedTemplate();
  return system;
}

// The live (not yet removed) objects of that name.
inline int CountNamed(engine::World& world, const std::string& name) {
  int count = 0;
  for (const auto& object : world.Objects()) {
    // Objects already marked for removal are skipped, so a closed pop-up stops counting even
    // before the frame has ended.
    if (object->Name() == name && !object->IsDestroyPending()) ++count;
  }
  return count;
}

// Gives the earliest live match in the world's order, or null. The pointer is good only while the
// object exists; hold a Ref where a test steps past the removal.
inline GameObject* FirstNamed(engine::World& world, const std::string& name) {
  for (const auto& object : world.Objects()) {
    if (object->Name() == name && !object->IsDestroyPending()) return object.get();
  }
  return nullptr;
}

}  // namespace popuptest
