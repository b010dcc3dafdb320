/*
 * Sets up the world on an SDL backend and drives it frame by frame, with an optional script
 * playing the user. BeginRun prepares a run, and RunFrame then advances the script, steps the
 * world and reports an exit code once the run is over. Run repeats that in a plain loop, while
 * RunInFrameLoop hands the same step to the platform's frame loop. Script taps by object name go
 * through TapPoint, which turns an object into a screen position.
 */
#include "app/FrontEnd.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>

#include "app/Scenes.h"
#include "content/popups/HouseAdPresenter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRate.h"
#include "engine/ui/RectTransform.h"
#include "game/match/MatchDriver.h"
#include "platform/ads/AdSettings.h"
#include "platform/frames/FrameLoop.h"

namespace app {

// The fourth conversion is there to catch trailing text: "640x480" fills three fields, "640x480p"
// four and "640x" two, so only the first passes.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
  int w = 0;
  int h = 0;
  char x = 0;
  char extra = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) {
    return std::nullopt;
  }
  if (w < 16 || h < 16 || w > 8192 || h > 8192) return std::nullopt;
  return glm::ivec2(w, h);
}

FrontEnd::FrontEnd(const WindowOptions& options, engine::ApplicationSettings application) {
  engine::sdl::SdlBackendOptions sdl;
  sdl.size = options.size;
  sdl.fullscreen = options.fullscreen;
  sdl.software = options.software;
  sdl.offscreen = options.offscreen;
  sdl.fonts = engine::sdl::FontFiles::WithRegular(options.font);
  auto backend = std::make_unique<engine::sdl::SdlBackend>(std::move(sdl));
  // The world takes ownership of the backend below; this plain pointer keeps the SDL-specific
  // calls within reach and is valid only while the world holds it.
  backend_ = backend.get();
  engine::WorldOptions world;
  // Seed 0 stands for "not given" and is replaced by the clock, so such runs differ; seedGiven
  // records which case it was.
  world.seed =
      options.seed != 0
          ? options.seed
          : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  world.seedGiven = options.seed != 0;
  world.fixedDeltaTime = options.fixedStep;
  world.application = std::move(application);
  // With a fixed step, game time does not follow the clock, so Step does not wait between frames.
  realTime_ = !options.fixedStep.has_value();
  world_ = std::make_unique<engine::World>(std::move(backend), std::move(world));
  world_->input().screenSize = backend_->OutputSize();
  // The player's matches keep their records in the save folder.
  game::match::MatchDriver::recordMatches = true;
  // Pictures are made in silence; a window plays sound when there is a device, muted otherwise.
  if (!options.offscreen) {
    engine::audio::AudioSystem::Current().SetOutput(engine::audio::SdlAudioOutput::OpenOrMute());
  }
  RegisterGameScenes(*world_, options.debug);
  const ads::EnvironmentLookup env = ads::ProcessEnvironment();
  content::popups::InstallHouseAds(*world_,
                                   ads::LoadAdSettings(ads::DefaultAdSettingsFile(env), env));
}

FrontEnd::~FrontEnd() = default;

void FrontEnd::Step() {
  world_->Step();
  // Sleeping here as well would slow the game down when the host already sets the pace.
  if (realTime_ && !frames::HostPacesFrames()) Pace();
}

// Applies the vertical sync setting, then sleeps so frames come at the target rate; with no
// target the renderer's own pace rules.
void FrontEnd::Pace() {
  // The backend is called only when the setting has changed, not on each frame.
  if (const bool vsync = engine::FrameRate::vSyncCount.Get() > 0; vsync != vsync_) {
    vsync_ = vsync;
    backend_->SetVSync(vsync);
  }
  const int fps = engine::FrameRate::targetFrameRate.Get();
  if (fps <= 0) return;
  const double period = 1.0 / fps;
  const double now = backend_->Now();
  // On the first frame, or when more than a period late, the schedule restarts from now instead of
  // rushing out frames to catch up. At 60 fps (16.7 ms), a frame 5 ms late keeps the schedule and
  // waits 11.7 ms; one 50 ms late starts a new one.
  if (nextFrame_ <= 0.0 || now - nextFrame_ > period) nextFrame_ = now;
  nextFrame_ += period;
  const double wait = nextFrame_ - backend_->Now();
  // The wait is cut to whole milliseconds, 11.7 to 11. The error does not add up, since the next
  // time is counted from the schedule and not from the wake-up.
  if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

bool FrontEnd::SaveScreenshot(const std::filesystem::path& path) {
  std::string error;
  if (!backend_->SaveScreenshot(path, error)) {
    engine::Debug::LogError("Screenshot failed: {}", error);
    return false;
  }
  engine::Debug::Log("Screenshot written to {}", path.string());
  return true;
}

// The first match in the world's order wins; objects already marked for destruction are passed
// over.
engine::GameObject* FrontEnd::ShownObject(const std::string& name) const {
  for (const auto& o : world_->Objects()) {
    if (o->Name() == name && o->ActiveInHierarchy() && !o->IsDestroyPending()) return o.get();
  }
  return nullptr;
}

std::optional<glm::vec2> FrontEnd::TapPoint(const std::string& name) {
  // The shown one of several objects of that name (panels reuse names), else the first.
  engine::GameObject* object = ShownObject(name);
  if (object == nullptr) object = world_->Find(name);
  // A widget is tapped at the centre of its rectangle as last laid out.
  if (object != nullptr && object->ActiveInHierarchy()) {
    if (const auto* widget = object->GetComponent<engine::ui::RectTransform>()) {
      const engine::Rect r = widget->ScreenRect();
      return glm::vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
  }
  // Without a usable widget, the tap goes to the centre of a collider on the object or its
  // children, projected through the first camera.
  engine::Camera* camera = world_->cameras().empty() ? nullptr : world_->cameras().front();
  const engine::Collider2D* collider =
      object != nullptr ? object->GetComponentInChildren<engine::Collider2D>() : nullptr;
  if (collider == nullptr || camera == nullptr) return std::nullopt;
  const glm::vec2 c = collider->WorldCenter();
  return glm::vec2(camera->WorldToScreenPoint({c.x, c.y, 0.0f}));
}

// The callbacks hold this object's address, so the target must not be used after the FrontEnd is
// gone.
ScriptTarget FrontEnd::MakeScriptTarget() {
  ScriptTarget target;
  target.tap = [this](glm::vec2 p) {
    backend_->script().QueueTap(p);
    return true;
  };
  target.tapObject = [this](const std::string& name) {
    const std::optional<glm::vec2> point = TapPoint(name);
    if (!point) {
      engine::Debug::LogError(
          "tap-object: no active object '{}' with a collider or a widget in view", name);
      return false;
    }
    backend_->script().QueueTap(*point);
    return true;
  };
  target.shown = [this](const std::string& name) { return ShownObject(name) != nullptr; };
  target.key = [this](engine::Key key) { backend_->script().QueueKey(key); };
  target.type = [this](const std::string& text) { backend_->script().QueueText(text); };
  target.screenshot = [this](const std::filesystem::path& path) { return SaveScreenshot(path); };
  target.inputPending = [this]() { return backend_->script().HasPendingInput(); };
  return target;
}

// Has to run before the first RunFrame, which uses the script target made here. A maxFrames of 0
// sets no limit.
void FrontEnd::BeginRun(std::optional<ScriptPlayer> script, int maxFrames) {
  script_ = std::move(script);
  scriptTarget_ = MakeScriptTarget();
  maxFrames_ = maxFrames;
  frame_ = 0;
}

// An empty result means carry on; a value is the exit code.
std::optional<int> FrontEnd::RunFrame() {
  // Tested before stepping, so a limit of 3 gives exactly 3 steps and the fourth call ends the
  // run.
  if (maxFrames_ > 0 && frame_ >= maxFrames_) return 0;
  // The script goes first so that input it queues is waiting when the world steps. When it stops,
  // the code is 1 if it failed and 0 if it simply ended.
  if (script_ && !script_->Advance(world_->time().realtimeSinceStartup, *scriptTarget_)) {
    return script_->failed() ? 1 : 0;
  }
  Step();
  matchLog_.Observe();
  ++frame_;
  // A quit asked for during the step ends the run after that frame has been observed and counted.
  if (world_->application().quitRequested) return 0;
  return std::nullopt;
}

int FrontEnd::Run(std::optional<ScriptPlayer> script, int maxFrames) {
  BeginRun(std::move(script), maxFrames);
  for (;;) {
    if (const std::optional<int> code = RunFrame()) return *code;
  }
}

int RunInFrameLoop(std::unique_ptr<FrontEnd> frontEnd, std::optional<ScriptPlayer> script,
                   int maxFrames) {
  frontEnd->BeginRun(std::move(script), maxFrames);
  // std::function needs a copyable callable; the loop holds the only copy.
  std::shared_ptr<FrontEnd> owned = std::move(frontEnd);
  // Both callbacks share ownership, so the FrontEnd lives until the loop has let go of both.
  return frames::RunFrameLoop(
      [owned] { return owned->RunFrame(); },
      [owned](const std::string& name) {
        const auto point = owned->TapPoint(name);
        return point ? std::optional(std::array{point->x, point->y}) : std::nullopt;
      });
}

}  // namespace app
