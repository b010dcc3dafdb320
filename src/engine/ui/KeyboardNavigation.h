#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Moves a visible focus over the buttons and switches of its canvas with the keyboard: Tab,
// Down and Right go to the next in reading order (rows from the top, each from its start side),
// Up and Left to the one before, Enter presses the focused one as a tap would. Only widgets a
// tap could reach count (a pop-up over a panel hides the panel's buttons). The focus ring is
// a frame of four strips drawn over the canvas, hidden until a key moves the focus. A focused
// widget that a pop-up covers or a panel change hides is remembered, and the focus goes to the
// first widget now shown; when the newest remembered one can be reached again (its pop-up
// closed, its panel came back), the focus returns to it.
class KeyboardNavigation : public Component {
 public:
  glm::vec4 ringColor{1.0f, 0.84f, 0.2f, 1.0f};
  float ringWidth = 8.0f;  // canvas units
  // When set, only the widgets under this object count, and the keys act only while it is shown
  // (a panel of a canvas whose other widgets the keys leave alone).
  Ref<GameObject> scope;

  const Ref<Selectable>& focused() const { return focused_; }

  void Awake() override;
  void Update(float deltaTime) override;

 private:
  std::vector<Selectable*> Reachable() const;
  void Move(int step);
  // Moves the focus off a widget a tap can no longer reach, or back to the one that was hidden.
  void KeepFocusReachable();
  void PlaceRing();

  static constexpr std::size_t kRememberedMax = 8;  // panels deep

  Ref<Selectable> focused_;
  std::vector<Ref<Selectable>> hidden_;  // focused widgets that were hidden, newest last
  Ref<RectTransform> ring_;
};

}  // namespace engine::ui
