#include <memory>
#include <stdexcept>

#include "app/Commands.h"
#include "app/FrontEnd.h"
#include "app/MatchConfig.h"
#include "app/Scenes.h"
#include "app/Settings.h"
#include "engine/log/Log.h"

namespace app {

namespace {

struct ScreenshotArgs {
  MatchArgs match;
  std::string scene = "match";
  int frames = 60;
  std::string size = "450x800";
  std::uint32_t seed = 1;
  std::string script;
  std::string out;
  std::string font;
};

}  // namespace

CommandRunner AddScreenshotCommand(CLI::App& parent, const GlobalOptions& global) {
  auto* cmd = parent.add_subcommand(
      "screenshot",
      "Draw a scene offscreen (software renderer, no display needed) and write a PNG");
  auto args = std::make_shared<ScreenshotArgs>();
  cmd->add_option("--scene", args->scene, "Scene to draw: match, board or showcase")
      ->check(CLI::IsMember({"match", "board", "showcase"}));
  cmd->add_option("--frames", args->frames, "Frames to run at 1/60 s before the picture")
      ->check(CLI::Range(1, 100000));
  cmd->add_option("--size", args->size, "Picture size WIDTHxHEIGHT");
  cmd->add_option("--seed", args->seed, "Random seed of the run");
  cmd->add_option("--script", args->script, "Input script played while the frames run")
      ->check(CLI::ExistingFile);
  cmd->add_option("--font", args->font, "TrueType font file instead of DejaVu Sans")
      ->check(CLI::ExistingFile);
  cmd->add_option("--out", args->out, "PNG file to write")->required();
  AddMatchOptions(*cmd, args->match);
  return [cmd, args, &global]() -> int {
    if (!cmd->parsed()) return -1;
    const ParsedMatch match = ParseMatchArgs(args->match);
    if (!match.config) {
      engine::Debug::LogError("{}", match.error);
      return 2;
    }
    const auto size = ParseSize(args->size);
    if (!size) {
      engine::Debug::LogError("--size must look like 450x800 (16 to 8192 pixels a side)");
      return 2;
    }
    std::optional<ScriptPlayer> script;
    if (!args->script.empty()) {
      ParsedScript parsed = LoadInputScript(args->script);
      if (!parsed.error.empty()) {
        engine::Debug::LogError("Input script: {}", parsed.error);
        return 2;
      }
      script.emplace(std::move(parsed.steps));
    }
    WindowOptions window;
    window.size = *size;
    window.offscreen = true;
    window.software = true;
    window.seed = args->seed == 0 ? 1 : args->seed;
    window.fixedStep = 1.0f / 60.0f;
    window.font = args->font;
    try {
      FrontEnd frontEnd(window, SettingsFrom(global));
      const int scene = *SceneIndexByName(args->scene);
      if (scene == kMatchScene && !PrepareMatch(*match.config)) return 1;
      if (!frontEnd.world().LoadSceneNow(scene)) return 1;
      const int rc = frontEnd.Run(std::move(script), args->frames);
      if (rc != 0) return rc;
      return frontEnd.SaveScreenshot(args->out) ? 0 : 1;
    } catch (const std::runtime_error& e) {
      engine::Debug::LogError("{}", e.what());
      return 1;
    }
  };
}

}  // namespace app
