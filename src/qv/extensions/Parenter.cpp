#include "qv/extensions/Parenter.h"

#include "engine/log/Log.h"

namespace qv {

namespace {
void MoveAllUnder(const std::vector<engine::Ref<engine::GameObject>>& objects,
                  engine::Transform* parent) {
  for (const auto& ref : objects) {
    if (engine::GameObject* object = ref.Get()) object->transform().SetParent(parent, true);
  }
}
}  // namespace

void Parenter::Parent() {
  engine::GameObject* parent = ParentTransform.Get();
  if (parent == nullptr) {
    // The message has braces of its own, so it goes in as an argument.
    engine::Debug::LogError(
        "{}",
        "If you want parent to null then use UnParent! { Or just Remove this Error Code! :) }");
  }
  MoveAllUnder(Objects, parent != nullptr ? &parent->transform() : nullptr);
}

void Parenter::UnParent() {
  MoveAllUnder(Objects, nullptr);
}

}  // namespace qv
