/*
 * Plays matches in a plain loop and passes each step to a RecordWriter. A new match begins at the
 * record's start state, a resumed one at its resume point; both fill a Play and run the same loop.
 * There the state, the writer, the count of used rolls and the clocks must advance together, since
 * the die is rebuilt from the secret and brought forward by that count alone.
 */
#include "RecordedMatch.h"

#include <algorithm>

#include "content/match/RulesBoard.h"
#include "game/record/SealedDice.h"
#include "game/rules/EasyPlayer.h"
#include "game/rules/HardPlayer.h"

namespace record_test {
namespace {

using game::record::CommandKind;
using game::rules::Level;

// The writer is only referred to and must outlive the Play. An empty clocks vector means a match
// without clocks.
struct Play {
  game::record::RecordWriter& writer;
  game::rules::MatchState state;
  std::size_t rollsUsed = 0;
  std::vector<float> clocks;
  std::uint64_t frame = 0;
};

// A person's pick among the legal tokens, from the roll index alone, so that a resumed match
// picks as the uninterrupted one did.
int PersonChoice(const game::rules::MatchState& state, std::size_t rollIndex) {
  // Bit k of the mask stands for token k. With mask 5 the legal tokens are 0 and 2; roll index 3
  // gives 21 % 2 = 1, so token 2. The mask must not be zero, or the modulo would divide by zero;
  // PlayOn calls this only when there is a choice.
  std::vector<int> legal;
  for (int k = 0; k < game::rules::kTokensPerSeat; ++k) {
    if ((state.LegalActions() >> k & 1) != 0) legal.push_back(k);
  }
  return legal[rollIndex * 7 % legal.size()];
}

// Plays on until the match is over or `settleLimit` more actions settled.
void PlayOn(Play& play, const crypto::DieSecret& secret, int settleLimit) {
  const auto& board = content::match::RulesBoard();
  const auto& config = play.writer.record().config;
  game::rules::Die die = game::record::SealedDie(secret);
  // Throws away the rolls already used, so that a resumed match continues the sealed sequence
  // where it stopped.
  for (std::size_t i = 0; i < play.rollsUsed; ++i) die.Roll();
  game::rules::EasyPlayer easy;
  game::rules::HardPlayer hard(board);
  game::rules::MatchState& state = play.state;
  // Each pass settles one action. A limit of 2 allows two passes, while -1 starts below zero and
  // counts away from it, so only the end of the match stops the loop.
  while (!state.Over() && settleLimit-- != 0) {
    const int seat = state.current;
    const int number = die.Roll();
    play.writer.AddRoll(play.frame += 40, seat, number);
    ++play.rollsUsed;
    if (!play.clocks.empty()) {
      float& clock = play.clocks[static_cast<std::size_t>(seat)];
      clock = std::max(0.0f, clock - 0.5f);
    }
    // Without a choice to make, the roll itself settles the action, and no move command is
    // recorded.
    if (state.Roll(number) != game::rules::RollOutcome::Choose) {
      play.writer.Settle(state, play.clocks);
      continue;
    }
    const auto& level = config.seats[static_cast<std::size_t>(seat)].computer;
    const int token = !level                  ? PersonChoice(state, play.rollsUsed)
                      : *level == Level::Hard ? hard.Choose(state)
                                              : easy.Choose(state, board);
    play.writer.AddCommand({play.frame += 25, static_cast<std::uint8_t>(seat), CommandKind::Move,
                            static_cast<std::uint8_t>(token), std::nullopt});
    state.Apply(board, token);
    play.writer.Settle(state, play.clocks);
  }
}

}  // namespace

const qv::SaveCipher& TestCipher() {
  static const qv::SaveCipher cipher =
      qv::SaveCipher::FromTexts("0123456789abcdef0123456789abcdef", "fedcba9876543210").value();
  return cipher;
}

game::record::RecordConfig FourSeats(game::rules::Variant variant, bool blitz) {
  return {variant,
          {{1, "Ann", std::nullopt},
           {2, "Blue bot", Level::Easy},
           {3, "Cem", std::nullopt},
           {4, "Green bot", Level::Hard}},
          blitz,
          blitz ? 100 : 0};
}

PlayedMatch PlayRecordedMatch(const game::record::RecordFolder& folder,
                              game::record::RecordConfig config, std::uint64_t matchSeed,
                              bool finish, int settleLimit) {
  const crypto::DieSecret secret = crypto::DieSecretFromSeed(matchSeed);
  // Read before config is moved into the writer, after which its seats can no longer be relied on.
  const std::size_t seats = config.seats.size();
  const bool blitz = config.blitz;
  auto writer = game::record::RecordWriter::Start(folder, std::move(config), secret, TestCipher());
  Play play{writer, writer.record().StartState(), 0, std::vector<float>(blitz ? seats : 0, 75.0f),
            0};
  PlayOn(play, secret, settleLimit);
  // Without this call the secret stays in its kept form, even when the match has been played to
  // its end.
  if (finish) writer.Finish(secret);
  return {writer.path(), writer.record()};
}

PlayedMatch ResumeRecordedMatch(const game::record::RecordFolder& folder,
                                const std::filesystem::path& path,
                                const game::record::MatchRecord& record,
                                const game::record::ResumePoint& point) {
  game::record::RecordWriter writer(folder, path, record);
  Play play{writer, point.snapshot.state, point.rollsUsed, point.snapshot.clocks, point.frame};
  PlayOn(play, point.secret, -1);
  writer.Finish(point.secret);
  return {writer.path(), writer.record()};
}

}  // namespace record_test
