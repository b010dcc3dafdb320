#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;
class Scrollbar;

// A scroll view: dragging moves `content` inside `viewport` (its own rectangle when empty), kept
// within the content's edges, and a flick keeps it gliding while it slows down. Put a RectMask
// on the viewport so content outside it is hidden. The normalised position is 0 at the top
// (left) and 1 at the bottom (right); linked scroll bars follow it and move it (a bar that grows
// upwards reads 0 with the view at the bottom, where a log's newest line is).
class ScrollRect : public PointerTarget {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // Fraction of the glide speed left after one second.
  float decelerationRate = 0.135f;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  UiEvent<glm::vec2> onValueChanged;

  // From the last layout.
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = glm::vec2(0.0f); }

  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void BeforeChildLayout(TextMetrics& metrics) override;
  void Start() override;
  void Update(float deltaTime) override;

 private:
  // Content offset from the viewport's top-left (0 or below), and its lowest allowed value.
  glm::vec2 Offset() const;
  glm::vec2 MinOffset() const;
  // Moves the content so its offset is `offset`, clamped; returns the clamped offset.
  glm::vec2 MoveTo(glm::vec2 offset);
  const RectTransform* View() const;
  void SyncScrollbars();

  glm::vec2 dragStartOffset_{0.0f};
  glm::vec2 offset_{0.0f};            // where the content is meant to be, ahead of the next layout
  glm::vec2 anchoredAtLayout_{0.0f};  // the content's anchored position at the last layout
  glm::vec2 velocity_{0.0f};
  glm::vec2 lastDragPosition_{0.0f};
  double lastDragTime_ = 0.0;
  bool dragging_ = false;
  bool syncing_ = false;  // a scroll bar moves because the view moved: do not echo
};

}  // namespace engine::ui
