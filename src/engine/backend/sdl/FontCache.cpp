/*
 * Turns strings into white SDL textures and keeps both the opened faces and the finished textures,
 * so a repeated label costs one lookup. A request looks for the finished string first, then for
 * the face of its size and weight, and rasterises only when the string is new. entries_ and ages_
 * hold the same keys and must change together, because an entry stores its own place in the age
 * list.
 */
#include "engine/backend/sdl/FontCache.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine::sdl {

namespace {
const std::filesystem::path kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";
}

FontFiles FontFiles::Default() {
  return {kDejaVuFolder / "DejaVuSans.ttf", kDejaVuFolder / "DejaVuSans-Bold.ttf"};
}

// For fonts/My.ttf the bold candidate is fonts/My-Bold.ttf. Without that file the regular one
// serves both weights, so bold text stays in the chosen face instead of turning to DejaVu.
FontFiles FontFiles::WithRegular(const std::filesystem::path& regular) {
  FontFiles files = Default();
  if (regular.empty()) return files;
  files.regular = regular;
  files.required = true;
  const std::filesystem::path bold =
      regular.parent_path() / (regular.stem().string() + "-Bold" + regular.extension().string());
  std::error_code ec;
  files.bold = std::filesystem::exists(bold, ec) ? bold : regular;
  return files;
}

FontCache::FontCache(SDL_Renderer& renderer, FontFiles files, std::size_t capacity)
    : renderer_(renderer),
      files_(std::move(files)),
      capacity_(std::max<std::size_t>(capacity, 1)) {}

bool FontCache::Usable() const {
  std::error_code ec;
  return std::filesystem::exists(files_.regular, ec) || std::filesystem::exists(files_.bold, ec);
}

std::string FontCache::OpenProblem() const {
  const FontPtr font(TTF_OpenFont(files_.regular.c_str(), 16));
  if (font) return {};
  return "cannot open the font " + files_.regular.string() + ": " + TTF_GetError();
}

TTF_Font* FontCache::Face(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
  const std::filesystem::path& path = bold ? files_.bold : files_.regular;
  FontPtr font(TTF_OpenFont(path.c_str(), pixelSize));
  if (!font && bold) font.reset(TTF_OpenFont(files_.regular.c_str(), pixelSize));
  if (!font) {
    if (!warned_) {
      Debug::LogError("Cannot open the font {}: {}; text is not drawn", path.string(),
                      TTF_GetError());
      warned_ = true;
    }
    // The null face is remembered too, so later requests for this size and weight end at the
    // lookup above and do not try the file again.
    faces_.emplace(key, nullptr);
    return nullptr;
  }
  TTF_Font* raw = font.get();
  faces_.emplace(key, std::move(font));
  return raw;
}

// The cache owns the returned texture, and a later call with a new string may evict it, so use the
// pointer before asking again.
SDL_Texture* FontCache::Text(const std::string& text, int pixelSize, bool bold, glm::ivec2& size) {
  if (text.empty()) return nullptr;
  Key key{text, pixelSize, bold};
  if (auto it = entries_.find(key); it != entries_.end()) {
    // splice moves the node without invalidating iterators, so the stored age stays correct.
    ages_.splice(ages_.begin(), ages_, it->second.age);
    size = it->second.size;
    return it->second.texture.get();
  }
  TTF_Font* font = Face(pixelSize, bold);
  if (font == nullptr) return nullptr;
  SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // Capacity is at least 1, so a full cache has a last element to drop.
  if (entries_.size() >= capacity_) {
    entries_.erase(ages_.back());
    ages_.pop_back();
  }
  ages_.push_front(key);
  Entry entry{std::move(texture), {surface->w, surface->h}, ages_.begin()};
  size = entry.size;
  SDL_Texture* raw = entry.texture.get();
  entries_.emplace(std::move(key), std::move(entry));
  return raw;
}

glm::vec2 FontCache::Measure(const std::string& text, int pixelSize, bool bold) {
  if (text.empty()) return {0.0f, static_cast<float>(pixelSize)};
  TTF_Font* font = Face(pixelSize, bold);
  if (font == nullptr) return {0.0f, 0.0f};
  int w = 0;
  int h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace engine::sdl
