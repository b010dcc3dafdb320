/*
 * Lays out, paints and hit-tests a tree of widgets, and turns raw pointer positions into events
 * for them. Draw resolves the rectangles from the root down and then paints; hit tests read those
 * same rectangles, so a layout has to come before them. A press stores its target and drag target,
 * which the held and up handlers use until release. The painting and hit-testing walks must agree
 * on order and clipping, or presses would land on something other than what is seen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintRecorder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ComponentsOf.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextureCache.h"

namespace engine::ui {

namespace {

// Screen pixels the pointer must travel before a press inside a scroll view becomes a drag.
constexpr float kDragThreshold = 10.0f;

// An empty optional means no clipping at all, so rectangles that don't overlap must give a
// zero-size one instead. A clip of {0, 0, 100, 100} and a rectangle of {80, 50, 50, 100} give {80,
// 50, 20, 50}.
std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& r) {
  if (!clip) return r;
  const float x0 = std::max(clip->x, r.x);
  const float y0 = std::max(clip->y, r.y);
  const float x1 = std::min(clip->x + clip->w, r.x + r.w);
  const float y1 = std::min(clip->y + clip->h, r.y + r.h);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The RectTransform is part of the test because callers dereference it without a check once this
// returns true.
bool HasMask(const GameObject& object) {
  const RectMask* mask = object.GetComponent<RectMask>();
  return mask != nullptr && mask->Enabled() && object.GetComponent<RectTransform>() != nullptr;
}

// The nearest enabled target at or above the object, up to the canvas object.
PointerTarget* TargetAbove(GameObject& object, const GameObject& root, bool needsDrag) {
  for (Transform* t = &object.transform(); t != nullptr; t = t->Parent()) {
    PointerTarget* found = nullptr;
    ForEachComponent<PointerTarget>(t->gameObject(), [&](PointerTarget& target) {
      if (found == nullptr && target.IsActiveAndEnabled() && (!needsDrag || target.HandlesDrag())) {
        found = &target;
      }
    });
    if (found != nullptr) return found;
    if (&t->gameObject() == &root) break;
  }
  return nullptr;
}

// Visits objects in the order PaintNode paints them and lets each later hit overwrite the earlier
// one, so what remains is the graphic drawn last, on top. The clip is passed by value, so a mask
// narrows it for its own branch and not for siblings.
void RaycastNode(GameObject& object, const GameObject& root, glm::vec2 screen,
                 std::optional<Rect> clip, Graphic*& hit) {
  if (!object.ActiveInHierarchy()) return;
  if (&object != &root && object.GetComponent<Canvas>() != nullptr) return;
  // A group that lets presses through does so for its whole branch.
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
      group && group->Enabled() && !group->blocksRaycasts) {
    return;
  }
  ForEachComponent<Graphic>(object, [&](Graphic& graphic) {
    if (!graphic.Enabled() || !graphic.raycastTarget) return;
    const RectTransform* rt = graphic.rectTransform();
    if (rt == nullptr) return;
    if (rt->ScreenRect().Contains(screen) && (!clip || clip->Contains(screen))) hit = &graphic;
  });
  // Applied after the object's own graphics were tested: a mask clips its descendants, not itself,
  // as in PaintNode.
  if (HasMask(object)) clip = Intersect(clip, object.GetComponent<RectTransform>()->ScreenRect());
  for (Transform* child : object.transform().Children()) {
    RaycastNode(child->gameObject(), root, screen, clip, hit);
  }
}

// The enabled canvases of the world, in the order they were enabled.
std::vector<Ref<Canvas>>& EnabledCanvases() {
  static WorldStatic<std::vector<Ref<Canvas>>> canvases;
  return canvases.Get();
}

struct Hover {
  std::uint64_t frame = ~std::uint64_t{0};
  Ref<PointerTarget> target;
};

}  // namespace

PointerTarget* Canvas::HoveredTarget() {
  static WorldStatic<Hover> hover;
  Hover& h = hover.Get();
  World& world = World::Current();
  if (h.frame == world.time().frameCount) return h.target.Get();
  h.frame = world.time().frameCount;
  h.target.Reset();
  const InputState& input = world.input();
  if (!input.pointerKnown || input.pointerHeld) return nullptr;
  std::vector<Canvas*> order;
  for (const Ref<Canvas>& ref : EnabledCanvases()) {
    if (Canvas* c = ref.Get()) order.push_back(c);
  }
  std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder() > b->sortingOrder();
  });
  for (Canvas* canvas : order) {
    if (Graphic* hit = canvas->RaycastAt(input.pointerPosition)) {
      h.target = TargetAbove(hit->gameObject(), canvas->gameObject(), false);
      // The first canvas hit ends the search even when no target sits above the graphic: it still
      // shields the canvases below.
      break;
    }
  }
  return h.target.Get();
}

void Canvas::Awake() {
  if (GetComponent<RectTransform>() == nullptr) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  drawOrder.order = sortingOrder_;
  world().AddOverlay(this);
  EnabledCanvases().emplace_back(this);
  registered_ = true;
}

void Canvas::OnDisable() {
  world().RemoveOverlay(this);
  std::erase_if(EnabledCanvases(), [this](const Ref<Canvas>& c) { return c.Get() == this; });
  registered_ = false;
  still_.Release();
  Drawable::OnDisable();
  // A press cut short by hiding the canvas leaves no widget looking pressed.
  if (PointerTarget* press = pressed_.Get()) press->pressed_ = false;
  pressed_.Reset();
  dragged_.Reset();
}

void Canvas::OnDestroy() {
  still_.Release();
}

void Canvas::SetSortingOrder(int order) {
  sortingOrder_ = order;
  drawOrder.order = order;
  if (registered_) {
    // The world keeps overlays sorted on insertion. (Only while enabled: inside a scene being
    // built the canvas is not enabled yet, and may never be.)
    world().RemoveOverlay(this);
    world().AddOverlay(this);
  }
}

float Canvas::ScaleFactor() const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  if (scaler == nullptr || !scaler->Enabled()) return 1.0f;
  return scaler->ScaleFor(world().input().screenSize);
}

void Canvas::LayoutNow() {
  Layout(metrics_);
}

void Canvas::Layout(TextMetrics& metrics) {
  RectTransform* rt = GetComponent<RectTransform>();
  if (rt == nullptr) return;
  const float scale = ScaleFactor();
  const glm::vec2 screen = glm::vec2(world().input().screenSize) / scale;
  rt->Stretch();
  rt->Resolve({0.0f, 0.0f, screen.x, screen.y}, scale);
  if (LayoutGroup* group = GetComponent<LayoutGroup>(); group && group->Enabled()) {
    group->Arrange(*rt, metrics);
  }
  const bool mirror = i18n::RightToLeft() && !rt->keepDirection;
  for (Transform* child : transform().Children()) {
    if (RectTransform* c = child->gameObject().GetComponent<RectTransform>()) {
      LayoutNode(*c, rt->rect(), scale, metrics, mirror);
    }
  }
}

// The order matters: the fitter changes the size that Resolve turns into a rectangle, the layout
// group arranges children within that rectangle, and the children are resolved against it last.
void Canvas::LayoutNode(RectTransform& rt, const Rect& parent, float scale, TextMetrics& metrics,
                        bool mirror) {
  GameObject& object = rt.gameObject();
  if (!object.ActiveInHierarchy() || object.GetComponent<Canvas>() != nullptr) return;
  if (const ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>();
      fitter && fitter->Enabled()) {
    fitter->Apply(rt, parent, metrics);
  }
  // Passed on to the children, so keepDirection turns mirroring off for the whole branch and a
  // descendant can't turn it back on.
  mirror = mirror && !rt.keepDirection;
  rt.Resolve(parent, scale, mirror);
  if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
    group->Arrange(rt, metrics);
  }
  ForEachComponent<PointerTarget>(object,
                                  [&metrics](PointerTarget& t) { t.BeforeChildLayout(metrics); });
  ForEachComponent<Graphic>(object, [&metrics](Graphic& g) { g.OnRectResolved(metrics); });
  for (Transform* child : object.transform().Children()) {
    if (RectTransform* c = child->gameObject().GetComponent<RectTransform>()) {
      LayoutNode(*c, rt.rect(), scale, metrics, mirror);
    }
  }
}

void Canvas::Draw(Painter& painter, const Camera& camera) {
  const float scale = ScaleFactor();
  metrics_.Attach(painter, scale);
  Layout(metrics_);
  TextureCache& textures = TextureCache::Current();
  const double now = world().time().realtimeSinceStartup;
  if (keepStillDrawing) {
    PaintRecording frame;
    PaintRecorder recorder(painter, frame);
    PaintContext context{recorder, scale, metrics_, textures, now};
    PaintNode(gameObject(), context);
    // The back end clears the screen to the camera's background.
    still_.Paint(painter, std::move(frame), camera.backgroundColor);
  } else {
    PaintContext context{painter, scale, metrics_, textures, now};
    PaintNode(gameObject(), context);
  }
  textures.Prune(painter);
  metrics_.Detach();
}

// Multiplies opacity down the branch and restores it on the way out, so siblings start from the
// same value: a group at 0.5 inside another at 0.5 paints at 0.25.
void Canvas::PaintNode(GameObject& object, PaintContext& context) {
  if (!object.ActiveInHierarchy()) return;
  if (&object != &gameObject() && object.GetComponent<Canvas>() != nullptr) return;
  const float outerAlpha = context.alpha;
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
    context.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
  }
  ForEachComponent<Graphic>(object, [&context](Graphic& g) {
    if (g.Enabled()) g.Paint(context);
  });
  const bool masked = HasMask(object);
  if (masked) context.painter.PushClip(object.GetComponent<RectTransform>()->ScreenRect());
  for (Transform* child : object.transform().Children()) PaintNode(child->gameObject(), context);
  if (masked) context.painter.PopClip();
  context.alpha = outerAlpha;
}

Graphic* Canvas::RaycastAt(glm::vec2 screen) const {
  Graphic* hit = nullptr;
  RaycastNode(gameObject(), gameObject(), screen, std::nullopt, hit);
  return hit;
}

bool Canvas::OwnsSubtree(const GameObject& object) const {
  return object.GetComponentInParent<Canvas>() == this;
}

// The delta is measured from lastPosition_, so a held move must build the event before updating
// it; a press updates it first and gets a zero delta. At scale 2, a move from x = 100 to 130 gives
// 15 canvas units.
PointerEvent Canvas::MakeEvent(glm::vec2 screen) {
  const float scale = ScaleFactor();
  PointerEvent e;
  e.screen = screen;
  e.position = screen / scale;
  e.pressPosition = pressPosition_ / scale;
  e.delta = (screen - lastPosition_) / scale;
  return e;
}

bool Canvas::HandlePointerDown(glm::vec2 screen) {
  // The tree may have changed since the last draw, and RaycastAt reads laid-out rectangles.
  LayoutNow();
  Graphic* hit = RaycastAt(screen);
  if (hit == nullptr) {
    PointerTarget* selected = PointerTarget::Selected();
    if (selected != nullptr && OwnsSubtree(selected->gameObject())) {
      PointerTarget::SetSelected(nullptr);
    }
    return false;
  }
  PointerTarget* target = TargetAbove(hit->gameObject(), gameObject(), false);
  PointerTarget* dragTarget =
      target != nullptr ? TargetAbove(target->gameObject(), gameObject(), true) : nullptr;
  pressed_ = target;
  dragged_ = dragTarget;
  pressPosition_ = lastPosition_ = screen;
  // A target that handles its own drags follows the pointer at once, without the threshold.
  dragging_ = dragTarget != nullptr && dragTarget == target;
  PointerTarget::SetSelected(target);
  if (target != nullptr && target->IsActiveAndEnabled()) {
    target->pressed_ = true;
    target->OnPointerDown(MakeEvent(screen));
  }
  // Reported as handled even without a target, so a plain raycast graphic still blocks what lies
  // under it.
  return true;
}

void Canvas::HandlePointerHeld(glm::vec2 screen) {
  PointerTarget* drag = dragged_.Get();
  if (drag == nullptr || screen == lastPosition_) return;
  // Screen pixels in a straight line, strictly more than the threshold: from (100, 100), a move to
  // (106, 108) is exactly 10 and doesn't count yet.
  if (!dragging_ && glm::distance(screen, pressPosition_) > kDragThreshold) {
    dragging_ = true;
    // The press turns into a scroll: the widget it began on gets no click.
    if (PointerTarget* press = pressed_.Get(); press != nullptr && press != drag) {
      press->pressed_ = false;
      press->OnPointerUp(MakeEvent(screen));
      // Cleared so that HandlePointerUp finds no press and sends neither a second OnPointerUp nor
      // a click.
      pressed_.Reset();
    }
  }
  if (dragging_) drag->OnDrag(MakeEvent(screen));
  // Updated before the threshold is reached too, so the first OnDrag carries only the latest step
  // and not the whole travel.
  lastPosition_ = screen;
}

void Canvas::HandlePointerUp(glm::vec2 screen) {
  PointerTarget* press = pressed_.Get();
  PointerTarget* drag = dragging_ ? dragged_.Get() : nullptr;
  const PointerEvent e = MakeEvent(screen);
  // State is cleared before any callback, so a handler that hides the canvas leaves OnDisable no
  // press to cut short.
  pressed_.Reset();
  dragged_.Reset();
  dragging_ = false;
  if (drag != nullptr) drag->OnEndDrag(e);
  // Null when the press turned into a scroll. A target that is its own drag target gets OnEndDrag
  // and then goes on to the click test.
  if (press == nullptr) return;
  press->pressed_ = false;
  press->OnPointerUp(e);
  Graphic* hit = RaycastAt(screen);
  // A click needs the release to resolve to the pressed target again; sliding off it gives
  // OnPointerUp alone. Enabled is tested last because OnPointerUp may have switched it off.
  if (hit != nullptr && TargetAbove(hit->gameObject(), gameObject(), false) == press &&
      press->IsActiveAndEnabled()) {
    press->OnPointerClick(e);
  }
}

}  // namespace engine::ui
