/*
 * Turns pointer positions into a 0..1 value and places the handle to match. A press records the
 * grip in grabOffset_; it and the drags that follow go through ValueAt and SetValue to Set, which
 * snaps, stores and notifies. Layout then derives the handle's anchors from value_ and size_.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Scrollbar::Snapped(float value) const {
  float v = std::clamp(value, 0.0f, 1.0f);
  if (numberOfSteps > 1) {
    // Five steps leave four gaps, so 0.3 becomes round(1.2) / 4 = 0.25.
    const float steps = static_cast<float>(numberOfSteps - 1);
    v = std::round(v * steps) / steps;
  }
  return v;
}

void Scrollbar::Set(float value, bool notify) {
  if (std::isnan(value)) return;  // not a number: the value stays
  const float v = Snapped(value);
  // Comparing after snapping keeps drags within one step from raising events.
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Invoke(v);
}

void Scrollbar::SetValue(float value) {
  Set(value, true);
}
void Scrollbar::SetValueWithoutNotify(float value) {
  Set(value, false);
}
void Scrollbar::SetSize(float size) {
  if (!std::isnan(size)) size_ = std::clamp(size, 0.0f, 1.0f);
}

float Scrollbar::ValueAt(const PointerEvent& event) const {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (rt == nullptr || size_ >= 1.0f) return value_;
  const float at = FractionAlong(rt->rect(), event.position, direction);
  // The handle's start travels over 1 - size_, which would be zero for a full-size handle, hence
  // the exit above. With size 0.2, a track press at 0.5 has offset 0.1 and gives 0.4 / 0.8 = 0.5.
  return (at - grabOffset_) / (1.0f - size_);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const RectTransform* rt = GetComponent<RectTransform>();
  if (rt == nullptr) return;
  const float at = FractionAlong(rt->rect(), event.position, direction);
  const float handleStart = value_ * (1.0f - size_);
  const bool onHandle = at >= handleStart && at <= handleStart + size_;
  // Grabbing the handle keeps the grip point under the pointer; pressing the track centres
  // the handle on the pointer.
  grabOffset_ = onHandle ? at - handleStart : size_ * 0.5f;
  SetValue(ValueAt(event));
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (IsInteractable()) SetValue(ValueAt(event));
}

void Scrollbar::BeforeChildLayout(TextMetrics& metrics) {
  Selectable::BeforeChildLayout(metrics);
  if (RectTransform* handle = handleRect.Get()) {
    const float start = value_ * (1.0f - size_);
    SetSpan(*handle, start, start + size_, direction);
  }
}

}  // namespace engine::ui
