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

MatchSession::MatchSession(const MatchConfig& config, const SimulationOptions& options,
                           std::uint32_t seed)
    : options_(options),
      seed_(seed),
      runner_(
          std::make_unique<engine::HeadlessRunner>(options.frameTime, seed, SimulationSettings())),
      bot_(std::make_unique<PersonBot>(seed ^ kBotSeedMix)),
      observer_(std::make_unique<MatchObserver>(options.trace)) {
  qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
  WriteMatchConfiguration(config);
  RegisterMatchScene(runner_->world().scenes());
  runner_->LoadScene(kMatchSceneIndex);
}

MatchSession::~MatchSession() = default;

bool MatchSession::Step() {
  const auto& time = runner_->world().time();
  if (finished_ || time.frameCount >= options_.maxFrames) return false;
  bot_->Act(*runner_);
  runner_->Step();
  observer_->Observe();
  const auto* results = game::match::WinManager::Instance();
  finished_ = results != nullptr && results->gameState != game::match::GameState::Playing;
  return !finished_;
}

MatchOutcome MatchSession::TakeOutcome() {
  const auto& time = runner_->world().time();
  MatchOutcome outcome;
  outcome.seed = seed_;
  outcome.finished = finished_;
  outcome.frames = time.frameCount;
  outcome.gameSeconds = time.time;
  if (const auto* dice = game::match::Dice::Instance()) outcome.rolls = dice->acceptedRolls;
  outcome.captures = observer_->captures;
  outcome.places = observer_->places;
  outcome.trace = std::move(observer_->trace);
  return outcome;
}

MatchOutcome PlayMatch(const MatchConfig& config, const SimulationOptions& options,
                       std::uint32_t seed) {
  MatchSession session(config, options, seed);
  while (session.Step()) {
  }
  return session.TakeOutcome();
}

}  // namespace content::match
