/*
 * Builds shared, read-only sprites from either pixels, sized by the image, or a drawing callback
 * whose size the caller supplies, leaving the other source empty.
 */
#include "engine/ui/Sprite.h"

namespace engine::ui {

std::shared_ptr<const Sprite> Sprite::FromPixels(std::string name, engine::Image image) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  // Read before image is moved from below.
  sprite->nativeSize = {static_cast<float>(image.width), static_cast<float>(image.height)};
  sprite->pixels = std::make_shared<const engine::Image>(std::move(image));
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::FromDrawing(std::string name, Drawing drawing,
                                                  glm::vec2 nativeSize) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->drawing = std::move(drawing);
  sprite->nativeSize = nativeSize;
  return sprite;
}

}  // namespace engine::ui
