#pragma once

#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/Painter.h"

namespace engine::sdl {

// The painter of the SDL back end. Shapes are collected into one batch of coloured triangles and
// submitted with SDL_RenderGeometry whenever a texture, a text or a clip change needs the
// renderer, and at the end of the frame (Flush).
class SdlPainter : public Painter {
 public:
  SdlPainter(SDL_Renderer& renderer, FontFiles fonts);
  ~SdlPainter() override;

  glm::ivec2 Size() const override;
  void FillRect(const Rect& r, glm::vec4 color) override;
  void FillRoundedRect(const Rect& r, float radius, glm::vec4 color) override;
  void FillCircle(glm::vec2 center, float radius, glm::vec4 color) override;
  void FillPolygon(std::span<const glm::vec2> points, glm::vec4 color) override;
  void FillTriangles(std::span<const glm::vec2> points, std::span<const glm::vec4> colors) override;
  void DrawLine(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) override;
  void DrawText(const std::string& text, glm::vec2 position, float size, glm::vec4 color,
                TextAlign align = TextAlign::Left, bool bold = false) override;
  glm::vec2 MeasureText(const std::string& text, float size, bool bold = false) override;
  TextureId CreateTexture(int width, int height, std::span<const std::uint32_t> rgba) override;
  void ReleaseTexture(TextureId id) override;
  void DrawTexture(TextureId id, const Rect& dst, glm::vec4 tint = glm::vec4(1.0f),
                   float angleDegrees = 0.0f) override;
  void PushClip(const Rect& r) override;
  void PopClip() override;
  TextureId CreateLayer(int width, int height) override;
  TextureId CreateOpaqueLayer(int width, int height) override;
  bool BeginLayer(TextureId layer) override;
  void EndLayer() override;
  bool DrawPicture(std::uint64_t key, const Rect& dst,
                   const std::function<void(Painter&)>& paint) override;

  // Pictures kept at most; the least recently drawn go first.
  static constexpr std::size_t kPictureCapacity = 256;

  // Starts a frame: clears to the colour and forgets any clip left over.
  void Begin(glm::vec4 clearColor);
  // Submits what is batched.
  void Flush();
  const FontCache& fonts() const { return fonts_; }
  std::size_t KeptPictures() const;

 private:
  struct Picture {
    TextureId texture = 0;  // 0 until the key is asked for a second frame in a row
    std::uint64_t lastFrame = 0;
  };

  void ApplyClip();
  // Paints a picture of the size of `dst` and keeps it as a texture that blends onto the
  // screen as the painting would.
  TextureId MakePicture(const Rect& dst, const std::function<void(Painter&)>& paint);
  void DropOldestPicture();

  SDL_Renderer& renderer_;
  FontCache fonts_;
  GeometryBatch batch_;
  std::vector<SDL_Vertex> sdlVertices_;
  std::unordered_map<TextureId, TexturePtr> textures_;
  TextureId nextTexture_ = 1;
  std::vector<Rect> clips_;
  std::vector<Rect> outerClips_;  // the screen's clips while a layer is drawn
  bool inLayer_ = false;
  std::unordered_map<std::uint64_t, Picture> pictures_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
