#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

// Remembers how its object was built, so the object can serve as a template that is copied
// into the scene at run time (a console's template line, a panel kept inactive in the scene).
class Blueprint : public Component {
 public:
  explicit Blueprint(Prefab builder) : build(std::move(builder)) {}
  Prefab build;
};

// Builds an object from the builder under `parent` (top level when absent) and keeps the
// builder with it; `active` false leaves it inactive (its components wait until activated).
GameObject& CreateTemplateObject(World& world, std::string name, const Prefab& builder,
                                 Transform* parent = nullptr, bool active = true);

// A copy of an object built by CreateTemplateObject (or a copy of one), as a child of
// `parent`: same name, same local placement, same activity as the original, rebuilt by the
// same builder. The copy's components wake once it is complete. An object without a builder
// cannot be copied: null.
GameObject* InstantiateCopy(const GameObject& original, Transform* parent);

}  // namespace engine
