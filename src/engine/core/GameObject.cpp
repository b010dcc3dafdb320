/*
 * Carries activity changes down the object tree, waking or disabling components on the way, and
 * takes ownership of new components before the world is told of them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), transform_(*this) {
  SetName(std::move(name));
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  world_.physics().LayerChanged();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  OnParentActivityChanged();
}

void GameObject::OnParentActivityChanged() {
  const Transform* parent = transform_.Parent();
  PropagateActivity(parent == nullptr || parent->gameObject().activeInHierarchy_);
}

void GameObject::PropagateActivity(bool parentActive) {
  const bool nowActive = parentActive && activeSelf_;
  // Children depend on this combined value alone, besides their own flags, so an unchanged result
  // ends the walk here: activating an object under an inactive parent touches nothing below.
  if (nowActive == activeInHierarchy_) return;
  activeInHierarchy_ = nowActive;
  if (nowActive) {
    world_.Wake(*this);
  } else {
    for (std::size_t i = 0; i < components_.size(); ++i) world_.CallDisable(*components_[i]);
    world_.scheduler().StopAllOf(*this);
  }
  // Index loop: a hook above may have added children.
  for (std::size_t i = 0; i < transform_.children_.size(); ++i) {
    transform_.children_[i]->owner_.PropagateActivity(activeInHierarchy_);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
  Component& c = *component;
  // Owner and hooks are set before `Register` and `Wake`, because the component reaches its world
  // through `owner_`.
  c.owner_ = this;
  c.hooks_ = hooks;
  components_.push_back(std::move(component));
  world_.Register(c);
  world_.Wake(*this);
}

}  // namespace engine
