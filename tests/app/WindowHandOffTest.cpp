#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LudoProcess.h"

namespace {

// `ludo` itself loads none of the window, sound, font, picture or network libraries; the
// commands that need them run in `ludo-window`.
TEST(WindowHandOffTest, LudoLoadsNoWindowSoundOrNetworkLibrary) {
  LudoProcess ludo;
  const LudoRun elf = ludo.RunProgram({"readelf", "-d", LUDO_BINARY});
  ASSERT_EQ(elf.exitCode, 0) << elf.err;
  ASSERT_NE(elf.out.find("(NEEDED)"), std::string::npos) << elf.out;
  for (const char* library : {"libSDL2", "libcurl", "libenet", "libpng", "libfreetype", "libasound",
                              "libpulse", "libX11"}) {
    EXPECT_EQ(elf.out.find(library), std::string::npos) << library << " in\n" << elf.out;
  }
}

// Which binary answers each command line: the windowed commands, the build steps and the help
// of the whole command line go to `ludo-window` (whose help lists the windowed commands' own
// options), the rest stay in `ludo`; shared options may come first, with their values.
TEST(WindowHandOffTest, EachCommandLineReachesTheBinaryThatRunsIt) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string inOut;  // a text standard output must hold
  };
  const std::string data = "--data-dir=/nonexistent/ludo-data";
  const std::vector<Case> cases{
      {{"--help"}, 0, "--fullscreen"},
      {{"--log-level", "warn", "-h"}, 0, "--fullscreen"},
      {{"--log-level", "warn", "play", "--help"}, 0, "--fullscreen"},
      {{data, "screenshot", "--help"}, 0, "--out"},
      {{"manual"}, 0, ".TH"},
      {{"--version"}, 0, "ludo "},
      {{"--log-level", "warn", "simulate", "--rules-only", "--json"}, 0, "\"rulesOnly\": true"},
  };
  LudoProcess ludo;
  for (const Case& c : cases) {
    const LudoRun run = ludo.Run(c.args);
    std::string line;
    for (const std::string& word : c.args) line += word + " ";
    EXPECT_EQ(run.exitCode, c.exitCode) << line << "\n" << run.err;
    EXPECT_NE(run.out.find(c.inOut), std::string::npos) << line << "\n" << run.out;
  }
}

// A `ludo` without its `ludo-window` says which file it could not start, and fails; its own
// commands still run.
TEST(WindowHandOffTest, AMissingWindowBinaryIsNamedAndFailsTheCommand) {
  LudoProcess ludo;
  const auto alone = ludo.scratch() / "bin" / "ludo";
  std::filesystem::create_directories(alone.parent_path());
  std::filesystem::copy_file(LUDO_BINARY, alone);
  const LudoRun menu = ludo.RunProgram({alone.string(), "play", "--frames", "1"});
  EXPECT_EQ(menu.exitCode, 1);
  EXPECT_NE(menu.err.find("cannot start"), std::string::npos) << menu.err;
  EXPECT_NE(menu.err.find("libexec/ludo/ludo-window"), std::string::npos) << menu.err;
  EXPECT_EQ(menu.out, "");
  // A replay is shown in a window; only its check runs in `ludo` itself.
  const LudoRun shown = ludo.RunProgram({alone.string(), "replay", "none.json"});
  EXPECT_NE(shown.err.find("cannot start"), std::string::npos) << shown.err;
  const LudoRun checked = ludo.RunProgram({alone.string(), "replay", "none.json", "--check"});
  EXPECT_EQ(checked.exitCode, 2) << checked.err;
  EXPECT_EQ(checked.err.find("cannot start"), std::string::npos) << checked.err;
  const LudoRun version = ludo.RunProgram({alone.string(), "--version"});
  EXPECT_EQ(version.exitCode, 0) << version.err;
  EXPECT_EQ(version.out.rfind("ludo ", 0), 0u) << version.out;
}

}  // namespace
