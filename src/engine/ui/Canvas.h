#pragma once

#include <glm/vec2.hpp>

#include "engine/core/World.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/StillDrawing.h"
#include "engine/ui/PaintContext.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

class Graphic;
class RectTransform;

// A screen-space overlay: the root of a tree of widgets (child objects with RectTransforms),
// drawn over the scene and given pointer presses before the scene. Canvases with a higher
// sorting order are drawn later and see presses first. Widgets are drawn in hierarchy order
// (a parent before its children, siblings in order), and a press goes to the topmost graphic
// under the pointer that is a raycast target; such a press never reaches the board. A canvas
// inside another canvas's tree is laid out, drawn and pressed on its own, over the whole screen.
class Canvas : public Drawable, public PointerOverlay {
 public:
  // For a canvas painted straight onto the cleared screen (nothing drawn under it): what stays
  // the same from frame to frame is kept as one picture and copied.
  bool keepStillDrawing = false;

  void SetSortingOrder(int order);
  int sortingOrder() const { return sortingOrder_; }
  // Canvas units to screen pixels (from the CanvasScaler, 1 without one).
  float ScaleFactor() const;

  // Lays the widgets out now with the metrics of the last draw (the estimate before the
  // first draw, and always when headless).
  void LayoutNow();
  // The measures of the last draw (the estimate for what it has not drawn).
  TextMetrics& Metrics() { return metrics_; }
  // The topmost raycast-target graphic at the screen point, from the last layout.
  Graphic* RaycastAt(glm::vec2 screen) const;
  // The widget the mouse rests over in this frame (none while a button is held, or when the
  // pointer is off the screen): the first hit of the canvases from the top one down.
  static PointerTarget* HoveredTarget();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Draw(Painter& painter, const Camera& camera) override;
  bool IsOverlay() const override { return true; }

  int OverlaySortOrder() const override { return sortingOrder_; }
  bool HandlePointerDown(glm::vec2 screen) override;
  void HandlePointerHeld(glm::vec2 screen) override;
  void HandlePointerUp(glm::vec2 screen) override;

 private:
  void Layout(TextMetrics& metrics);
  void LayoutNode(RectTransform& rt, const Rect& parent, float scale, TextMetrics& metrics,
                  bool mirror);
  void PaintNode(GameObject& object, PaintContext& context);
  PointerEvent MakeEvent(glm::vec2 screen);
  bool OwnsSubtree(const GameObject& object) const;

  int sortingOrder_ = 0;
  bool registered_ = false;  // in the world's overlays, between OnEnable and OnDisable
  MeasureCache metrics_;
  StillDrawing still_;
  Ref<PointerTarget> pressed_;
  Ref<PointerTarget> dragged_;
  glm::vec2 pressPosition_{0.0f};
  glm::vec2 lastPosition_{0.0f};
  bool dragging_ = false;
};

}  // namespace engine::ui
