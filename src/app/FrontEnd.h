#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "app/InputScript.h"
#include "app/MatchLog.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"

namespace engine::sdl {
class SdlBackend;
}

namespace app {

// Window options shared by `play` and `screenshot`.
struct WindowOptions {
  glm::ivec2 size{450, 800};
  bool fullscreen = false;
  bool software = false;
  bool offscreen = false;
  std::filesystem::path font;      // empty: DejaVu Sans
  std::uint32_t seed = 0;          // 0: from the clock
  std::optional<float> fixedStep;  // seconds per frame; real time when empty
  bool debug = false;              // debugging controls on the screens that have them
};

// Parses "WIDTHxHEIGHT" (for example "450x800"); none when malformed or out of 16..8192.
std::optional<glm::ivec2> ParseSize(const std::string& text);

// A world drawn by the SDL back end, with the game's scenes registered, run frame by frame at
// the target frame rate and optionally driven by an input script.
class FrontEnd {
 public:
  // Throws std::runtime_error when no window or renderer can be made, or the chosen font cannot
  // be opened.
  FrontEnd(const WindowOptions& options, engine::ApplicationSettings application);
  ~FrontEnd();

  engine::World& world() { return *world_; }
  engine::sdl::SdlBackend& backend() { return *backend_; }

  // A run lasts until the window is closed, the game quits, the script ends with "quit" or
  // fails, or maxFrames (when above 0) have run. BeginRun starts one; RunFrame plays its next
  // frame and returns the process exit code once it is over.
  void BeginRun(std::optional<ScriptPlayer> script, int maxFrames);
  std::optional<int> RunFrame();
  // Plays a whole run here and returns its exit code.
  int Run(std::optional<ScriptPlayer> script, int maxFrames);
  void Step();
  bool SaveScreenshot(const std::filesystem::path& path);
  // Where a tap on the named object lands, in output pixels: the centre of a shown widget, or
  // of the object's collider through the main camera; none when neither is in view.
  std::optional<glm::vec2> TapPoint(const std::string& name);
  // What an input script acts on: this front end's window and world.
  ScriptTarget MakeScriptTarget();

 private:
  void Pace();
  // An active object of that name not about to be removed (panels reuse names), if any.
  engine::GameObject* ShownObject(const std::string& name) const;

  engine::sdl::SdlBackend* backend_ = nullptr;  // owned by the world
  std::unique_ptr<engine::World> world_;
  bool realTime_ = true;
  double nextFrame_ = 0.0;
  bool vsync_ = false;  // the renderer starts without vertical sync
  std::optional<ScriptPlayer> script_;
  std::optional<ScriptTarget> scriptTarget_;
  int maxFrames_ = 0;
  int frame_ = 0;
  MatchLog matchLog_;
};

// Plays a run of the front end on the platform's frame loop, which owns it from now on.
// Returns the exit code on the desktop; in the browser it returns at once (see RunFrameLoop).
int RunInFrameLoop(std::unique_ptr<FrontEnd> frontEnd, std::optional<ScriptPlayer> script,
                   int maxFrames);

}  // namespace app
