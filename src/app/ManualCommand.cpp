/*
 * Adds a command that writes the manual page to a file or, when no file is named, to standard
 * output. The page is built from the parser when the runner is called, so commands registered
 * after this one appear in it too.
 */
#include <iostream>
#include <memory>

#include "app/Commands.h"
#include "app/Manual.h"
#include "engine/log/Log.h"
#include "platform/files/OutputFile.h"

#ifndef LUDO_VERSION
#error "LUDO_VERSION comes from the build's project(VERSION)"
#endif

namespace app {

CommandRunner AddManualCommand(CLI::App& root) {
  auto* cmd = root.add_subcommand("manual", "Write the manual page (roff) of this command line");
  cmd->group("");
  auto out = std::make_shared<std::string>();
  cmd->add_option("--out", *out, "File to write instead of standard output");
  // Holds root by reference, so the parser must outlive the runner.
  return [cmd, out, &root]() -> int {
    if (!cmd->parsed()) return -1;
    const std::string page = ManualPage(root, LUDO_VERSION);
    if (out->empty()) {
      std::cout << page << std::flush;
      return 0;
    }
    std::string error;
    if (!files::WriteOutputFile(*out, page, error)) {
      engine::Debug::LogError("Cannot write the manual page: {}", error);
      return 1;
    }
    return 0;
  };
}

}  // namespace app
