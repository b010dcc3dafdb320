#include "content/match/MatchSimulator.h"

#include <filesystem>
#include <memory>

#include "content/match/MatchObserver.h"
#include "content/match/MatchScene.h"
#include "content/match/PersonBot.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/match/Dice.h"
#include "game/match/WinManager.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace content::match {

namespace {
constexpr std::uint32_t kBotSeedMix = 0x9E3779B9u;

engine::ApplicationSettings SimulationSettings() {
  engine::ApplicationSettings settings;
  settings.version = "simulation";
  // Never created: the store's file layer is in memory.
  settings.persistentDataPath = std::filesystem::temp_directory_path() / "ludo-simulation";
  settings.temporaryCachePath = settings.persistentDataPath;
  return settings;
}
}  // namespace

MatchOutcome PlayMatch(const MatchConfig& config, const SimulationOptions& options,
                       std::uint32_t seed) {
  engine::HeadlessRunner runner(options.frameTime, seed, SimulationSettings());
  qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
  WriteMatchConfiguration(config);
  RegisterMatchScene(runner.world().scenes());
  runner.LoadScene(kMatchSceneIndex);

  PersonBot bot(seed ^ kBotSeedMix);
  MatchObserver observer(options.trace);
  MatchOutcome outcome;
  outcome.seed = seed;
  const auto& time = runner.world().time();
  while (time.frameCount < options.maxFrames) {
    bot.Act(runner);
    runner.Step();
    observer.Observe(time.frameCount);
    const auto* results = game::match::WinManager::Instance();
    if (results != nullptr && results->gameState != game::match::GameState::Playing) {
      outcome.finished = true;
      break;
    }
  }
  outcome.frames = time.frameCount;
  outcome.gameSeconds = time.time;
  if (const auto* dice = game::match::Dice::Instance()) outcome.rolls = dice->acceptedRolls;
  outcome.captures = observer.captures;
  outcome.places = std::move(observer.places);
  outcome.trace = std::move(observer.trace);
  return outcome;
}

}  // namespace content::match
