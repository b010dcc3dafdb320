#pragma once

#include "engine/core/Component.h"

namespace content::popups {

// Keeps a dialogue box's picture out of sight while it has none (a box asked for without a
// picture), instead of painting a blank square.
class PictureSlot : public engine::Component {
 public:
  void Update(float deltaTime) override;
};

}  // namespace content::popups
