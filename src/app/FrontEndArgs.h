#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "app/FrontEnd.h"
#include "app/InputScript.h"
#include "app/MatchConfig.h"

namespace app {

// The options `play` and `screenshot` share: the match, the window size, a font, a seed and an
// input script.
struct FrontEndArgs {
  MatchArgs match;
  std::string size = "450x800";
  std::string font;
  std::string script;
  std::uint32_t seed = 0;
  bool debug = false;
};

void AddFrontEndOptions(CLI::App& command, FrontEndArgs& args, const std::string& seedHelp);

// What the shared options describe, read and checked.
struct FrontEndSetUp {
  content::match::MatchConfig match;
  WindowOptions window;
  std::optional<ScriptPlayer> script;
};

// Nothing (with the reason logged) when a word is wrong or the script cannot be read.
std::optional<FrontEndSetUp> ReadFrontEndArgs(const FrontEndArgs& args);

}  // namespace app
