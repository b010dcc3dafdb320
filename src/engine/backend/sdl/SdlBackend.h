#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/render/Image.h"

namespace engine {
class Drawable;
}

namespace engine::sdl {

class SdlPainter;

struct SdlBackendOptions {
  glm::ivec2 size{450, 800};  // portrait 9:16 by default
  bool fullscreen = false;
  bool resizable = true;
  // Use the software renderer even when an accelerated one exists.
  bool software = false;
  // No window at all: draw into a picture in memory with the software renderer (screenshots,
  // machines without a display). Uses SDL's dummy video driver.
  bool offscreen = false;
  bool vsync = false;
  std::string title = "Ludo";
  FontFiles fonts = FontFiles::Default();
};

// The windowed back end: an SDL2 window and renderer, mouse and touch as taps, keys and typed
// text; the world's drawables painted through SdlPainter. Input queued by scripts is delivered
// like a fast player's, one event per frame, after the real events of that frame.
class SdlBackend : public Backend {
 public:
  // Throws std::runtime_error when SDL, the window or the renderer cannot be created, or when a
  // required font cannot be opened.
  explicit SdlBackend(SdlBackendOptions options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void PollInput(InputState& input) override;
  double Now() override;
  void Render(World& world) override;
  bool QuitRequested() const override { return quit_; }
  bool SetClipboardText(const std::string& text) override;

  // The last drawn frame.
  Image ReadPixels() const;
  bool SaveScreenshot(const std::filesystem::path& path, std::string& error) const;
  glm::ivec2 OutputSize() const;
  // "opengl", "software", ...
  std::string RendererName() const;
  bool Accelerated() const;
  // Waits for the display's refresh on present; false when the renderer cannot.
  bool SetVSync(bool on);

  HeadlessBackend& script() { return script_; }
  // Characters drawn since the start that no installed font has.
  std::size_t MissingGlyphs() const;

 private:
  void HandleEvent(const SDL_Event& event, InputState& input);
  glm::vec2 ToOutputPixels(int x, int y) const;

  SdlBackendOptions options_;
  bool videoInitialised_ = false;
  bool ttfInitialised_ = false;
  WindowPtr window_;
  SurfacePtr surface_;  // offscreen target
  RendererPtr renderer_;
  std::unique_ptr<SdlPainter> painter_;
  HeadlessBackend script_;
  std::vector<Drawable*> scratch_;
  std::uint64_t startCounter_ = 0;
  bool quit_ = false;
  bool mouseHeld_ = false;
  bool textInput_ = false;  // SDL's text input is started
};

}  // namespace engine::sdl
