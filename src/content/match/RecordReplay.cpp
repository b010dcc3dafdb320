#include "content/match/RecordReplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "content/match/MatchConfig.h"
#include "content/match/MatchScene.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/MatchDriver.h"
#include "game/pause/PauseMenu.h"
#include "platform/crypto/Sha256.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace content::match {

namespace {

using game::match::GotiColor;
using game::match::MatchDriver;
using game::record::CommandKind;
using game::record::CommandSource;
using game::record::MatchRecord;
using game::record::RecordCommand;

engine::ApplicationSettings ReplaySettings() {
  engine::ApplicationSettings settings;
  settings.version = "replay";
  // Never created: the store's file layer is in memory, so the player's save stays untouched.
  settings.persistentDataPath = std::filesystem::temp_directory_path() / "ludo-replay";
  settings.temporaryCachePath = settings.persistentDataPath;
  return settings;
}

MatchConfig SceneConfig(const MatchRecord& record) {
  MatchConfig config;
  config.mode = record.config.variant;
  config.blitz = record.config.blitz;
  config.stake = record.config.stake;
  for (const auto& seat : record.config.seats) {
    SeatConfig& scene = config.seats.emplace_back(static_cast<GotiColor>(seat.colour),
                                                  seat.computer.has_value(), seat.name);
    if (seat.computer) scene.level = *seat.computer;
  }
  return config;
}

std::string Describe(const RecordCommand& c) {
  constexpr const char* kKinds[] = {"roll", "move", "time-out", "leave"};
  constexpr const char* kSources[] = {"the player", "the computer", "the automatic mover",
                                      "the clock"};
  return fmt::format("{} of seat {}{} at frame {} by {}", kKinds[static_cast<int>(c.kind)], c.seat,
                     c.kind == CommandKind::Move ? fmt::format(" with token {}", c.token) : "",
                     c.frame, c.source ? kSources[static_cast<int>(*c.source)] : "nobody named");
}

// How the replayed command differs from the recorded one, or nothing.
std::optional<std::string> Compare(const RecordCommand& want, const RecordCommand& got) {
  if (want.kind != got.kind || want.seat != got.seat || want.token != got.token ||
      want.frame != got.frame || want.source != got.source) {
    return fmt::format("the record has a {}, the replay a {}", Describe(want), Describe(got));
  }
  if (want.settled.has_value() != got.settled.has_value()) {
    return fmt::format("the action settles in {} only", want.settled ? "the record" : "the replay");
  }
  if (want.settled && !game::record::SamePosition(want.settled->state, got.settled->state)) {
    return std::string("the settled position differs");
  }
  if (want.settled && want.settled->clocks != got.settled->clocks) {
    return std::string("the Blitz clocks differ");
  }
  return std::nullopt;
}

// The scene's token of a recorded seat, by its place among the seat's tokens.
engine::Ref<game::match::Goti> TokenOf(const MatchRecord& record, const RecordCommand& command) {
  const auto* gm = game::match::GameManager::Instance();
  if (gm == nullptr) return {};
  const auto colour = static_cast<GotiColor>(record.config.seats[command.seat].colour);
  int seen = 0;
  for (const auto& ref : gm->gotis) {
    const game::match::Goti* goti = ref.Get();
    if (goti == nullptr || goti->gotiColor != colour) continue;
    if (seen++ == command.token) return ref;
  }
  return {};
}

// Hands the player's commands of a frame to the driver: rolls and moves before the frame (its
// intake takes them), a leave after it (it is applied at once, as the pause panel's button is).
void HandOver(MatchDriver& driver, const MatchRecord& record, std::uint64_t frame, bool leaves) {
  for (const RecordCommand& command : record.commands) {
    if (command.frame != frame || command.source != CommandSource::Player ||
        (command.kind == CommandKind::Leave) != leaves) {
      continue;
    }
    MatchDriver::Command handed;
    handed.kind = command.kind;
    if (command.kind == CommandKind::Move) handed.token = TokenOf(record, command);
    handed.replayed = true;
    driver.Submit(handed);
  }
}

// The replayed record against the file, with the replay's frames counted from the record's.
ReplayResult Compare(const MatchRecord& wanted, MatchRecord got) {
  ReplayResult result;
  if (got.startFrame && wanted.startFrame) {
    for (RecordCommand& command : got.commands) {
      command.frame = command.frame - *got.startFrame + *wanted.startFrame;
    }
  }
  for (std::size_t i = 0; i < wanted.commands.size(); ++i) {
    if (i >= got.commands.size()) {
      result.difference = {
          i, fmt::format("the replay never gives the {}", Describe(wanted.commands[i]))};
      return result;
    }
    if (auto what = Compare(wanted.commands[i], got.commands[i])) {
      result.difference = {i, std::move(*what)};
      return result;
    }
    ++result.commands;
    if (wanted.commands[i].settled) ++result.snapshots;
  }
  if (got.commands.size() > wanted.commands.size()) {
    result.difference = {wanted.commands.size(),
                         fmt::format("the replay goes on with a {}",
                                     Describe(got.commands[wanted.commands.size()]))};
  } else if (got.rolls != wanted.rolls) {
    result.difference = {wanted.commands.size(), "the rolls differ"};
  }
  return result;
}

}  // namespace

std::optional<std::string> ReplayRefusal(const MatchRecord& record) {
  if (!record.Finished()) return "the match has not ended: its secret is not revealed yet";
  const bool sourced = std::all_of(record.commands.begin(), record.commands.end(),
                                   [](const RecordCommand& c) { return c.source.has_value(); });
  if (!record.startFrame || record.frames.empty() || !sourced) {
    return "the record keeps neither its frames nor where its commands came from (it was "
           "written by an older version of the game)";
  }
  if (const auto secret = crypto::FromHex(*record.secret, 32); !secret) {
    return "the record's secret is not 64 hexadecimal characters";
  }
  return std::nullopt;
}

void PrepareReplay(const MatchRecord& record) {
  MatchDriver::recordMatches = true;
  MatchDriver::replaying = true;
  if (const auto secret = crypto::FromHex(record.secret.value_or(""), 32)) {
    crypto::DieSecret given{};
    std::copy(secret->begin(), secret->end(), given.begin());
    MatchDriver::givenSecret = given;
  }
  WriteMatchConfiguration(SceneConfig(record));
}

// The scene's match starts at the first frame stepped; the record's at its own start frame.
ReplayFeed::ReplayFeed(engine::World& world, const MatchRecord& record)
    : world_(world),
      record_(record),
      shift_(record.startFrame.value_or(0) - (world.time().frameCount + 1)) {}

bool ReplayFeed::BeforeFrame() {
  MatchDriver* driver = MatchDriver::Instance();
  if (driver == nullptr || run_ >= record_.frames.size()) return false;
  if (driver->Record() != nullptr && driver->Record()->record().Finished()) return false;
  // The viewer has opened the pause panel (a replay never does): the replay holds, the
  // world's frames going on without the record's.
  held_ = world_.time().timeScale == 0.0f;
  if (held_) {
    --shift_;
    return true;
  }
  frame_ = world_.time().frameCount + 1 + shift_;
  seconds_ = record_.frames[run_].seconds;
  if (++inRun_ == record_.frames[run_].count) {
    ++run_;
    inRun_ = 0;
  }
  // The pause panel stops scaled time from the frame after the one it opened in to the one it
  // closed in: a frame was played paused when the next one is 0 long.
  const bool nextStill = run_ < record_.frames.size() && record_.frames[run_].seconds == 0.0f;
  game::pause::PauseMenu::IsPaused = nextStill;
  world_.SetFixedStep(seconds_);
  HandOver(*driver, record_, frame_, false);
  return true;
}

void ReplayFeed::AfterFrame() {
  if (held_) return;
  if (MatchDriver* driver = MatchDriver::Instance()) HandOver(*driver, record_, frame_, true);
}

ReplayResult CompareReplay(const MatchRecord& record) {
  const MatchDriver* driver = MatchDriver::Instance();
  if (driver == nullptr || driver->Record() == nullptr) {
    return {0, 0, ReplayDifference{0, "the match scene did not start"}};
  }
  return Compare(record, driver->Record()->record());
}

ReplayResult ReplayRecord(const MatchRecord& record) {
  engine::HeadlessRunner runner(record.frames.front().seconds, 1u, ReplaySettings());
  qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
  PrepareReplay(record);
  RegisterMatchScene(runner.world().scenes());
  runner.LoadScene(kMatchSceneIndex);
  ReplayFeed feed(runner.world(), record);
  while (feed.BeforeFrame()) {
    runner.Step();
    feed.AfterFrame();
  }
  return CompareReplay(record);
}

}  // namespace content::match
