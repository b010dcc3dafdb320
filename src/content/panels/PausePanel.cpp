#include "content/panels/PausePanel.h"

#include <glm/vec3.hpp>

#include "content/panels/Icons.h"
#include "content/panels/PanelIntro.h"
#include "content/panels/PanelKit.h"
#include "content/theme/Theme.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/pause/PauseMenu.h"

namespace content::panels {

using namespace engine::ui;
using game::pause::PauseMenu;

namespace {

Button& BuildPauseButton(engine::GameObject& root, engine::Ref<PauseMenu> menu) {
  RectTransform& rt = CreateRect(root, "PauseButton");
  rt.Place({1.0f, 0.0f}, {-48.0f, 48.0f}, {136.0f, 136.0f});
  Image& face = rt.gameObject().AddComponent<Image>();
  face.color = {0.07f, 0.09f, 0.16f, 0.72f};
  face.cornerRadius = 68.0f;
  rt.gameObject().AddComponent<Shadow>().offset = {0.0f, 6.0f};
  Button& button = rt.gameObject().AddComponent<Button>();
  button.targetGraphic = &face;
  Image& icon = CreatePanel(rt.gameObject(), "Icon", theme::kText, 0.0f);
  icon.sprite = PauseIcon();
  icon.raycastTarget = false;
  icon.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {72.0f, 72.0f});
  button.onClick.AddListener([menu] {
    PlayClick();
    if (PauseMenu* m = menu.Get()) m->Pause();
  });
  return button;
}

Text& CardLabel(engine::GameObject& card, const char* name, const char* text, float size,
                glm::vec4 color, bool bold, float height) {
  Text& label = CreateLabel(card, name, text, size, color);
  label.bold = bold;
  LayoutElement& e = label.gameObject().AddComponent<LayoutElement>();
  e.preferredHeight = height;
  return label;
}

}  // namespace

PauseUi BuildPauseUi(engine::World& world, PauseMenu& pauseMenu, int menuSceneIndex) {
  PauseUi ui;
  Canvas& canvas = CreateCanvas(world, "PauseCanvas", kPauseCanvasOrder);
  engine::GameObject& root = canvas.gameObject();
  // The button clicks are heard even in a scene without a listener of its own (several
  // listeners share one sound pass a frame).
  root.AddComponent<engine::audio::AudioListener>();
  ui.canvas = &canvas;
  const engine::Ref<PauseMenu> menu = &pauseMenu;
  ui.pauseButton = &BuildPauseButton(root, menu);

  // The panel: a dim over everything (so no press reaches the board) and a card in the middle.
  Image& dim = CreatePanel(root, "PausePanel", theme::kDim, 0.0f);
  dim.GetComponent<RectTransform>()->Stretch();
  engine::GameObject& panel = dim.gameObject();
  ui.panel = &panel;

  Image& card = CreatePanel(panel, "Card", theme::kPanel, 56.0f);
  card.gameObject().AddComponent<Shadow>().offset = {0.0f, 16.0f};
  RectTransform& cardRect = *card.GetComponent<RectTransform>();
  cardRect.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 0.0f});
  VerticalLayoutGroup& column = card.gameObject().AddComponent<VerticalLayoutGroup>();
  column.padding = {100.0f, 100.0f, 72.0f, 88.0f};
  column.spacing = 36.0f;
  column.childAlignment = TextAnchor::UpperCenter;
  column.childForceExpandWidth = true;
  card.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;

  // A round badge with the pause sign above the title.
  RectTransform& badgeRow = CreateRect(card.gameObject(), "BadgeRow");
  badgeRow.gameObject().AddComponent<LayoutElement>().preferredHeight = 128.0f;
  Image& badge = CreatePanel(badgeRow.gameObject(), "Badge",
                             glm::vec4(glm::vec3(theme::kPrimary), 0.22f), 64.0f);
  badge.raycastTarget = false;
  badge.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {128.0f, 128.0f});
  Image& sign = CreatePanel(badge.gameObject(), "Sign", theme::kPrimary, 0.0f);
  sign.sprite = PauseIcon();
  sign.raycastTarget = false;
  sign.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {72.0f, 72.0f});
  CardLabel(card.gameObject(), "Title", "Paused", theme::kTitleSize, theme::kText, true, 104.0f);
  CardLabel(card.gameObject(), "Subtitle", "The board will wait for you.", 40.0f, theme::kMutedText,
            false, 64.0f);

  ui.resumeButton = &ActionButton(card.gameObject(), "ResumeButton", "Resume", theme::kSuccess,
                                  PlayIcon(), [menu] {
                                    if (PauseMenu* m = menu.Get()) m->Resume();
                                  });
  ui.restartButton = &ActionButton(card.gameObject(), "RestartButton", "Restart", theme::kPrimary,
                                   RestartIcon(), [menu] {
                                     if (PauseMenu* m = menu.Get()) m->RestartGame();
                                   });
  ui.leaveButton = &ActionButton(card.gameObject(), "LeaveButton", "Leave", theme::kDanger,
                                 HomeIcon(), [menu, menuSceneIndex] {
                                   if (PauseMenu* m = menu.Get()) m->SceneLoader(menuSceneIndex);
                                 });
  // The die's seal, small under the card: which die the match is sealed with.
  Text& seal = CreateLabel(panel, "SealLabel", "", 30.0f, theme::kMutedText);
  seal.raycastTarget = false;
  seal.GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -96.0f}, {900.0f, 48.0f});
  ui.sealLabel = &seal;

  PanelIntro& intro = panel.AddComponent<PanelIntro>();
  intro.group = &panel.AddComponent<CanvasGroup>();
  intro.card = &cardRect;

  pauseMenu.pauseMenu = &panel;
  panel.SetActive(false);
  return ui;
}

}  // namespace content::panels
