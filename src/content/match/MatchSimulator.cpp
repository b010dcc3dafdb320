/*
 * Runs one ludo match headless: the constructor builds a runner, registers the match scene in its
 * world and starts the match, Step advances it frame by frame, and TakeOutcome gathers the result.
 * Without a save folder the preferences use a file layer in memory; with one, StartInSaveFolder
 * puts them on disk and turns match recording on. A start that fails leaves its reason in error_
 * and sets finished_, which both reach the outcome. PlayMatch goes through the whole course in one
 * call.
 */
#include "content/match/MatchSimulator.h"

#include <filesystem>
#include <memory>
#include <thread>

#include "content/match/ContinueMatch.h"
#include "content/match/MatchObserver.h"
#include "content/match/MatchScene.h"
#include "content/match/PersonBot.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/match/Dice.h"
#include "game/match/MatchDriver.h"
#include "game/match/WinManager.h"
#include "platform/files/DiskFileOps.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace content::match {

namespace {
// XORed into the session's seed, so the bot's generator never starts from the same seed as the
// runner.
constexpr std::uint32_t kBotSeedMix = 0x9E3779B9u;

engine::ApplicationSettings SimulationSettings(const SimulationOptions& options) {
  engine::ApplicationSettings settings;
  settings.version = "simulation";
  // Without a save folder never created: the store's file layer is in memory.
  settings.persistentDataPath = !options.saveFolder.empty()
                                    ? options.saveFolder
                                    : std::filesystem::temp_directory_path() / "ludo-simulation";
  settings.temporaryCachePath = settings.persistentDataPath;
  return settings;
}

// Nobody watches a simulated match: its tokens spawn no step or finish markers (the effects
// draw from their own generator, so the match plays the same without them).
MatchLooks SimulationLooks() {
  MatchLooks looks;
  looks.stepEffect = [](game::match::GotiColor) { return engine::Prefab(); };
  looks.finishEffect = [](game::match::GotiColor) { return engine::Prefab(); };
  return looks;
}
}  // namespace

MatchSession::MatchSession(const MatchConfig& config, const SimulationOptions& options,
                           std::uint32_t seed)
    : options_(options),
      seed_(seed),
      runner_(std::make_unique<engine::HeadlessRunner>(options.frameTime, seed,
                                                       SimulationSettings(options))),
      bot_(std::make_unique<PersonBot>(seed ^ kBotSeedMix, options.saveFolder.empty()
                                                               ? PersonBot::Picks::InTurn
                                                               : PersonBot::Picks::ByRoll)),
      observer_(std::make_unique<MatchObserver>(options.trace)) {
  RegisterMatchScene(runner_->world().scenes(), SimulationLooks());
  if (!options.saveFolder.empty()) {
    StartInSaveFolder(config);
    return;
  }
  qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
  WriteMatchConfiguration(config);
  runner_->LoadScene(kMatchSceneIndex);
}

// The continue branch writes no new configuration and takes no stake. When error_ has been filled,
// finished_ is set as well, so the first Step returns false without running a frame.
void MatchSession::StartInSaveFolder(const MatchConfig& config) {
  qv::QVPrefs::UseFileOps(files::MakeDiskFileOps());
  game::match::MatchDriver::recordMatches = true;
  if (options_.continueMatch) {
    auto unfinished = FindMatchToContinue();
    if (!unfinished) {
      error_ = "no unfinished match to continue in " + options_.saveFolder.string();
    } else {
      ContinueMatch(std::move(unfinished));
    }
  } else if (WriteMatchConfiguration(config) && config.blitz) {
    // A stake that cannot be taken is reported through error_, which keeps the scene from being
    // loaded below.
    TakeStakeFromBalance(config.stake, error_);
  }
  if (error_.empty() && !options_.continueMatch) runner_->LoadScene(kMatchSceneIndex);
  finished_ = !error_.empty();
}

// Defined here, where the runner, bot and observer are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
MatchSession::~MatchSession() = default;

bool MatchSession::Step() {
  const auto& time = runner_->world().time();
  if (finished_ || time.frameCount >= options_.maxFrames) return false;
  if (options_.speed > 0.0) {
    if (time.frameCount == 0) paceStart_ = std::chrono::steady_clock::now();
    // Each due time counts from paceStart_ and not from the previous frame, so a slow frame is
    // caught up instead of delaying the rest. At 60 frames a second and speed 4, frame 120 is due
    // after 120 / 60 / 4 = 0.5 seconds.
    const std::chrono::duration<double> due(static_cast<double>(time.frameCount) *
                                            options_.frameTime / options_.speed);
    std::this_thread::sleep_until(
        paceStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(due));
  }
  // The bot acts on the state the last frame left, its tap is queued for the frame stepped next,
  // and the observer then sees that frame's result.
  bot_->Act(*runner_);
  runner_->Step();
  observer_->Observe();
  const auto* results = game::match::WinManager::Instance();
  finished_ = results != nullptr && results->gameState != game::match::GameState::Playing;
  return !finished_;
}

// Without a die in the scene, rolls stays 0. The trace is moved out of the observer, so only the
// first call gets it.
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
  outcome.error = error_;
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
