/*
 * Adds the play subcommand, whose runner goes straight to the match scene. It reads the shared
 * front-end options, builds the FrontEnd, prepares the match and then loads the scene and enters
 * the frame loop. Unusable options give 2 and a failed start gives 1; -1 means that another
 * command was meant.
 */
#include <memory>
#include <stdexcept>

#include "app/Commands.h"
#include "app/FrontEndArgs.h"
#include "app/Scenes.h"
#include "app/Settings.h"
#include "engine/log/Log.h"

namespace app {

namespace {

struct PlayArgs {
  FrontEndArgs common;
  bool fullscreen = false;
  bool software = false;
  int frames = 0;
};

}  // namespace

CommandRunner AddPlayCommand(CLI::App& parent, const GlobalOptions& global) {
  auto* cmd = parent.add_subcommand("play", "Open a window and play a match");
  auto args = std::make_shared<PlayArgs>();
  AddFrontEndOptions(*cmd, args->common, "Random seed (0: from the clock)");
  cmd->add_flag("--fullscreen", args->fullscreen, "Full screen");
  cmd->add_flag("--software", args->software, "Draw with the software renderer");
  cmd->add_option("--frames", args->frames, "Stop after this many frames (0: run until closed)")
      ->check(CLI::NonNegativeNumber);
  return [cmd, args, &global]() -> int {
    if (!cmd->parsed()) return -1;
    auto setUp = ReadFrontEndArgs(args->common);
    if (!setUp) return 2;
    setUp->window.fullscreen = args->fullscreen;
    setUp->window.software = args->software;
    try {
      auto frontEnd = std::make_unique<FrontEnd>(setUp->window, SettingsFrom(global));
      // Must come before the scene is loaded, so that the configuration is stored and a Blitz
      // stake taken by the time the match starts.
      if (!PrepareMatch(setUp->match)) return 1;
      if (!frontEnd->world().LoadSceneNow(kMatchScene)) return 1;
      return RunInFrameLoop(std::move(frontEnd), std::move(setUp->script), args->frames);
    } catch (const std::runtime_error& e) {
      engine::Debug::LogError("{}", e.what());
      return 1;
    }
  };
}

}  // namespace app
