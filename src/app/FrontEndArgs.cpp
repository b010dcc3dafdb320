/*
 * Turns the words of the command line into a checked set-up for a run in a window. The options are
 * bound to a FrontEndArgs, which CLI11 fills while it parses, so reading them makes sense only
 * after the parse. The match, the window size and the script are then checked in that order, and
 * the first failure is logged and ends the reading.
 */
#include "app/FrontEndArgs.h"

#include "engine/log/Log.h"

namespace app {

// CLI11 keeps references to the fields of args, so args must outlive the parsing of the command.
void AddFrontEndOptions(CLI::App& command, FrontEndArgs& args, const std::string& seedHelp) {
  AddMatchOptions(command, args.match);
  command.add_option("--size", args.size, "Window size WIDTHxHEIGHT")->capture_default_str();
  command.add_option("--font", args.font, "TrueType font file instead of DejaVu Sans")
      ->check(CLI::ExistingFile);
  command.add_option("--script", args.script, "Input script to play (see README)")
      ->check(CLI::ExistingFile);
  command.add_option("--seed", args.seed, seedHelp);
  command.add_flag("--debug", args.debug,
                   "Show debugging controls (the daily rewards' time skips, the log console)");
}

std::optional<FrontEndSetUp> ReadFrontEndArgs(const FrontEndArgs& args) {
  const ParsedMatch match = ParseMatchArgs(args.match);
  if (!match.config) {
    engine::Debug::LogError("{}", match.error);
    return std::nullopt;
  }
  const auto size = ParseSize(args.size);
  if (!size) {
    engine::Debug::LogError("--size must look like 450x800 (16 to 8192 pixels a side)");
    return std::nullopt;
  }
  // Window fields not set below, such as fullscreen and fixedStep, keep their defaults.
  FrontEndSetUp setUp{*match.config, {}, std::nullopt};
  if (!args.script.empty()) {
    ParsedScript parsed = LoadInputScript(args.script);
    if (!parsed.error.empty()) {
      engine::Debug::LogError("Input script: {}", parsed.error);
      return std::nullopt;
    }
    setUp.script.emplace(std::move(parsed.steps));
  }
  setUp.window.size = *size;
  setUp.window.font = args.font;
  setUp.window.seed = args.seed;
  setUp.window.debug = args.debug;
  return setUp;
}

}  // namespace app
