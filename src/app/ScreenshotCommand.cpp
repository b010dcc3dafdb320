/*
 * Adds the "screenshot" subcommand, which runs a scene offscreen for a set number of frames and
 * saves the final picture. Arguments and the output path are checked first, then the store is made
 * read-only, the scene is loaded and the loop runs. A picture is written only if the loop returns
 * 0.
 */
#include <memory>
#include <stdexcept>

#include "app/Commands.h"
#include "app/FrontEndArgs.h"
#include "app/ReadOnlySave.h"
#include "app/Scenes.h"
#include "app/Settings.h"
#include "engine/log/Log.h"
#include "platform/files/OutputFile.h"

namespace app {

namespace {

struct ScreenshotArgs {
  FrontEndArgs common;
  std::string scene = "match";
  std::string panel = "start";
  int frames = 60;
  std::string out;
};

}  // namespace

CommandRunner AddScreenshotCommand(CLI::App& parent, const GlobalOptions& global) {
  auto* cmd = parent.add_subcommand(
      "screenshot",
      "Draw a scene offscreen (software renderer, no display needed) and write a PNG; the save "
      "file is read, never written");
  auto args = std::make_shared<ScreenshotArgs>();
  // A fixed default, so repeated runs use the same seed.
  args->common.seed = 1;
  cmd->add_option("--scene", args->scene, "Scene to draw")->check(CLI::IsMember(SceneNames()));
  cmd->add_option("--panel", args->panel, "Menu panel to draw (with --scene menu)")
      ->check(CLI::IsMember(content::menu::MenuPanelNames()))
      ->capture_default_str();
  cmd->add_option("--frames", args->frames, "Frames to run at 1/60 s before the picture")
      ->check(CLI::Range(1, 100000));
  cmd->add_option("--out", args->out, "PNG file to write: a new file or a regular one")->required();
  AddFrontEndOptions(*cmd, args->common, "Random seed of the run");
  return [cmd, args, &global]() -> int {
    if (!cmd->parsed()) return -1;
    auto setUp = ReadFrontEndArgs(args->common);
    if (!setUp) return 2;
    // Checked before the run, so a bad path does not surface only after up to 100000 frames.
    if (const std::string problem = files::OutputPathProblem(args->out); !problem.empty()) {
      engine::Debug::LogError("{}", problem);
      return 2;
    }
    setUp->window.offscreen = true;
    setUp->window.software = true;
    // Each frame advances the game by the same step however long drawing takes: the default 60
    // frames make one second of game time.
    setUp->window.fixedStep = 1.0f / 60.0f;
    // An explicit 0 would otherwise mean a seed from the clock.
    if (setUp->window.seed == 0) setUp->window.seed = 1;
    try {
      const engine::ApplicationSettings settings = SettingsFrom(global);
      FrontEnd frontEnd(setUp->window, settings);
      // A picture never changes the player's save: the stake of a Blitz match, the match
      // configuration and whatever the run writes stay in memory.
      if (!UseSaveFileReadOnly(settings.persistentDataPath)) return 1;
      // The option accepts only names from SceneNames(), and the default "match" is among them, so
      // the lookup has a value here.
      const int scene = *SceneIndexByName(args->scene);
      if (scene == kMatchScene && !PrepareMatch(setUp->match)) return 1;
      if (!frontEnd.world().LoadSceneNow(scene)) return 1;
      // The panel is opened in the loaded menu, so this has to follow LoadSceneNow().
      if (scene == kMenuScene) content::menu::OpenMenuPanel(frontEnd.world(), args->panel);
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
