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

struct PlayArgs {
  MatchArgs match;
  std::string size = "450x800";
  bool fullscreen = false;
  bool software = false;
  std::string font;
  std::string script;
  int frames = 0;
  std::uint32_t seed = 0;
};

}  // namespace

CommandRunner AddPlayCommand(CLI::App& parent, const GlobalOptions& global) {
  auto* cmd = parent.add_subcommand("play", "Open a window and play a match");
  auto args = std::make_shared<PlayArgs>();
  AddMatchOptions(*cmd, args->match);
  cmd->add_option("--size", args->size, "Window size WIDTHxHEIGHT");
  cmd->add_flag("--fullscreen", args->fullscreen, "Full screen");
  cmd->add_flag("--software", args->software, "Draw with the software renderer");
  cmd->add_option("--font", args->font, "TrueType font file instead of DejaVu Sans")
      ->check(CLI::ExistingFile);
  cmd->add_option("--script", args->script, "Input script to play (see README)")
      ->check(CLI::ExistingFile);
  cmd->add_option("--frames", args->frames, "Stop after this many frames (0: run until closed)")
      ->check(CLI::NonNegativeNumber);
  cmd->add_option("--seed", args->seed, "Random seed (0: from the clock)");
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
    window.fullscreen = args->fullscreen;
    window.software = args->software;
    window.font = args->font;
    window.seed = args->seed;
    try {
      FrontEnd frontEnd(window, SettingsFrom(global));
      if (!PrepareMatch(*match.config)) return 1;
      if (!frontEnd.world().LoadSceneNow(kMatchScene)) return 1;
      return frontEnd.Run(std::move(script), args->frames);
    } catch (const std::runtime_error& e) {
      engine::Debug::LogError("{}", e.what());
      return 1;
    }
  };
}

}  // namespace app
