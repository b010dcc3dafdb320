#include "content/panels/PausePanel.h"

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <utility>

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
#include "engine/ui/KeyboardNavigation.h"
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
  // Half of the 136 unit side, which turns the square into a circle.
  face.cornerRadius = 68.0f;
  rt.gameObject().AddComponent<Shadow>().offset = {0.0f, 6.0f};
  Button& button = rt.gameObject().AddComponent<Button>();
  button.targetGraphic = &face;
  Image& icon = CreatePanel(rt.gameObject(), "Icon", theme::kText, 0.0f);
  icon.sprite = PauseIcon();
  // Without this the sign would take the presses meant for the button around it.
  icon.raycastTarget = false;
  icon.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {72.0f, 72.0f});
  // The handler can outlive the menu, so it keeps a Ref and does nothing when the lookup gives
  // null.
  button.onClick.AddListener([menu] {
    PlayClick();
    if (PauseMenu* m = menu.Get()) m->Pause();
  });
  return button;
}

// The fixed preferred height makes the column reserve the same space whatever the text measures,
// so a change of wording does not move the rows below.
Text& CardLabel(engine::GameObject& card, const char* name, const char* text, float size,
                glm::vec4 color, bool bold, float height) {
  Text& label = CreateLabel(card, name, text, size, color);
  label.bold = bold;
  LayoutElement& e = label.gameObject().AddComponent<LayoutElement>();
  e.preferredHeight = height;
  return label;
}

// "Leave the match?" over the pause panel of a Blitz match: leaving forfeits the stake, so it
// is asked first; "Stay" (or the back key) keeps the match paused.
engine::GameObject& BuildLeaveQuestion(engine::GameObject& root, std::function<void()> leave,
                                       int stake) {
  const Overlay overlay = BuildOverlay(root, "LeaveQuestion", "Leave the match?", 820.0f);
  engine::GameObject& panel = *overlay.panel;
  engine::GameObject& card = *overlay.card;
  const std::string loss = "You lose your stake of " + std::to_string(stake) + " coins.";
  CardLabel(card, "Subtitle", loss.c_str(), 40.0f, theme::kMutedText, false, 64.0f);
  AddCloseButton(overlay, "StayButton", "Stay", theme::kSuccess, PlayIcon());
  ActionButton(card, "LeaveButton", "Leave", theme::kDanger, HomeIcon(), std::move(leave));
  panel.SetActive(false);
  return panel;
}

}  // namespace

PauseUi BuildPauseUi(engine::World& world, PauseMenu& pauseMenu, int menuSceneIndex,
                     std::optional<int> blitzStake, std::function<void()> onLeave) {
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
  const Overlay overlay = BuildDimCard(root, "PausePanel", 820.0f);
  engine::GameObject& panel = *overlay.panel;
  ui.panel = &panel;
  engine::GameObject& card = *overlay.card;
  RectTransform& cardRect = *card.GetComponent<RectTransform>();

  // A round badge with the pause sign above the title.
  RectTransform& badgeRow = CreateRect(card, "BadgeRow");
  badgeRow.gameObject().AddComponent<LayoutElement>().preferredHeight = 128.0f;
  Image& badge = CreatePanel(badgeRow.gameObject(), "Badge",
                             glm::vec4(glm::vec3(theme::kPrimary), 0.22f), 64.0f);
  badge.raycastTarget = false;
  badge.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {128.0f, 128.0f});
  Image& sign = CreatePanel(badge.gameObject(), "Sign", theme::kPrimary, 0.0f);
  sign.sprite = PauseIcon();
  sign.raycastTarget = false;
  sign.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {72.0f, 72.0f});
  CardLabel(card, "Title", "Paused", theme::kTitleSize, theme::kText, true, 104.0f);
  CardLabel(card, "Subtitle", "The board will wait for you.", 40.0f, theme::kMutedText, false,
            64.0f);

  ui.resumeButton =
      &ActionButton(card, "ResumeButton", "Resume", theme::kSuccess, PlayIcon(), [menu] {
        if (PauseMenu* m = menu.Get()) m->Resume();
      });
  if (pauseMenu.restartable) {
    ui.restartButton =
        &ActionButton(card, "RestartButton", "Restart", theme::kPrimary, RestartIcon(), [menu] {
          if (PauseMenu* m = menu.Get()) m->RestartGame();
        });
  }
  auto leave = [menu, menuSceneIndex, onLeave = std::move(onLeave)] {
    if (onLeave) onLeave();
    if (PauseMenu* m = menu.Get()) m->SceneLoader(menuSceneIndex);
  };
  engine::Ref<engine::GameObject> question;
  if (blitzStake) question = &BuildLeaveQuestion(root, leave, *blitzStake);
  ui.leaveButton =
      &ActionButton(card, "LeaveButton", "Leave", theme::kDanger, HomeIcon(), [leave, question] {
        if (engine::GameObject* q = question.Get()) {
          q->SetActive(true);
        } else {
          leave();
        }
      });
  // The die's seal, small at the card's foot (clear of the first match's hint at the screen's
  // foot): which die the match is sealed with.
  Text& seal = CardLabel(card, "SealLabel", "", 30.0f, theme::kMutedText, false, 48.0f);
  seal.raycastTarget = false;
  ui.sealLabel = &seal;

  PanelIntro& intro = panel.AddComponent<PanelIntro>();
  intro.group = &panel.AddComponent<CanvasGroup>();
  intro.card = &cardRect;

  // The panel's buttons by the keyboard; the pause button beside it is the back key's.
  canvas.gameObject().AddComponent<engine::ui::KeyboardNavigation>().scope = &panel;

  pauseMenu.pauseMenu = &panel;
  panel.SetActive(false);
  return ui;
}

}  // namespace content::panels
