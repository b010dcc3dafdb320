#include <memory>
#include <stdexcept>

#include "app/Commands.h"
#include "app/FrontEndArgs.h"
#include "app/Scenes.h"
#include "app/Settings.h"
#include "engine/log/Log.h"

namespace app {

namespace {

struct ScreenshotArgs {
  FrontEndArgs common;
  std::string scene = "match";
  int frames = 60;
  std::string out;
};

}  // namespace

CommandRunner AddScreenshotCommand(CLI::App& parent, const GlobalOptions& global) {
  auto* cmd = parent.add_subcommand(
      "screenshot",
      "Draw a scene offscreen (software renderer, no display needed) and write a PNG");
  auto args = std::make_shared<ScreenshotArgs>();
  args->common.seed = 1;
  cmd->add_option("--scene", args->scene, "Scene to draw: match, board, showcase or popups")
      ->check(CLI::IsMember({"match", "board", "showcase", "popups"}));
  cmd->add_option("--frames", args->frames, "Frames to run at 1/60 s before the picture")
      ->check(CLI::Range(1, 100000));
  cmd->add_option("--out", args->out, "PNG file to write")->required();
  AddFrontEndOptions(*cmd, args->common, "Random seed of the run");
  return [cmd, args, &global]() -> int {
    if (!cmd->parsed()) return -1;
    auto setUp = ReadFrontEndArgs(args->common);
    if (!setUp) return 2;
    setUp->window.offscreen = true;
    setUp->window.software = true;
    setUp->window.fixedStep = 1.0f / 60.0f;
    if (setUp->window.seed == 0) setUp->window.seed = 1;
    try {
      FrontEnd frontEnd(setUp->window, SettingsFrom(global));
      const int scene = *SceneIndexByName(args->scene);
      if (scene == kMatchScene && !PrepareMatch(setUp->match)) return 1;
      if (!frontEnd.world().LoadSceneNow(scene)) return 1;
      const int rc = frontEnd.Run(std::move(setUp->script), args->frames);
      if (rc != 0) return rc;
      return frontEnd.SaveScreenshot(args->out) ? 0 : 1;
    } catch (const std::runtime_error& e) {
      engine::Debug::LogError("{}", e.what());
      return 1;
    }
  };
}

}  // namespace app
