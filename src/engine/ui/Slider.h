#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

// Direction in which a slider's or scroll bar's value grows.
enum class SlideDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

// Fraction (0..1) of the rectangle at the point, along the direction.
float FractionAlong(const Rect& r, glm::vec2 point, SlideDirection direction);
// Anchors for a part covering [from, to] of its parent along the direction.
void SetSpan(RectTransform& part, float from, float to, SlideDirection direction);

// Picks a value in [minValue, maxValue] by pressing or dragging along its rectangle. The fill
// covers the track up to the value and the handle sits at the value.
class Slider : public Selectable {
 public:
  UiEvent<float> onValueChanged;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SlideDirection direction = SlideDirection::LeftToRight;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // Changing the range or rounding re-clamps the value (and tells the listeners if it moved).
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool whole);
  // With a step above 0 the value stops only at multiples of it (the highest one within the
  // range at the top), or at the minimum.
  float step() const { return step_; }
  void SetStep(float step);

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void BeforeChildLayout(TextMetrics& metrics) override;

 private:
  float Clamped(float value) const;
  void Set(float value, bool notify);
  void FollowPointer(const PointerEvent& event);

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool wholeNumbers_ = false;
  float step_ = 0.0f;
  float value_ = 0.0f;
};

}  // namespace engine::ui
