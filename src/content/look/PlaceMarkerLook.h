#pragma once

#include "engine/render/Drawable.h"

namespace look {

// A place medal (gold, silver, bronze, then plain) with the place number, shown on the centre
// spot of a seat that has finished.
class PlaceMarkerLook : public engine::Drawable {
 public:
  int place = 1;
  float radius = 0.75f;  // world units

  void Awake() override;
  void Draw(engine::Painter& painter, const engine::Camera& camera) override;
};

}  // namespace look
