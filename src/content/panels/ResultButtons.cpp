#include "content/panels/ResultButtons.h"

#include "content/panels/Icons.h"
#include "content/panels/OrientationLayout.h"
#include "content/panels/PanelKit.h"
#include "content/theme/Theme.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardNavigation.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/pause/PauseMenu.h"

namespace content::panels {

using namespace engine::ui;
using game::pause::PauseMenu;

namespace {

constexpr float kBarHeight = 260.0f;
constexpr glm::vec2 kButtonSize{460.0f, 140.0f};
constexpr float kMarginWidth = 700.0f;  // within the margin beside a screen-high board

// One half of the bottom bar (from `left`, 0 or 0.5, of the width), holding one button; in
// landscape the foot of the left or the right margin.
engine::GameObject& Half(engine::GameObject& root, const char* name, float left) {
  RectTransform& half = CreateRect(root, name);
  half.anchorMin = {left, 1.0f};
  half.anchorMax = {left + 0.5f, 1.0f};
  half.pivot = {0.5f, 1.0f};
  half.anchoredPosition = {0.0f, 0.0f};
  half.sizeDelta = {0.0f, kBarHeight};
  const float side = left == 0.0f ? 0.0f : 1.0f;
  PlaceInLandscape(half.gameObject(), {{side, 1.0f}, {0.0f, 0.0f}, {kMarginWidth, kBarHeight}});
  return half.gameObject();
}

}  // namespace

ResultButtons BuildResultButtons(engine::World& world, PauseMenu& pauseMenu, int menuSceneIndex,
                                 engine::Transform* parent) {
  ResultButtons result;
  Canvas& canvas = CreateCanvas(world, "ResultButtons", kResultCanvasOrder);
  engine::GameObject& root = canvas.gameObject();
  if (parent != nullptr) root.transform().SetParent(parent, false);
  root.AddComponent<engine::audio::AudioListener>();    // the clicks are heard in any scene
  root.AddComponent<engine::ui::KeyboardNavigation>();  // shown with the results only
  result.root = &root;

  // A bar across the bottom: a soft fade of the panel colour behind two buttons side by side,
  // each in its half. In landscape the board fills the height, so the bar goes and each button
  // moves to the foot of a side margin, off the board.
  Image& bar = CreatePanel(root, "Bar", glm::vec4(0.07f, 0.09f, 0.16f, 0.82f), 0.0f);
  RectTransform& barRect = *bar.GetComponent<RectTransform>();
  barRect.anchorMin = {0.0f, 1.0f};
  barRect.anchorMax = {1.0f, 1.0f};
  barRect.pivot = {0.5f, 1.0f};
  barRect.anchoredPosition = {0.0f, 0.0f};
  barRect.sizeDelta = {0.0f, kBarHeight};
  PlaceInLandscape(bar.gameObject(), {{0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}});

  const engine::Ref<PauseMenu> menu = &pauseMenu;
  engine::GameObject& leaveSide = Half(root, "LeaveSide", 0.0f);
  result.leaveButton = &ActionButton(leaveSide, "LeaveButton", "Leave", theme::kNeutral, HomeIcon(),
                                     [menu, menuSceneIndex] {
                                       if (PauseMenu* m = menu.Get())
                                         m->SceneLoader(menuSceneIndex);
                                     });
  engine::GameObject& againSide = Half(root, "PlayAgainSide", 0.5f);
  result.playAgainSide = &againSide;
  result.leaveButton->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, kButtonSize);
  if (!pauseMenu.restartable) return result;
  result.playAgainButton = &ActionButton(againSide, "PlayAgainButton", "Play again",
                                         theme::kSuccess, RestartIcon(), [menu] {
                                           if (PauseMenu* m = menu.Get()) m->RestartGame();
                                         });
  result.playAgainButton->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                               kButtonSize);
  return result;
}

}  // namespace content::panels
