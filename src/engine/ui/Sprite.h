#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Painter.h"

namespace engine::ui {

// A picture for images and buttons: either pixels (uploaded by the canvas once per picture) or a
// drawing made by the game (icons drawn with shapes scale to any size and need no asset).
struct Sprite {
  using Drawing = std::function<void(Painter&, const Rect&, glm::vec4 tint)>;

  std::string name;
  std::shared_ptr<const engine::Image> pixels;
  Drawing drawing;
  glm::vec2 nativeSize{0.0f};  // canvas units; the preferred size of an image showing it

  static std::shared_ptr<const Sprite> FromPixels(std::string name, engine::Image image);
  static std::shared_ptr<const Sprite> FromDrawing(std::string name, Drawing drawing,
                                                   glm::vec2 nativeSize);
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine::ui
