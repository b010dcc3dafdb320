#include "engine/core/Blueprint.h"

namespace engine {

namespace {

GameObject& Build(World& world, std::string name, const Prefab& builder, Transform* parent,
                  bool active) {
  world.BeginBatch();
  GameObject& object = world.CreateGameObject(std::move(name), parent);
  // Inactive from the start, so nothing wakes before the builder has filled the object in.
  object.SetActive(false);
  if (builder) builder(object);
  object.AddComponent<Blueprint>(builder);
  object.SetActive(active);
  world.EndBatch();
  return object;
}

}  // namespace

GameObject& CreateTemplateObject(World& world, std::string name, const Prefab& builder,
                                 Transform* parent, bool active) {
  return Build(world, std::move(name), builder, parent, active);
}

GameObject* InstantiateCopy(const GameObject& original, Transform* parent) {
  const Blueprint* blueprint = original.GetComponent<Blueprint>();
  if (blueprint == nullptr) return nullptr;
  // The builder is copied: building may run code that removes the original.
  const Prefab builder = blueprint->build;
  GameObject& copy = Build(original.world(), original.Name(), builder, parent, false);
  copy.transform().SetLocalPosition(original.transform().LocalPosition());
  copy.transform().SetLocalRotation(original.transform().LocalRotation());
  copy.transform().SetLocalScale(original.transform().LocalScale());
  copy.SetActive(original.ActiveSelf());
  return &copy;
}

}  // namespace engine
