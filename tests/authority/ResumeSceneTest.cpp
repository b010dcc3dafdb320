// A match of the real scene stopped at any moment and continued from what its record left on
// disk ends as the uninterrupted match did: the same rolls, the same moves, the same positions,
// the same result.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "content/match/ContinueMatch.h"
#include "game/match/MatchDriver.h"
#include "game/record/RecordFolder.h"
#include "game/rules/Variant.h"

namespace {

using namespace matchtest;
using content::match::SeatConfig;
using game::match::MatchDriver;
using game::record::MatchRecord;

// The record without its frames: what the match did, not when the scene showed it.
struct Play {
  std::vector<std::uint8_t> rolls;
  std::vector<game::record::RecordCommand> commands;
  std::optional<std::string> secret;
  bool operator==(const Play&) const = default;
};
Play PlayOf(const MatchRecord& record) {
  Play play{record.rolls, record.commands, record.secret};
  for (auto& command : play.commands) command.frame = 0;
  return play;
}

// Every seat a computer's, Easy and Hard mixed: their choices follow from the position.
content::match::MatchConfig Computers(LudoGameMode mode) {
  SeatConfig easy(GotiColor::Red, true);
  SeatConfig hard(GotiColor::Yellow, true);
  hard.level = game::rules::Level::Hard;
  SeatConfig other(GotiColor::Blue, true);
  return Seats({easy, hard, other}, mode);
}

bool Over(MatchWorld& match) {
  return match.results().gameState != game::match::GameState::Playing;
}

const MatchRecord& RecordOf() {
  const game::record::RecordWriter* writer = MatchDriver::Instance()->Record();
  EXPECT_NE(writer, nullptr);
  static const MatchRecord none;
  return writer != nullptr ? writer->record() : none;
}

// Where two plays part, as a sentence.
std::string FirstDifference(const Play& want, const Play& got) {
  for (std::size_t i = 0; i < std::min(want.commands.size(), got.commands.size()); ++i) {
    const auto& a = want.commands[i];
    const auto& b = got.commands[i];
    if (a.kind != b.kind || a.seat != b.seat || a.token != b.token) {
      return "command " + std::to_string(i) + " differs";
    }
    if (a.settled != b.settled) {
      std::string what = "the position after command " + std::to_string(i) + " differs";
      if (a.settled && b.settled) {
        for (std::size_t k = 0; k < std::min(a.settled->scores.size(), b.settled->scores.size()); ++k)
          if (a.settled->scores[k] != b.settled->scores[k]) what += " score " + std::to_string(k) + ":" + std::to_string(a.settled->scores[k]) + "/" + std::to_string(b.settled->scores[k]);
        if (!game::record::SamePosition(a.settled->state, b.settled->state)) what += " (state)";
      }
      return what;
    }
  }
  if (want.commands.size() != got.commands.size()) return "the command counts differ";
  if (want.rolls != got.rolls) return "the rolls differ";
  return want.secret != got.secret ? "the secrets differ" : "none";
}

constexpr float kFrame = 1.0f / 15.0f;
constexpr std::uint32_t kSeed = 21;

MatchRecord Uninterrupted(const content::match::MatchConfig& config) {
  MatchWorld match(config, kFrame, kSeed);
  MatchDriver::recordMatches = true;
  match.Load();
  EXPECT_TRUE(match.StepUntil([&] { return Over(match); }, 400000));
  return RecordOf();
}

// Plays until the record holds `cut` commands, then drops the world as a kill would: only what
// the writer made durable stays on `disk`.
void PlayAndStop(const content::match::MatchConfig& config, std::size_t cut,
                 const std::shared_ptr<files::FileOps>& disk) {
  MatchWorld match(config, kFrame, kSeed, disk);
  MatchDriver::recordMatches = true;
  match.Load();
  ASSERT_TRUE(match.StepUntil([&] { return Over(match) || RecordOf().commands.size() >= cut; },
                              400000));
  ASSERT_FALSE(Over(match)) << "the match ended before command " << cut;
}

TEST(ResumedScene, AMatchStoppedAtAnyMomentEndsAsTheUninterruptedOne) {
  for (const auto& rule : game::rules::Variants()) {
   for (const bool blitz : {false}) {
    auto config = Computers(rule.variant);
    config.blitz = blitz;
    config.stake = blitz ? 50 : 0;
    const Play whole = PlayOf(Uninterrupted(config));
    ASSERT_TRUE(whole.secret.has_value());
    for (const std::size_t cut : {std::size_t{1}, std::size_t{8}, whole.commands.size() / 2}) {
      auto disk = std::make_shared<files::MemoryFileOps>();
      PlayAndStop(config, cut, disk);
      // The next start: another seed, so nothing but the record carries the match over.
      MatchWorld next(Seats({}), kFrame, kSeed + 1, disk);
      MatchDriver::recordMatches = true;
      auto unfinished = content::match::FindMatchToContinue();
      ASSERT_NE(unfinished, nullptr) << rule.word << ", cut at " << cut;
      content::match::ContinueMatch(unfinished);
      ASSERT_TRUE(next.StepUntil([&] { return Over(next); }, 400000));
      const Play resumed = PlayOf(RecordOf());
      EXPECT_TRUE(resumed == whole)
          << rule.word << (blitz ? " Blitz" : "") << ", cut at " << cut << ": " << FirstDifference(whole, resumed);
      EXPECT_EQ(content::match::FindMatchToContinue(), nullptr) << "a finished match is not offered";
    }
   }
  }
}

}  // namespace
