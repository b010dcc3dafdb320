#pragma once

#include "engine/core/GameObject.h"

namespace engine::ui {

// Calls `action` with each live component of type T on the object, in order, without building
// a list (layout and painting visit every widget every frame). Components added meanwhile are
// visited too.
template <typename T, typename Action>
void ForEachComponent(const GameObject& object, Action&& action) {
  const auto& components = object.Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (c->IsDestroyPending()) continue;
    if (T* typed = dynamic_cast<T*>(c)) action(*typed);
  }
}

}  // namespace engine::ui
