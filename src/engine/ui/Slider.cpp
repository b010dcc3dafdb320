/*
 * Keeps a number within a range and converts between it and a place along a track, in four
 * directions. Each change of value, range or rounding goes through Set, which adjusts the value
 * and tells listeners only if it differs. A press or drag becomes a fraction of the track and then
 * a value; the fill and handle are not moved there but get their anchors from the value at the
 * next layout.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float FractionAlong(const Rect& r, glm::vec2 point, SlideDirection direction) {
  const bool horizontal =
      direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft;
  const float length = horizontal ? r.w : r.h;
  if (length <= 0.0f) return 0.0f;
  const float along = horizontal ? (point.x - r.x) / length : (point.y - r.y) / length;
  const float f = std::clamp(along, 0.0f, 1.0f);
  // With y pointing down, an upward direction is the reversed one: on a track from y 100 with
  // height 200, a point at 150 lies at 0.25 and reads 0.75 for BottomToTop.
  const bool reversed =
      direction == SlideDirection::RightToLeft || direction == SlideDirection::BottomToTop;
  return reversed ? 1.0f - f : f;
}

void SetSpan(RectTransform& part, float from, float to, SlideDirection direction) {
  part.anchorMin = glm::vec2(0.0f);
  part.anchorMax = glm::vec2(1.0f);
  switch (direction) {
    case SlideDirection::LeftToRight:
      part.anchorMin.x = from;
      part.anchorMax.x = to;
      break;
    case SlideDirection::RightToLeft:
      part.anchorMin.x = 1.0f - to;
      part.anchorMax.x = 1.0f - from;
      break;
    case SlideDirection::TopToBottom:
      part.anchorMin.y = from;
      part.anchorMax.y = to;
      break;
    case SlideDirection::BottomToTop:
      part.anchorMin.y = 1.0f - to;
      part.anchorMax.y = 1.0f - from;
      break;
  }
}

float Slider::Clamped(float value) const {
  float v = std::clamp(value, min_, max_);
  if (wholeNumbers_) v = std::round(v);
  if (step_ > 0.0f) {
    v = std::round(v / step_) * step_;
    // Rounding to the nearest multiple can pass the maximum: with max 10 and step 4, 10 rounds to
    // 12 and falls back to 8. The next line covers the lower end, where min 1 and step 5 turn 2
    // into 0 and then 1.
    if (v > max_) v = std::floor(max_ / step_) * step_;
    v = std::max(v, min_);
  }
  return v;
}

void Slider::Set(float value, bool notify) {
  if (std::isnan(value)) return;  // not a number: the value stays
  const float v = Clamped(value);
  if (v == value_) return;
  // Stored before the listeners run, so one that reads the value sees the new one, and one that
  // sets the same value again ends at the check above.
  value_ = v;
  if (notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float value) {
  Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Slider::SetMinValue(float value) {
  if (std::isnan(value)) return;
  min_ = value;
  // The other bound is pushed along to keep min_ <= max_, which std::clamp in Clamped requires.
  if (max_ < min_) max_ = min_;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  if (std::isnan(value)) return;
  max_ = value;
  if (min_ > max_) min_ = max_;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetStep(float step) {
  if (std::isnan(step)) return;
  step_ = std::max(step, 0.0f);
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // An empty range reads 0 instead of dividing by zero.
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(min_ + (max_ - min_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::FollowPointer(const PointerEvent& event) {
  // Only pointer input is blocked here; SetValue from code still works on a slider that is not
  // interactable.
  if (!IsInteractable()) return;
  // The handle's travel is its parent's rectangle; without a handle, the slider's own.
  const RectTransform* area = GetComponent<RectTransform>();
  if (const RectTransform* handle = handleRect.Get()) {
    if (const Transform* parent = handle->transform().Parent()) {
      if (const RectTransform* travel = parent->gameObject().GetComponent<RectTransform>()) {
        area = travel;
      }
    }
  }
  if (area == nullptr) return;
  SetNormalizedValue(FractionAlong(area->rect(), event.position, direction));
}

void Slider::OnPointerDown(const PointerEvent& event) {
  FollowPointer(event);
}
void Slider::OnDrag(const PointerEvent& event) {
  FollowPointer(event);
}

void Slider::BeforeChildLayout(TextMetrics& metrics) {
  Selectable::BeforeChildLayout(metrics);
  const float f = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) SetSpan(*fill, 0.0f, f, direction);
  if (RectTransform* handle = handleRect.Get()) SetSpan(*handle, f, f, direction);
}

}  // namespace engine::ui
