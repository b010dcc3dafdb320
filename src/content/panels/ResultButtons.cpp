/*
 * Builds a bar with the two buttons offered after a match, on a canvas of its own. The canvas
 * holds a full-width bar, the bar a centred row of fixed width, and the row lays out the buttons
 * made by ActionButton. Presses go to the PauseMenu, the same object that serves the pause panel.
 */
#include "content/panels/ResultButtons.h"

#include "content/panels/Icons.h"
#include "content/panels/PanelKit.h"
#include "content/theme/Theme.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/pause/PauseMenu.h"

namespace content::panels {

using namespace engine::ui;
using game::pause::PauseMenu;

ResultButtons BuildResultButtons(engine::World& world, PauseMenu& pauseMenu, int menuSceneIndex,
                                 engine::Transform* parent) {
  ResultButtons result;
  // The order of 10 is below the pause canvas's 20, so an open pause panel also covers these
  // buttons.
  Canvas& canvas = CreateCanvas(world, "ResultButtons", kResultCanvasOrder);
  engine::GameObject& root = canvas.gameObject();
  // Parenting the canvas ties its visibility to the parent's. With null it stays where
  // CreateCanvas put it, and the caller must show and hide it through root.
  if (parent != nullptr) root.transform().SetParent(parent, false);
  root.AddComponent<engine::audio::AudioListener>();  // the clicks are heard in any scene
  result.root = &root;

  // A bar across the bottom: a soft fade of the panel colour behind two buttons side by side.
  Image& bar = CreatePanel(root, "Bar", glm::vec4(0.07f, 0.09f, 0.16f, 0.82f), 0.0f);
  RectTransform& barRect = *bar.GetComponent<RectTransform>();
  // Vertical anchors count from the top, so 1 is the bottom edge. With the pivot there too, the
  // 260 units extend upwards from the screen's edge.
  barRect.anchorMin = {0.0f, 1.0f};
  barRect.anchorMax = {1.0f, 1.0f};
  barRect.pivot = {0.5f, 1.0f};
  barRect.anchoredPosition = {0.0f, 0.0f};
  barRect.sizeDelta = {0.0f, 260.0f};
  // The buttons keep to a phone-wide row in the middle, however wide the screen.
  RectTransform& rowRect = CreateRect(bar.gameObject(), "Row");
  rowRect.anchorMin = {0.5f, 0.0f};
  rowRect.anchorMax = {0.5f, 1.0f};
  // The anchors meet at the middle horizontally, so 1080 is the real width; vertically they span
  // the bar, so 0 means its full height.
  rowRect.sizeDelta = {1080.0f, 0.0f};
  HorizontalLayoutGroup& row = rowRect.gameObject().AddComponent<HorizontalLayoutGroup>();
  // Padding and spacing leave 1080 - 112 - 40 = 928 units, or 464 for each button when shared
  // evenly.
  row.padding = {56.0f, 56.0f, 64.0f, 64.0f};
  row.spacing = 40.0f;
  row.childAlignment = TextAnchor::MiddleCenter;
  row.childForceExpandWidth = true;

  const engine::Ref<PauseMenu> menu = &pauseMenu;
  // Added first, so it stands left of "Play again".
  result.leaveButton = &ActionButton(rowRect.gameObject(), "LeaveButton", "Leave", theme::kNeutral,
                                     HomeIcon(), [menu, menuSceneIndex] {
                                       if (PauseMenu* m = menu.Get())
                                         m->SceneLoader(menuSceneIndex);
                                     });
  result.playAgainButton = &ActionButton(rowRect.gameObject(), "PlayAgainButton", "Play again",
                                         theme::kSuccess, RestartIcon(), [menu] {
                                           if (PauseMenu* m = menu.Get()) m->RestartGame();
                                         });
  return result;
}

}  // namespace content::panels
