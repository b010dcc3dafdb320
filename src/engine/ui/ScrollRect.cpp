#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine::ui {

namespace {
// Below this speed (canvas units a second) a glide stops.
constexpr float kRestSpeed = 1.0f;

// A bar that grows upwards (or leftwards) reads 0 at the bottom (right) end of the view.
float BarValueFor(const Scrollbar& bar, float normalized) {
  const bool reversed =
      bar.direction == SlideDirection::BottomToTop || bar.direction == SlideDirection::RightToLeft;
  return reversed ? 1.0f - normalized : normalized;
}
}  // namespace

const RectTransform* ScrollRect::View() const {
  if (const RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::Offset() const {
  const RectTransform* c = content.Get();
  const RectTransform* v = View();
  if (c == nullptr || v == nullptr) return glm::vec2(0.0f);
  return {c->rect().x - v->rect().x, c->rect().y - v->rect().y};
}

glm::vec2 ScrollRect::MinOffset() const {
  const RectTransform* c = content.Get();
  const RectTransform* v = View();
  if (c == nullptr || v == nullptr) return glm::vec2(0.0f);
  return glm::min(glm::vec2(0.0f), glm::vec2(v->rect().w - c->rect().w, v->rect().h - c->rect().h));
}

glm::vec2 ScrollRect::MoveTo(glm::vec2 offset) {
  RectTransform* c = content.Get();
  if (c == nullptr) return offset_;
  const glm::vec2 lowest = MinOffset();
  glm::vec2 target = glm::clamp(offset, lowest, glm::vec2(0.0f));
  if (!horizontal) target.x = offset_.x;
  if (!vertical) target.y = offset_.y;
  const glm::vec2 moved = target - offset_;
  if (moved != glm::vec2(0.0f)) {
    c->anchoredPosition += moved;
    offset_ = target;
    onValueChanged.Invoke(normalizedPosition());
  }
  return target;
}

glm::vec2 ScrollRect::normalizedPosition() const {
  const glm::vec2 lowest = MinOffset();
  glm::vec2 n{0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    if (lowest[axis] < 0.0f) n[axis] = std::clamp(offset_[axis] / lowest[axis], 0.0f, 1.0f);
  }
  return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  StopMovement();
  MoveTo(glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f)) * MinOffset());
}

void ScrollRect::OnPointerDown(const PointerEvent& event) {
  // Pressed on the view itself: the drag follows the pointer from the press on.
  StopMovement();
  dragging_ = true;
  dragStartOffset_ = offset_;
  lastDragPosition_ = event.position;
  lastDragTime_ = world().time().realtimeSinceStartup;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  const double now = world().time().realtimeSinceStartup;
  if (!dragging_) {
    // The press began on an item inside: the drag starts now, where the pointer is.
    dragging_ = true;
    StopMovement();
    dragStartOffset_ = offset_ - (event.position - event.pressPosition);
  } else if (const auto dt = static_cast<float>(now - lastDragTime_); dt > 0.0f) {
    const glm::vec2 sample = (event.position - lastDragPosition_) / dt;
    velocity_ = glm::mix(velocity_, sample, 0.5f);  // smooths jittery pointer samples
  }
  MoveTo(dragStartOffset_ + (event.position - event.pressPosition));
  lastDragPosition_ = event.position;
  lastDragTime_ = now;
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  (void)event;
  dragging_ = false;
  if (!inertia) StopMovement();
}

void ScrollRect::OnPointerUp(const PointerEvent& event) {
  // A press on the view released without moving ends its drag too.
  OnEndDrag(event);
}

void ScrollRect::Update(float deltaTime) {
  (void)deltaTime;
  if (dragging_ || velocity_ == glm::vec2(0.0f)) return;
  // Scrolling is part of the interface: it glides in real time, also while paused.
  const float dt = world().time().unscaledDeltaTime;
  const glm::vec2 wanted = offset_ + velocity_ * dt;
  const glm::vec2 reached = MoveTo(wanted);
  velocity_ *= std::pow(decelerationRate, dt);
  for (int axis = 0; axis < 2; ++axis) {
    if (reached[axis] != wanted[axis] || std::abs(velocity_[axis]) < kRestSpeed) {
      velocity_[axis] = 0.0f;
    }
  }
}

void ScrollRect::Start() {
  const Ref<ScrollRect> self = this;
  auto link = [&self](Scrollbar* bar, int axis) {
    if (bar == nullptr) return;
    const Ref<Scrollbar> barRef = bar;
    bar->onValueChanged.AddListener([self, barRef, axis](float value) {
      ScrollRect* view = self.Get();
      const Scrollbar* source = barRef.Get();
      if (view == nullptr || source == nullptr || view->syncing_) return;
      glm::vec2 n = view->normalizedPosition();
      n[axis] = BarValueFor(*source, value);
      view->SetNormalizedPosition(n);
    });
  };
  link(horizontalScrollbar.Get(), 0);
  link(verticalScrollbar.Get(), 1);
}

void ScrollRect::BeforeChildLayout(TextMetrics& metrics) {
  (void)metrics;
  // The content may have been resized or moved since: re-read where it is (the last layout's
  // place plus any move since) and keep it inside.
  if (const RectTransform* c = content.Get()) {
    offset_ = Offset() + (c->anchoredPosition - anchoredAtLayout_);
    MoveTo(offset_);
    anchoredAtLayout_ = c->anchoredPosition;
  }
  SyncScrollbars();
}

void ScrollRect::SyncScrollbars() {
  const RectTransform* c = content.Get();
  const RectTransform* v = View();
  if (c == nullptr || v == nullptr) return;
  syncing_ = true;
  const glm::vec2 n = normalizedPosition();
  const glm::vec2 shown{c->rect().w > 0.0f ? std::min(1.0f, v->rect().w / c->rect().w) : 1.0f,
                        c->rect().h > 0.0f ? std::min(1.0f, v->rect().h / c->rect().h) : 1.0f};
  if (Scrollbar* bar = horizontalScrollbar.Get()) {
    bar->SetSize(shown.x);
    bar->SetValue(BarValueFor(*bar, n.x));
  }
  if (Scrollbar* bar = verticalScrollbar.Get()) {
    bar->SetSize(shown.y);
    bar->SetValue(BarValueFor(*bar, n.y));
  }
  syncing_ = false;
}

}  // namespace engine::ui
