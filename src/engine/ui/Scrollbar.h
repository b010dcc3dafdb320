#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

// A bar whose handle covers `size` of the track and sits at `value` (0..1); dragging the handle
// moves it, pressing the track outside the handle jumps the handle there. With numberOfSteps
// above 1 the value snaps to that many evenly spaced positions.
class Scrollbar : public Selectable {
 public:
  UiEvent<float> onValueChanged;
  Ref<RectTransform> handleRect;
  SlideDirection direction = SlideDirection::LeftToRight;
  int numberOfSteps = 0;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float size() const { return size_; }
  void SetSize(float size);

  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void BeforeChildLayout(TextMetrics& metrics) override;

 private:
  float Snapped(float value) const;
  void Set(float value, bool notify);
  float ValueAt(const PointerEvent& event) const;

  float value_ = 0.0f;
  float size_ = 0.2f;
  float grabOffset_ = 0.0f;  // where on the handle the press began, as a fraction of the track
};

}  // namespace engine::ui
