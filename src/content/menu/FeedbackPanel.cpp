/*
 * Builds the feedback form as a hidden overlay and connects it to a FeedbackSystem. BuildOverlay
 * supplies the dimmed panel and its card, LabelledField adds a caption and a field for each entry,
 * and the component receives pointers to the fields and to the panel. Send goes to that component,
 * while Close only hides the panel, so nothing here clears what was typed.
 */
#include "content/menu/MenuKit.h"
#include "content/menu/MenuPanels.h"
#include "content/panels/PanelKit.h"
#include "content/theme/Theme.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Widgets.h"
#include "game/services/FeedbackSystem.h"

namespace content::menu {

using namespace engine::ui;

namespace {

// A muted caption over a one-line field of the card.
InputField& LabelledField(engine::GameObject& card, const char* name, const char* caption,
                          const char* placeholder, int characterLimit) {
  // The caption is created before the field because the card's vertical layout stacks its
  // children. Its object name derives from the field's, as in "NameFieldLabel".
  Text& label = CreateLabel(card, std::string(name) + "Label", caption, 40.0f, theme::kMutedText,
                            TextAnchor::MiddleLeft);
  label.gameObject().AddComponent<LayoutElement>().preferredHeight = 56.0f;
  InputField& field = CreateInputField(card, name, placeholder, theme::kWidgets);
  field.characterLimit = characterLimit;
  field.gameObject().AddComponent<LayoutElement>().preferredHeight = 120.0f;
  return field;
}

}  // namespace

engine::GameObject& BuildFeedbackPanel(MenuContext& context) {
  // The card starts without a height of its own and fits its children, so every row added below
  // needs a preferred height.
  Overlay overlay = BuildOverlay(context.root, "FeedbackMenu", "Feedback", 920.0f);
  Text& hint = CreateLabel(*overlay.card, "Hint", "Tell us what you think of the game.", 40.0f,
                           theme::kMutedText);
  hint.gameObject().AddComponent<LayoutElement>().preferredHeight = 60.0f;

  // The component lives on an object of its own that stays active, so that it lets the
  // interstitial run again once the menu closes.
  auto& system = context.root.world()
                     .CreateGameObject("FeedbackSystem")
                     .AddComponent<game::services::FeedbackSystem>();
  system.name = &LabelledField(*overlay.card, "NameField", "Your name", "At least 3 letters", 40);
  system.email =
      &LabelledField(*overlay.card, "EmailField", "E-mail (optional)", "you@example.org", 80);
  system.feedback = &LabelledField(*overlay.card, "MessageField", "Message", "Your feedback", 500);
  system.FeedbackMenu = overlay.panel;

  // Both button actions capture a Ref and test it at each press, so a press after the target is
  // gone does nothing.
  const engine::Ref<game::services::FeedbackSystem> feedback = &system;
  panels::ActionButton(*overlay.card, "SendButton", "Send", theme::kSuccess, nullptr, [feedback] {
    if (auto* f = feedback.Get()) f->Send();
  });
  const engine::Ref<engine::GameObject> panel = overlay.panel;
  panels::ActionButton(*overlay.card, "CloseButton", "Close", theme::kPrimary, nullptr, [panel] {
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
  });
  // The form starts closed, and whoever opens it activates the returned object.
  overlay.panel->SetActive(false);
  return *overlay.panel;
}

}  // namespace content::menu
