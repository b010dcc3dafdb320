#pragma once

#include <memory>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// The painter textures of the pictures that canvases show, one per picture, shared by every
// canvas of a world. A texture is released at the next draw after its picture is gone.
class TextureCache {
 public:
  static TextureCache& Current();

  // The texture for the pixels, uploaded on first use. Call only while painting.
  TextureId Get(Painter& painter, const std::shared_ptr<const engine::Image>& pixels);
  // Releases the textures of pictures nobody holds any more. Call only while painting.
  void Prune(Painter& painter);
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const engine::Image> pixels;
    const engine::Image* key;
    TextureId texture;
  };
  // Compared, never dereferenced: textures made by another painter are forgotten.
  const Painter* owner_ = nullptr;
  std::vector<Entry> entries_;
};

}  // namespace engine::ui
