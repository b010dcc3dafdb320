#include "content/match/RecordReplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "content/match/MatchConfig.h"
#include "content/match/MatchScene.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/match/DicePhysics.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/MatchDriver.h"
#include "platform/crypto/Sha256.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace content::match {

namespace {

using game::match::GotiColor;
using game::match::MatchDriver;
using game::record::CommandKind;
using game::record::MatchRecord;
using game::record::RecordCommand;

// Frames the replay goes on after the record's last command before it gives up on the scene.
constexpr std::uint64_t kSlackFrames = 3600;

engine::ApplicationSettings ReplaySettings() {
  engine::ApplicationSettings settings;
  settings.version = "replay";
  // Never created: the store's file layer is in memory, so the player's save stays untouched.
  settings.persistentDataPath = std::filesystem::temp_directory_path() / "ludo-replay";
  settings.temporaryCachePath = settings.persistentDataPath;
  return settings;
}

// The frames from a roll's tap to its settling: the die's tumble adds the frame length to its
// elapsed time in single precision until it passes the tumble's length, so the count is taken
// the same way (a quotient rounded down is one short at some frame lengths).
std::uint64_t TumbleFrames(float frameTime, bool blitz) {
  using game::match::DicePhysics;
  const float length = blitz ? DicePhysics::kBlitzRollSeconds : DicePhysics::kRollSeconds;
  float elapsed = 0.0f;
  std::uint64_t frames = 0;
  while (!(elapsed > length)) {
    elapsed += frameTime;
    ++frames;
  }
  return frames;
}

MatchConfig SceneConfig(const MatchRecord& record) {
  MatchConfig config;
  config.mode = record.config.variant;
  config.blitz = record.config.blitz;
  config.stake = record.config.stake;
  for (const auto& seat : record.config.seats) {
    config.seats.emplace_back(static_cast<GotiColor>(seat.colour), false, seat.name);
  }
  return config;
}

std::string KindName(CommandKind kind) {
  switch (kind) {
    case CommandKind::Roll: return "roll";
    case CommandKind::Move: return "move";
    case CommandKind::TimeOut: return "time-out";
    case CommandKind::Leave: return "leave";
  }
  return "command";
}

std::string Describe(const RecordCommand& c) {
  return fmt::format("{} of seat {}{} at frame {}", KindName(c.kind), c.seat,
                     c.kind == CommandKind::Move ? fmt::format(" with token {}", c.token) : "",
                     c.frame);
}

// The first way the replayed command differs from the recorded one, or nothing.
std::optional<ReplayDifference> Compare(const RecordCommand& want, const RecordCommand& got,
                                        std::size_t index) {
  if (want.kind != got.kind || want.seat != got.seat || want.token != got.token ||
      want.frame != got.frame) {
    return ReplayDifference{want.frame, fmt::format("command {}: the record has a {}, the replay "
                                                    "a {}",
                                                    index, Describe(want), Describe(got))};
  }
  if (want.settled.has_value() != got.settled.has_value()) {
    return ReplayDifference{want.frame, fmt::format("command {}: the action settles in {} only",
                                                    index, want.settled ? "the record" : "the replay")};
  }
  if (want.settled && !game::record::SamePosition(want.settled->state, got.settled->state)) {
    return ReplayDifference{want.frame, fmt::format("command {}: the settled position differs", index)};
  }
  if (want.settled && want.settled->clocks != got.settled->clocks) {
    return ReplayDifference{want.frame, fmt::format("command {}: the Blitz clocks differ", index)};
  }
  return std::nullopt;
}

// The scene's token of a recorded seat, by its place among the seat's tokens.
game::match::Goti* TokenOf(const MatchRecord& record, const RecordCommand& command) {
  const auto* gm = game::match::GameManager::Instance();
  if (gm == nullptr || command.seat >= record.config.seats.size()) return nullptr;
  const auto colour = static_cast<GotiColor>(record.config.seats[command.seat].colour);
  int seen = 0;
  for (const auto& ref : gm->gotis) {
    game::match::Goti* goti = ref.Get();
    if (goti == nullptr || goti->gotiColor != colour) continue;
    if (seen++ == command.token) return goti;
  }
  return nullptr;
}

// Hands the command to the driver; false while the scene is not ready for it.
bool Apply(MatchDriver& driver, const MatchRecord& record, const RecordCommand& command) {
  switch (command.kind) {
    case CommandKind::Roll: return driver.Roll();
    case CommandKind::Move: {
      game::match::Goti* token = TokenOf(record, command);
      return token != nullptr && (driver.Choose(*token), true);
    }
    case CommandKind::TimeOut:
      if (command.seat >= record.config.seats.size()) return true;
      driver.TimeOut(static_cast<GotiColor>(record.config.seats[command.seat].colour));
      return true;
    case CommandKind::Leave: driver.Leave(); return true;
  }
  return true;
}

}  // namespace

ReplayResult ReplayRecord(const MatchRecord& record, float frameTime) {
  ReplayResult result;
  const auto secret = crypto::FromHex(record.secret.value_or(""), 32);
  engine::HeadlessRunner runner(frameTime, 1u, ReplaySettings());
  engine::World& world = runner.world();
  qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
  MatchDriver::recordMatches = true;
  if (secret) {
    crypto::DieSecret given{};
    std::copy(secret->begin(), secret->end(), given.begin());
    MatchDriver::givenSecret = given;
  }
  WriteMatchConfiguration(SceneConfig(record));
  RegisterMatchScene(world.scenes());
  runner.LoadScene(kMatchSceneIndex);
  const std::uint64_t rollFrames = TumbleFrames(frameTime, record.config.blitz);
  const auto& wanted = record.commands;
  const std::uint64_t lastFrame = wanted.empty() ? 0 : wanted.back().frame;
  std::size_t handed = 0;  // commands handed to the driver (a move may come from the scene too)
  while (world.time().frameCount <= lastFrame + kSlackFrames) {
    MatchDriver* driver = MatchDriver::Instance();
    const auto* replayed = driver != nullptr ? driver->Record() : nullptr;
    const std::size_t done = replayed != nullptr ? replayed->record().commands.size() : 0;
    if (done >= wanted.size()) break;
    handed = std::max(handed, done);
    if (driver != nullptr && handed == done) {
      const RecordCommand& next = wanted[done];
      const std::uint64_t due =
          next.kind == CommandKind::Roll && next.frame >= rollFrames ? next.frame - rollFrames
                                                                      : next.frame;
      if (world.time().frameCount >= due && Apply(*driver, record, next)) ++handed;
    }
    runner.Step();
  }
  const MatchDriver* driver = MatchDriver::Instance();
  const auto* replayed = driver != nullptr ? driver->Record() : nullptr;
  const auto& got = replayed != nullptr ? replayed->record().commands : wanted;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (replayed == nullptr || i >= got.size()) {
      result.difference = ReplayDifference{
          wanted[i].frame, fmt::format("command {} ({}): the scene never took it", i,
                                       Describe(wanted[i]))};
      return result;
    }
    if (auto difference = Compare(wanted[i], got[i], i)) {
      result.difference = std::move(difference);
      return result;
    }
    ++result.commands;
    if (wanted[i].settled) ++result.snapshots;
  }
  if (got.size() > wanted.size()) {
    result.difference = ReplayDifference{
        got[wanted.size()].frame,
        fmt::format("the replay goes on with a {}", Describe(got[wanted.size()]))};
  } else if (replayed->record().rolls != record.rolls) {
    result.difference = ReplayDifference{lastFrame, "the rolls differ"};
  }
  return result;
}

}  // namespace content::match
