/*
 * Uploads pictures to the painter that owns textures and hands out the same id while a picture
 * lives. Entries hold weak references, so caching doesn't keep pictures alive. Prune later
 * releases the textures of expired ones.
 */
#include "engine/ui/TextureCache.h"

#include <algorithm>
#include <cstring>

#include "engine/core/WorldStatic.h"

namespace engine::ui {

TextureCache& TextureCache::Current() {
  static WorldStatic<std::shared_ptr<TextureCache>> cache;
  std::shared_ptr<TextureCache>& slot = cache.Get();
  if (!slot) slot = std::make_shared<TextureCache>();
  return *slot;
}

TextureId TextureCache::Get(Painter& painter, const std::shared_ptr<const engine::Image>& pixels) {
  if (!pixels || pixels->Empty()) return 0;
  Painter& owner = painter.TextureOwner();
  if (owner_ != &owner) {
    // These ids belong to the previous painter, so they are dropped without a release.
    entries_.clear();
    owner_ = &owner;
  }
  for (const Entry& e : entries_) {
    // A new image may reuse a freed one's address, so a match on an expired entry doesn't count.
    if (e.key == pixels.get() && !e.pixels.expired()) return e.texture;
  }
  std::vector<std::uint32_t> rgba(pixels->bytes.size() / 4u);
  std::memcpy(rgba.data(), pixels->bytes.data(), rgba.size() * sizeof(std::uint32_t));
  const TextureId id = owner.CreateTexture(pixels->width, pixels->height, rgba);
  entries_.push_back({pixels, pixels.get(), id});
  return id;
}

void TextureCache::Prune(Painter& painter) {
  if (owner_ != &painter) return;
  std::erase_if(entries_, [&painter](const Entry& e) {
    if (!e.pixels.expired()) return false;
    painter.ReleaseTexture(e.texture);
    return true;
  });
}

}  // namespace engine::ui
