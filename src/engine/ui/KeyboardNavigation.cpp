/*
 * Keeps a keyboard focus on one Selectable and frames it with a ring. Update handles at most one
 * move or press, then KeepFocusReachable corrects the focus and PlaceRing shows the result, so a
 * press that closes a panel is followed up in the same frame. Both moving and correcting rely on
 * Reachable, which works out the list afresh from layout and raycasts instead of storing it.
 */
#include "engine/ui/KeyboardNavigation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/math/Ring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentsOf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

void KeyboardNavigation::Awake() {
  RectTransform& ring = CreateRect(gameObject(), "FocusRing");
  ring.keepDirection = true;  // placed on the focused widget's final rectangle
  ring.anchorMin = ring.anchorMax = ring.pivot = {0.0f, 0.0f};
  // Start and end anchors of the top, bottom, left and right strips.
  const glm::vec2 edges[4][2] = {{{0.0f, 0.0f}, {1.0f, 0.0f}},
                                 {{0.0f, 1.0f}, {1.0f, 1.0f}},
                                 {{0.0f, 0.0f}, {0.0f, 1.0f}},
                                 {{1.0f, 0.0f}, {1.0f, 1.0f}}};
  for (const auto& edge : edges) {
    Image& strip = CreatePanel(ring.gameObject(), "Edge", ringColor);
    // Otherwise the strips could take presses, and the raycasts in Reachable, from widgets under
    // them.
    strip.raycastTarget = false;
    RectTransform& rt = *strip.GetComponent<RectTransform>();
    rt.anchorMin = edge[0];
    rt.anchorMax = edge[1];
    // The pivot lies on the edge itself, so the strip's thickness grows into the ring: the top
    // strip has pivot (0.5, 0) and extends downwards.
    rt.pivot = (edge[0] + edge[1]) * 0.5f;
    const bool across = edge[0].y == edge[1].y;
    rt.sizeDelta = across ? glm::vec2(0.0f, ringWidth) : glm::vec2(ringWidth, 0.0f);
    rt.anchoredPosition = {0.0f, 0.0f};
  }
  ring.gameObject().SetActive(false);
  ring_ = &ring;
}

namespace {
// Goes depth first, parents before children, and skips a hidden object with everything under it.
void CollectSelectables(const GameObject& object, std::vector<Selectable*>& into) {
  if (!object.ActiveInHierarchy()) return;
  ForEachComponent<Selectable>(object, [&into](Selectable& s) { into.push_back(&s); });
  for (const Transform* child : object.transform().Children()) {
    CollectSelectables(child->gameObject(), into);
  }
}
}  // namespace

std::vector<Selectable*> KeyboardNavigation::Reachable() const {
  std::vector<Selectable*> found;
  Canvas* canvas = GetComponent<Canvas>();
  if (canvas == nullptr) return found;
  canvas->LayoutNow();  // what a tap would reach now, panels opened this frame included
  std::vector<Selectable*> all;
  const GameObject* within = scope.Get();
  CollectSelectables(within != nullptr ? *within : gameObject(), all);
  for (Selectable* s : all) {
    if (!s->gameObject().ActiveInHierarchy() || !s->IsInteractable()) continue;
    const auto* rt = s->GetComponent<RectTransform>();
    // Without an area there is no middle to tap.
    if (rt == nullptr || rt->rect().w <= 0.0f || rt->rect().h <= 0.0f) continue;
    const Rect screen = rt->ScreenRect();
    const Graphic* hit =
        canvas->RaycastAt({screen.x + screen.w * 0.5f, screen.y + screen.h * 0.5f});
    // Reachable when a tap at its middle lands on it or on something inside it.
    bool inside = false;
    // The hit is often a child, such as a button's label, so its ancestors are searched for the
    // widget.
    for (const Transform* t = hit != nullptr ? &hit->transform() : nullptr; t != nullptr;
         t = t->Parent()) {
      if (t == &s->transform()) inside = true;
    }
    if (inside) found.push_back(s);
  }
  const bool rtl = i18n::RightToLeft();
  std::stable_sort(found.begin(), found.end(), [rtl](Selectable* a, Selectable* b) {
    const Rect ra = a->GetComponent<RectTransform>()->rect();
    const Rect rb = b->GetComponent<RectTransform>()->rect();
    const float rowA = ra.y + ra.h * 0.5f;
    const float rowB = rb.y + rb.h * 0.5f;
    // Middles no further apart than half the smaller height count as one row: with heights of 40,
    // middles at 100 and 115 are ordered by x, while 100 and 125 are ordered by y.
    if (std::abs(rowA - rowB) > std::min(ra.h, rb.h) * 0.5f) return rowA < rowB;
    return rtl ? ra.x > rb.x : ra.x < rb.x;
  });
  return found;
}

void KeyboardNavigation::Move(int step) {
  focused_ = StepInRing(Reachable(), focused_.Get(), step);
}

void KeyboardNavigation::KeepFocusReachable() {
  if (focused_.Get() == nullptr && hidden_.empty()) return;  // the keyboard is not in use
  const std::vector<Selectable*> reachable = Reachable();
  const auto canReach = [&reachable](const Selectable* s) {
    return s != nullptr && std::find(reachable.begin(), reachable.end(), s) != reachable.end();
  };
  // A remembered widget that can be reached again waits until the current focus is out of reach.
  if (canReach(focused_.Get())) return;
  // The newest hidden widget shown again takes the focus back; those hidden after it went with
  // their panels.
  for (std::size_t i = hidden_.size(); i-- > 0;) {
    if (Selectable* back = hidden_[i].Get(); canReach(back)) {
      focused_ = back;
      // Drops the restored entry and the newer ones. If a pop-up covers A and B inside it takes
      // the focus, A is remembered; when the pop-up closes, B is out of reach, A returns and the
      // list is empty again.
      hidden_.resize(i);
      return;
    }
  }
  if (focused_.Get() != nullptr) {
    hidden_.push_back(focused_);
    // Beyond the maximum the oldest entry is forgotten.
    if (hidden_.size() > kRememberedMax) hidden_.erase(hidden_.begin());
  }
  std::erase_if(hidden_, [](const Ref<Selectable>& s) { return s.Get() == nullptr; });
  // With nothing to reach the focus is empty, but hidden_ keeps its entries, so a later frame can
  // restore one.
  focused_ = reachable.empty() ? nullptr : reachable.front();
}

void KeyboardNavigation::PlaceRing() {
  RectTransform* ring = ring_.Get();
  if (ring == nullptr) return;
  const Selectable* target = focused_.Get();
  const bool show = target != nullptr && target->gameObject().ActiveInHierarchy();
  ring->gameObject().SetActive(show);
  if (!show) return;
  // Keeps the ring in front of siblings added since it was last placed.
  ring->transform().SetAsLastSibling();
  const Rect r = target->GetComponent<RectTransform>()->rect();
  const float gap = ringWidth;
  // The strips lie inside the ring, so growing it by their width on each side leaves the widget
  // uncovered: at (50, 20) sized 100 by 40 with width 8, the ring is at (42, 12) sized 116 by 56.
  ring->anchoredPosition = {r.x - gap, r.y - gap};
  ring->sizeDelta = {r.w + gap * 2.0f, r.h + gap * 2.0f};
}

void KeyboardNavigation::Update(float /*deltaTime*/) {
  if (const GameObject* within = scope.Get(); within != nullptr && !within->ActiveInHierarchy()) {
    // A hidden scope forgets the remembered widgets too, so showing it again starts without a
    // focus.
    focused_ = {};
    hidden_.clear();
    PlaceRing();
    return;
  }
  if (Input::GetKeyDown(Key::Tab) || Input::GetKeyDown(Key::Down) ||
      Input::GetKeyDown(Key::Right)) {
    Move(1);
  } else if (Input::GetKeyDown(Key::Up) || Input::GetKeyDown(Key::Left)) {
    Move(-1);
  } else if (Input::GetKeyDown(Key::Return)) {
    // Checked again here, because the widget may have been disabled since the last frame.
    if (Selectable* target = focused_.Get(); target != nullptr && target->IsInteractable()) {
      if (auto* button = target->GetComponent<Button>()) {
        button->Press();
      } else if (auto* toggle = target->GetComponent<Toggle>()) {
        toggle->SetIsOn(!toggle->isOn());
      }
    }
  }
  KeepFocusReachable();
  PlaceRing();
}

}  // namespace engine::ui
