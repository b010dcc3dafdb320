#pragma once

#include "engine/render/Drawable.h"

namespace look {

// A stack shows its count: on every cell that holds more than one token, a small dark badge
// at the cell's corner with the number of tokens on it, over the tokens.
class StackCountLook : public engine::Drawable {
 public:
  void Awake() override;
  void Draw(engine::Painter& painter, const engine::Camera& camera) override;
};

}  // namespace look
