/*
 * Connects the engine to SDL: it opens the output, turns SDL events into input state and paints
 * the world's drawables once per Render call. The constructor builds either a window with a
 * renderer or a memory surface with a software renderer, and the code after that works on the
 * renderer without caring which it is. PollInput fills the InputState, while Render reads back
 * from the world whether text input is wanted. Pixels read from the renderer serve the
 * screenshots.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <stdexcept>

#include "engine/backend/sdl/KeyMap.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine::sdl {

namespace {

// Call it straight after the failing SDL call, since it reads SDL's last error, which a later call
// may replace. SDL_ttf reports through the same error text.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

SdlBackend::SdlBackend(SdlBackendOptions options) : options_(std::move(options)) {
  // SDL picks the video driver when the video subsystem starts, so the hint has to come before
  // SDL_InitSubSystem.
  if (options_.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // Touch arrives as mouse events too (SDL's default), so a tap and a click are the same.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // Read when the renderer is created; a later change goes through SetVSync.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, options_.vsync ? "1" : "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("cannot start SDL video");
  videoInitialised_ = true;
  if (TTF_Init() != 0) Fail("cannot start SDL_ttf");
  // A language whose script no installed font draws is shown in English.
  i18n::SetScriptCheck(&LanguageFontsPresent);
  ttfInitialised_ = true;
  startCounter_ = SDL_GetPerformanceCounter();

  // A zero or negative size is raised to 16 pixels, so the window or surface can still be created.
  const int w = std::max(options_.size.x, 16);
  const int h = std::max(options_.size.y, 16);
  if (options_.offscreen) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) Fail("cannot create the offscreen picture");
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) Fail("cannot create the software renderer");
  } else {
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, w, h, flags));
    if (!window_) Fail("cannot open the window");
    if (!options_.software) {
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    }
    // The renderer is empty here either because software was asked for or because the accelerated
    // one failed; only the second case is worth a warning.
    if (!renderer_) {
      if (!options_.software) {
        Debug::LogWarning("No accelerated renderer ({}); drawing in software", SDL_GetError());
      }
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) Fail("cannot create a renderer");
    // Text input (and a soft keyboard) runs only while a text field is focused.
    SDL_StopTextInput();
  }
  painter_ = std::make_unique<SdlPainter>(*renderer_, options_.fonts);
  // A font the user chose stops the start with its problem; a missing default font only logs a
  // warning below, and the game runs without text.
  if (options_.fonts.required) {
    if (std::string problem = painter_->fonts().OpenProblem(); !problem.empty()) {
      throw std::runtime_error(problem);
    }
  }
  if (!painter_->fonts().Usable()) {
    Debug::LogWarning("Font files not found ({}); install fonts-dejavu-core or pass a font",
                      options_.fonts.regular.string());
  }
  Debug::Log("Renderer: {} ({}x{}, {})", RendererName(), OutputSize().x, OutputSize().y,
             Accelerated() ? "accelerated" : "software");
}

// The order matters: the painter owns textures and fonts, which need the renderer and SDL_ttf
// still running, and the offscreen renderer draws into the surface, so it goes before it. The
// flags make sure that only what was started is shut down.
SdlBackend::~SdlBackend() {
  painter_.reset();
  renderer_.reset();
  surface_.reset();
  window_.reset();
  if (ttfInitialised_) TTF_Quit();
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Seconds since construction. The counters are subtracted as integers before the conversion, so a
// large start value costs no precision.
double SdlBackend::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

glm::ivec2 SdlBackend::OutputSize() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return {w, h};
}

std::string SdlBackend::RendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  return info.name != nullptr ? info.name : "unknown";
}

bool SdlBackend::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  Debug::LogWarning("Cannot set the clipboard: {}", SDL_GetError());
  return false;
}

bool SdlBackend::Accelerated() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  return (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

std::size_t SdlBackend::MissingGlyphs() const {
  return painter_->fonts().MissingGlyphs();
}

bool SdlBackend::SetVSync(bool on) {
  return SDL_RenderSetVSync(renderer_.get(), on ? 1 : 0) == 0;
}

// Scales by the ratio of output size to window size on each axis: with a window 450 wide and an
// output of 900, x = 100 becomes 200. A reported window size of zero falls back to a scale of 1,
// and offscreen there is no window to scale from.
glm::vec2 SdlBackend::ToOutputPixels(int x, int y) const {
  // Window coordinates differ from drawing pixels on high-density screens.
  if (!window_) return {static_cast<float>(x), static_cast<float>(y)};
  int ww = 0;
  int wh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  const glm::ivec2 out = OutputSize();
  const float sx = ww > 0 ? static_cast<float>(out.x) / static_cast<float>(ww) : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(out.y) / static_cast<float>(wh) : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void SdlBackend::PollInput(InputState& input) {
  // Refreshed on every poll, so the size is right even when no resize event arrives.
  input.screenSize = OutputSize();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event, input);
  script_.PollInput(input);
}

void SdlBackend::HandleEvent(const SDL_Event& event, InputState& input) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_MOUSEMOTION:
      input.pointerPosition = ToOutputPixels(event.motion.x, event.motion.y);
      input.pointerKnown = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Other buttons leave the pointer state untouched.
      if (event.button.button != SDL_BUTTON_LEFT) break;
      input.pointerPosition = ToOutputPixels(event.button.x, event.button.y);
      input.pointerKnown = true;
      input.pointerDown = true;
      input.pointerHeld = true;
      mouseHeld_ = true;
      break;
    case SDL_MOUSEBUTTONUP:
      // A release counts only after a press seen here, so pointerUp is not set for a press that
      // began outside the window.
      if (event.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
      input.pointerPosition = ToOutputPixels(event.button.x, event.button.y);
      input.pointerHeld = false;
      input.pointerUp = true;
      mouseHeld_ = false;
      break;
    case SDL_WINDOWEVENT:
      // Only the position becomes unknown; a held button stays held until its release arrives.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.pointerKnown = false;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) input.screenSize = OutputSize();
      break;
    case SDL_KEYDOWN:
      // Holding a key down gives one press; repeated characters in a text field still arrive
      // through SDL_TEXTINPUT.
      if (event.key.repeat != 0) break;
      if (auto key = KeyFromSdl(event.key.keysym.sym)) input.PressKey(*key);
      break;
    case SDL_KEYUP:
      if (auto key = KeyFromSdl(event.key.keysym.sym)) input.ReleaseKey(*key);
      break;
    case SDL_TEXTINPUT:
      // Appended, because several text events can arrive within one poll. The text is UTF-8, so
      // one event may add more than one byte.
      input.typedText += event.text.text;
      break;
    default:
      break;
  }
}

void SdlBackend::Render(World& world) {
  // SDL is told only when the wish changes, not on every frame. Offscreen, textInput_ stays false
  // and SDL's text input is never touched.
  if (const bool wanted = world.input().textInputWanted;
      wanted != textInput_ && !options_.offscreen) {
    textInput_ = wanted;
    if (wanted) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
  // The first camera decides the background; a world without cameras gets a dark grey one, and
  // PaintWorld receives a null camera.
  const Camera* camera = world.cameras().empty() ? nullptr : world.cameras().front();
  const glm::vec3 bg = camera != nullptr ? camera->backgroundColor : glm::vec3(0.1f, 0.1f, 0.12f);
  painter_->Begin(glm::vec4(bg, 1.0f));
  PaintWorld(world.drawables(), *painter_, camera, scratch_);
  // Shapes still waiting in the painter's batch must reach the renderer before the frame is
  // presented.
  painter_->Flush();
  SDL_RenderPresent(renderer_.get());
}

// Returns an empty image when the output has no area or the read fails; SaveScreenshot relies on
// that to report its error.
Image SdlBackend::ReadPixels() const {
  const glm::ivec2 size = OutputSize();
  Image image(size.x, size.y);
  if (image.Empty()) return image;
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, four to a pixel with no
  // padding between rows.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes.data(),
                           size.x * 4) != 0) {
    Debug::LogError("Cannot read the frame: {}", SDL_GetError());
    return Image();
  }
  return image;
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& path, std::string& error) const {
  const Image image = ReadPixels();
  if (image.Empty()) {
    error = "the frame could not be read";
    return false;
  }
  return WritePng(path, image, error);
}

}  // namespace engine::sdl
