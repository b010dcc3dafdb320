/*
 * Draws shapes, text and textures through an SDL renderer. Shapes only collect triangles in a
 * batch; text, textures, clip changes and layer changes first flush it, so that everything lands
 * in the order it was called and under the clip and target that applied then. A frame therefore
 * starts with Begin and must end with Flush. Textures, layers and kept pictures share one table of
 * ids in which 0 means none. Costly drawings can be kept as pictures, painted once into a layer
 * and copied in later frames.
 */
#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

SdlPainter::SdlPainter(SDL_Renderer& renderer, FontFiles fonts)
    : renderer_(renderer), fonts_(renderer, std::move(fonts)) {
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter() = default;

glm::ivec2 SdlPainter::Size() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(&renderer_, &w, &h);
  return {w, h};
}

// Starts from a known state: triangles left unflushed are dropped, and so are clips left over from
// the last frame. The frame number tells DrawPicture whether a picture was also wanted in the
// frame before.
void SdlPainter::Begin(glm::vec4 clearColor) {
  ++frame_;
  batch_.Clear();
  clips_.clear();
  SDL_RenderSetClipRect(&renderer_, nullptr);
  const glm::u8vec4 c = ToBytes(clearColor);
  SDL_SetRenderDrawColor(&renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(&renderer_);
}

void SdlPainter::Flush() {
  if (batch_.Empty()) return;
  const auto& vertices = batch_.Vertices();
  // The converted vertices live in a member, so their storage is reused from one flush to the
  // next.
  sdlVertices_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const auto& v = vertices[i];
    sdlVertices_[i] =
        SDL_Vertex{SDL_FPoint{v.position.x, v.position.y},
                   SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a}, SDL_FPoint{0.0f, 0.0f}};
  }
  // Runs of opaque triangles are written without blending, which gives the same pixels: the
  // software renderer blends every triangle through a scratch picture of its bounding box.
  const auto& indices = batch_.Indices();
  // Takes the position of a triangle's first index; the triangle is opaque only if all three
  // corners are.
  const auto opaque = [&](std::size_t first) {
    return vertices[static_cast<std::size_t>(indices[first])].color.a == 255 &&
           vertices[static_cast<std::size_t>(indices[first + 1])].color.a == 255 &&
           vertices[static_cast<std::size_t>(indices[first + 2])].color.a == 255;
  };
  std::size_t start = 0;
  while (start < indices.size()) {
    const bool runOpaque = opaque(start);
    // Extends the run while the triangles are of the same kind. Two opaque triangles followed by a
    // translucent one give the ranges 0 to 6 without blending and 6 to 9 with it, so the drawing
    // order is kept.
    std::size_t end = start + 3;
    while (end < indices.size() && opaque(end) == runOpaque) end += 3;
    SDL_SetRenderDrawBlendMode(&renderer_, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The whole vertex array goes with each run because the indices count from its start.
    SDL_RenderGeometry(&renderer_, nullptr, sdlVertices_.data(),
                       static_cast<int>(sdlVertices_.size()), indices.data() + start,
                       static_cast<int>(end - start));
    start = end;
  }
  // Restores the mode set in the constructor, which the last run may have changed.
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  batch_.Clear();
}

void SdlPainter::FillRect(const Rect& r, glm::vec4 color) {
  const glm::vec2 quad[4] = {
      {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  batch_.AddPolygon(quad, color);
}

void SdlPainter::FillRoundedRect(const Rect& r, float radius, glm::vec4 color) {
  batch_.AddRoundedRect({r.x, r.y}, {r.w, r.h}, radius, color);
}

void SdlPainter::FillCircle(glm::vec2 center, float radius, glm::vec4 color) {
  batch_.AddDisc(center, radius, color);
}

void SdlPainter::FillPolygon(std::span<const glm::vec2> points, glm::vec4 color) {
  batch_.AddPolygon(points, color);
}

void SdlPainter::FillTriangles(std::span<const glm::vec2> points,
                               std::span<const glm::vec4> colors) {
  batch_.AddTriangles(points, colors);
}

void SdlPainter::DrawLine(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) {
  batch_.AddLine(a, b, width, color);
}

void SdlPainter::DrawText(const std::string& text, glm::vec2 position, float size, glm::vec4 color,
                          TextAlign align, bool bold) {
  // Fonts are opened at whole pixel sizes: 13.6 becomes 14 and 0.2 becomes 1. MeasureText rounds
  // the same way, so measured and drawn widths agree.
  const int pixels = std::max(1, static_cast<int>(std::lround(size)));
  glm::ivec2 extent{0};
  int rise = 0;
  SDL_Texture* texture = fonts_.Text(text, pixels, bold, extent, rise);
  // Leaving before the flush keeps the batch whole when there is nothing to draw.
  if (texture == nullptr || color.a <= 0.0f) return;
  Flush();
  float x = position.x;
  if (align == TextAlign::Center) x -= static_cast<float>(extent.x) * 0.5f;
  if (align == TextAlign::Right) x -= static_cast<float>(extent.x);
  const glm::u8vec4 c = ToBytes(color);
  // The cached texture is white, so multiplying by the colour gives the text its colour. Both mods
  // are set on each draw because the same texture serves the same string in other colours.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // Whole-pixel positions keep the glyphs sharp, as the texture is copied at its own size.
  const SDL_FRect dst{std::round(x), std::round(position.y) - static_cast<float>(rise),
                      static_cast<float>(extent.x), static_cast<float>(extent.y)};
  SDL_RenderCopyF(&renderer_, texture, nullptr, &dst);
}

glm::vec2 SdlPainter::MeasureText(const std::string& text, float size, bool bold) {
  return fonts_.Measure(text, std::max(1, static_cast<int>(std::lround(size))), bold);
}

// Returns 0 for a size that is not positive, too few pixels or a failure in SDL. Pixels beyond
// width * height are ignored.
TextureId SdlPainter::CreateTexture(int width, int height, std::span<const std::uint32_t> rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return 0;
  }
  TexturePtr texture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       width, height));
  if (!texture) return 0;
  SDL_UpdateTexture(texture.get(), nullptr, rgba.data(), width * 4);
  // An opaque picture is copied as it is, which is much cheaper than blending.
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const bool opaque = std::all_of(rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(count),
                                  [](std::uint32_t p) { return (p >> 24) == 0xFFu; });
  SDL_SetTextureBlendMode(texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const TextureId id = nextTexture_++;
  textures_.emplace(id, std::move(texture));
  return id;
}

void SdlPainter::ReleaseTexture(TextureId id) {
  textures_.erase(id);
}

// An unknown id draws nothing. The null centre makes the rotation turn about the middle of dst.
void SdlPainter::DrawTexture(TextureId id, const Rect& dst, glm::vec4 tint, float angleDegrees) {
  const auto it = textures_.find(id);
  if (it == textures_.end()) return;
  Flush();
  const glm::u8vec4 c = ToBytes(tint);
  SDL_SetTextureColorMod(it->second.get(), c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(it->second.get(), c.a);
  const SDL_FRect rect{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyExF(&renderer_, it->second.get(), nullptr, &rect, angleDegrees, nullptr,
                    SDL_FLIP_NONE);
}

// The batch is drawn with whatever clip is set when it is flushed, so shapes from before the push
// go out first. The new clip is cut to the one around it: 50 by 50 at (80, 80) inside 100 by 100
// at the origin leaves 20 by 20 at (80, 80).
void SdlPainter::PushClip(const Rect& r) {
  Flush();
  Rect clip = r;
  if (!clips_.empty()) {
    const Rect& outer = clips_.back();
    const float x0 = std::max(clip.x, outer.x);
    const float y0 = std::max(clip.y, outer.y);
    const float x1 = std::min(clip.x + clip.w, outer.x + outer.w);
    const float y1 = std::min(clip.y + clip.h, outer.y + outer.h);
    // Rectangles that do not overlap give a size of zero, not a negative one.
    clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clips_.push_back(clip);
  ApplyClip();
}

void SdlPainter::PopClip() {
  if (clips_.empty()) return;
  Flush();
  // The entry below was already intersected when it was pushed, so it can be applied again as it
  // is.
  clips_.pop_back();
  ApplyClip();
}

TextureId SdlPainter::CreateLayer(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  TexturePtr texture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, width, height));
  if (!texture) return 0;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  const TextureId id = nextTexture_++;
  textures_.emplace(id, std::move(texture));
  return id;
}

TextureId SdlPainter::CreateOpaqueLayer(int width, int height) {
  const TextureId id = CreateLayer(width, height);
  // Copies the layer over what lies beneath, transparent parts included.
  if (id != 0) SDL_SetTextureBlendMode(textures_.at(id).get(), SDL_BLENDMODE_NONE);
  return id;
}

// Layers do not nest: a second BeginLayer returns false until EndLayer. After false the target and
// clips are unchanged, and the caller must not paint as if into the layer.
bool SdlPainter::BeginLayer(TextureId layer) {
  const auto it = textures_.find(layer);
  if (it == textures_.end() || inLayer_) return false;
  Flush();
  if (SDL_SetRenderTarget(&renderer_, it->second.get()) != 0) return false;
  inLayer_ = true;
  // The outer clips are in the coordinates of the screen, so they are set aside and the layer
  // starts unclipped; EndLayer brings them back.
  outerClips_.swap(clips_);
  clips_.clear();
  ApplyClip();
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
  SDL_RenderClear(&renderer_);
  return true;
}

void SdlPainter::EndLayer() {
  if (!inLayer_) return;
  // Must come before the target changes, or the layer's last shapes would land on the screen.
  Flush();
  SDL_SetRenderTarget(&renderer_, nullptr);
  inLayer_ = false;
  clips_.swap(outerClips_);
  outerClips_.clear();
  ApplyClip();
}

// Returns false when the caller has to paint the drawing itself. A key first seen in frame 10 is
// only noted; if it returns in frame 11 the picture is made and drawn, but if it returns in frame
// 13 the wait starts again. This spares drawings that change every frame the cost of a layer. A
// kept picture is reused whatever dst or paint is passed, so the key has to change with the size
// and the content.
bool SdlPainter::DrawPicture(std::uint64_t key, const Rect& dst,
                             const std::function<void(Painter&)>& paint) {
  if (inLayer_ || dst.w < 1.0f || dst.h < 1.0f) return false;
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    if (pictures_.size() >= kPictureCapacity) DropOldestPicture();
    pictures_.emplace(key, Picture{0, frame_});
    return false;
  }
  Picture& picture = it->second;
  const bool again = picture.lastFrame + 1 >= frame_;
  picture.lastFrame = frame_;
  if (picture.texture == 0) {
    if (!again) return false;
    // While paint runs, a nested DrawPicture sees inLayer_ and returns before it touches
    // pictures_, so the reference held here stays valid.
    picture.texture = MakePicture(dst, paint);
    if (picture.texture == 0) return false;
  }
  DrawTexture(picture.texture, dst);
  return true;
}

// Keys that were noted but have no texture yet are not counted.
std::size_t SdlPainter::KeptPictures() const {
  return static_cast<std::size_t>(std::count_if(
      pictures_.begin(), pictures_.end(), [](const auto& p) { return p.second.texture != 0; }));
}

// Scans for the entry unused for longest and frees its texture, if it has one. The map must not be
// empty.
void SdlPainter::DropOldestPicture() {
  const auto oldest = std::min_element(
      pictures_.begin(), pictures_.end(),
      [](const auto& a, const auto& b) { return a.second.lastFrame < b.second.lastFrame; });
  if (oldest->second.texture != 0) ReleaseTexture(oldest->second.texture);
  pictures_.erase(oldest);
}

// The size is cut to whole pixels, so 100.7 gives a layer 100 wide; DrawPicture has already
// refused sizes below 1. The callback paints from the layer's own origin, not from the position of
// dst.
TextureId SdlPainter::MakePicture(const Rect& dst, const std::function<void(Painter&)>& paint) {
  const int w = static_cast<int>(dst.w);
  const int h = static_cast<int>(dst.h);
  const TextureId layer = CreateLayer(w, h);
  if (layer == 0) return 0;
  // Blending onto the layer's clear start leaves colours multiplied by their coverage. Drawn
  // with the blend that expects that (and no tint), the layer itself is the picture, made
  // without waiting for the GPU. A renderer without that blend (the software one) reads the
  // layer back and divides the coverage out again.
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  const bool keepLayer = SDL_SetTextureBlendMode(textures_.at(layer).get(), premultiplied) == 0;
  if (!BeginLayer(layer)) {
    ReleaseTexture(layer);
    return 0;
  }
  paint(*this);
  if (keepLayer) {
    EndLayer();
    return layer;
  }
  // The read takes what is on the current target, so the batch must be drawn first and the layer
  // must still be active.
  Flush();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  const bool read = SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         pixels.data(), w * 4) == 0;
  EndLayer();
  ReleaseTexture(layer);
  if (!read) return 0;
  for (std::uint32_t& p : pixels) {
    const std::uint32_t a = p >> 24;
    // Full coverage needs no change, and zero coverage has no colour to recover and would divide
    // by zero.
    if (a == 0 || a == 255) continue;
    // Divides by the coverage with rounding: 100 at alpha 128 gives (100 * 255 + 64) / 128 = 199.
    // The cap keeps a channel slightly above its alpha from spilling into the next byte.
    const auto straight = [a](std::uint32_t c) { return std::min(255u, (c * 255u + a / 2u) / a); };
    p = (a << 24) | (straight((p >> 16) & 0xFFu) << 16) | (straight((p >> 8) & 0xFFu) << 8) |
        straight(p & 0xFFu);
  }
  TexturePtr texture(
      SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
  if (!texture) return 0;
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  const TextureId id = nextTexture_++;
  textures_.emplace(id, std::move(texture));
  return id;
}

void SdlPainter::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(&renderer_, nullptr);
    return;
  }
  const Rect& c = clips_.back();
  // SDL clips to whole pixels: the origin rounds down and the size up, so x = 10.5 with width 20.2
  // becomes 10 and 21. The stack keeps the exact values, so nested clips do not add up rounding.
  const SDL_Rect rect{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                      static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
  SDL_RenderSetClipRect(&renderer_, &rect);
}

}  // namespace engine::sdl
