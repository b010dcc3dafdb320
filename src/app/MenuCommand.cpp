/*
 * Adds the menu subcommand and returns the runner that opens the window at the menu scene. Parsing
 * fills a shared MenuArgs, which the runner turns into window options and an optional input script
 * when it is called later. It answers -1 when another subcommand was chosen, 2 for a bad size or
 * script, 1 when the start fails, and otherwise what RunInFrameLoop returns.
 */
#include <memory>
#include <stdexcept>

#include "app/Commands.h"
#include "app/FrontEnd.h"
#include "app/Scenes.h"
#include "app/Settings.h"
#include "engine/log/Log.h"

namespace app {

namespace {

struct MenuArgs {
  std::string size = "450x800";
  std::string font;
  std::string script;
  std::uint32_t seed = 0;
  bool fullscreen = false;
  bool software = false;
  int frames = 0;
};

}  // namespace

// The runner keeps global by reference, so global must outlive it.
CommandRunner AddMenuCommand(CLI::App& parent, const GlobalOptions& global) {
  auto* cmd = parent.add_subcommand("menu", "Open a window at the game's menu (the default)");
  // Shared with the runner, since CLI11 writes these fields during parsing, after this function
  // has returned.
  auto args = std::make_shared<MenuArgs>();
  cmd->add_option("--size", args->size, "Window size WIDTHxHEIGHT")->capture_default_str();
  cmd->add_option("--font", args->font, "TrueType font file instead of DejaVu Sans")
      ->check(CLI::ExistingFile);
  cmd->add_option("--script", args->script, "Input script to play (see README)")
      ->check(CLI::ExistingFile);
  cmd->add_option("--seed", args->seed, "Random seed (0: from the clock)");
  cmd->add_flag("--fullscreen", args->fullscreen, "Full screen");
  cmd->add_flag("--software", args->software, "Draw with the software renderer");
  cmd->add_option("--frames", args->frames, "Stop after this many frames (0: run until closed)")
      ->check(CLI::NonNegativeNumber);
  // Run by the command, or with no command at all (then with the defaults).
  return [cmd, args, &global]() -> int {
    // get_subcommands() lists the subcommands that were parsed, so it is empty when the program is
    // started with no command.
    if (!cmd->parsed() && !cmd->get_parent()->get_subcommands().empty()) return -1;
    WindowOptions window;
    // Size and script are checked before the FrontEnd is built, so bad input ends the run early.
    const auto size = ParseSize(args->size);
    if (!size) {
      engine::Debug::LogError("--size must look like 450x800 (16 to 8192 pixels a side)");
      return 2;
    }
    window.size = *size;
    window.font = args->font;
    window.seed = args->seed;
    window.fullscreen = args->fullscreen;
    window.software = args->software;
    std::optional<ScriptPlayer> script;
    if (!args->script.empty()) {
      ParsedScript parsed = LoadInputScript(args->script);
      if (!parsed.error.empty()) {
        engine::Debug::LogError("Input script: {}", parsed.error);
        return 2;
      }
      script.emplace(std::move(parsed.steps));
    }
    try {
      auto frontEnd = std::make_unique<FrontEnd>(window, SettingsFrom(global));
      if (!frontEnd->world().LoadSceneNow(kMenuScene)) return 1;
      return RunInFrameLoop(std::move(frontEnd), std::move(script), args->frames);
    } catch (const std::runtime_error& e) {
      engine::Debug::LogError("{}", e.what());
      return 1;
    }
  };
}

}  // namespace app
