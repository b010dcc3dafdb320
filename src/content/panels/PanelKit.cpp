/*
 * Assembles the widgets that the panels share, so that buttons and dimmed cards look and sound the
 * same wherever they are used. The overlay builders stack: BuildOverlay adds a heading to what
 * BuildDimCard made, and AddCloseButton then puts an ActionButton on the finished card. A card's
 * children line up in the order they are added, so callers add content from top to bottom.
 */
#include "content/panels/PanelKit.h"

#include "content/sound/SoundBank.h"
#include "content/theme/Theme.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/BackKeyButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace content::panels {

using namespace engine::ui;

void PlayClick() {
  engine::audio::AudioSystem::Current().Play(content::sound::SoundBank::Shared().buttonClick,
                                             {engine::audio::MixerGroup::SFX, 0.8f, false});
}

Button& ActionButton(engine::GameObject& parent, std::string name, std::string label,
                     glm::vec4 color, SpriteRef icon, std::function<void()> action) {
  WidgetStyle style = theme::kWidgets;
  style.accent = color;
  Button& button = CreateButton(parent, std::move(name), std::move(label), style);
  // This width holds only where no layout group sets another, or until the caller places the
  // button itself.
  button.GetComponent<RectTransform>()->sizeDelta = {620.0f, theme::kButtonHeight};
  // Rows and columns give it their width; its height is fixed.
  button.gameObject().AddComponent<LayoutElement>().preferredHeight = theme::kButtonHeight;
  if (icon) {
    Image& image = CreatePanel(button.gameObject(), "Icon", theme::kText, 0.0f);
    image.sprite = std::move(icon);
    image.raycastTarget = false;
    image.GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {44.0f, 0.0f}, {56.0f, 56.0f});
    // The label centres in the space right of the icon.
    RectTransform& labelRect =
        *button.transform().Find("Label")->gameObject().GetComponent<RectTransform>();
    labelRect.anchoredPosition = {40.0f, 0.0f};
    // The negative width is taken off the button's own: at 620 wide the label gets 480, centred 40
    // to the right of the middle.
    labelRect.sizeDelta = {-140.0f, 0.0f};
  }
  // The click comes first, so it is already started when the action closes the panel or loads a
  // scene. An empty action leaves a button that only clicks.
  button.onClick.AddListener([run = std::move(action)] {
    PlayClick();
    if (run) run();
  });
  return button;
}

Overlay BuildDimCard(engine::GameObject& root, const char* name, float width) {
  using namespace engine::ui;
  Image& dim = CreatePanel(root, name, theme::kDim, 0.0f);
  dim.GetComponent<RectTransform>()->Stretch();
  Image& card = CreatePanel(dim.gameObject(), "Card", theme::kPanel, 56.0f);
  card.gameObject().AddComponent<Shadow>().offset = {0.0f, 16.0f};
  // The height of 0 is a placeholder: the fitter below sets it from the column's content.
  card.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {width, 0.0f});
  auto& column = card.gameObject().AddComponent<VerticalLayoutGroup>();
  column.padding = {72.0f, 72.0f, 64.0f, 72.0f};
  column.spacing = 32.0f;
  column.childForceExpandWidth = true;
  card.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  // The card is a child of the dim, so switching the dim on or off takes the card with it.
  return {&dim.gameObject(), &card.gameObject()};
}

Overlay BuildOverlay(engine::GameObject& root, const char* name, const char* title, float width) {
  using namespace engine::ui;
  Overlay overlay = BuildDimCard(root, name, width);
  Text& heading = CreateLabel(*overlay.card, "Title", title, 68.0f, theme::kText);
  heading.bold = true;
  heading.gameObject().AddComponent<LayoutElement>().preferredHeight = 110.0f;
  return overlay;
}

engine::ui::Button& AddCloseButton(const Overlay& overlay, std::string name, std::string label,
                                   glm::vec4 color, engine::ui::SpriteRef icon) {
  const engine::Ref<engine::GameObject> panel = overlay.panel;
  engine::ui::Button& close = ActionButton(*overlay.card, std::move(name), std::move(label), color,
                                           std::move(icon), [panel] {
                                             // Closing hides the panel and does not destroy it, so
                                             // the same overlay can be shown again by setting it
                                             // active.
                                             if (engine::GameObject* p = panel.Get())
                                               p->SetActive(false);
                                           });
  engine::ui::PressOnBackKey(*overlay.panel, close, engine::BackKeyHandler::kPopUp);
  return close;
}

}  // namespace content::panels
