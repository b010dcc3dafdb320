#pragma once

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

namespace engine {

class Camera;
class Painter;

// Drawing order: the scene's sorting layers, then the order within a layer; UI canvases
// (screen-space overlays) are drawn after every scene drawable.
struct DrawOrder {
  int sortingLayer = 0;
  int order = 0;
};

// A component that paints itself. The world keeps every active and enabled drawable and hands
// them, sorted, to the back end's painter.
class Drawable : public Component {
 public:
  DrawOrder drawOrder;
  // Scene drawables map world to screen through the camera; overlays ignore it.
  virtual void Draw(Painter& painter, const Camera& camera) = 0;
  virtual bool IsOverlay() const { return false; }
  // The world-space box it covers; a point at the object's position unless it knows better.
  virtual Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
