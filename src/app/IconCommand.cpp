/*
 * Adds a command that paints the game's icon off screen and writes it as a PNG. Registering only
 * binds the options; the work happens in the returned runner, called after the parse. The output
 * path is checked before anything is painted, so a bad path costs no rendering.
 */
#include <memory>
#include <stdexcept>

#include "app/Commands.h"
#include "content/menu/AppIcon.h"
#include "engine/backend/sdl/OffscreenPicture.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "platform/files/OutputFile.h"

namespace app {

namespace {

struct IconArgs {
  int size = 256;
  std::string out;
};

}  // namespace

CommandRunner AddIconCommand(CLI::App& root) {
  auto* cmd = root.add_subcommand(
      "icon", "Paint the game's icon on a transparent square and write it as a PNG");
  // An empty group keeps the command out of the help and the manual page.
  cmd->group("");
  // Shared with the runner, because the bound options and the runner both need it after this
  // function returns.
  auto args = std::make_shared<IconArgs>();
  cmd->add_option("--size", args->size, "Width and height in pixels")
      ->check(CLI::Range(16, 1024))
      ->capture_default_str();
  cmd->add_option("--out", args->out, "PNG file to write: a new file or a regular one")->required();
  return [cmd, args]() -> int {
    // -1 tells the caller that another command was chosen; 2 below means a bad path and 1 a failed
    // painting or write.
    if (!cmd->parsed()) return -1;
    if (const std::string problem = files::OutputPathProblem(args->out); !problem.empty()) {
      engine::Debug::LogError("{}", problem);
      return 2;
    }
    const float side = static_cast<float>(args->size);
    // The seat colours are read through the current world: an empty one has the defaults.
    const engine::World world{engine::WorldOptions{}};
    try {
      const engine::Image icon = engine::sdl::PaintTransparentPicture(
          {args->size, args->size}, [side](engine::Painter& painter) {
            content::menu::PaintAppIcon(painter, {0.0f, 0.0f, side, side});
          });
      std::string error;
      if (!engine::WritePng(args->out, icon, error)) {
        engine::Debug::LogError("Cannot write the icon: {}", error);
        return 1;
      }
    } catch (const std::runtime_error& e) {
      engine::Debug::LogError("{}", e.what());
      return 1;
    }
    return 0;
  };
}

}  // namespace app
