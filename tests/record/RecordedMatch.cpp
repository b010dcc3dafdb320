#include "RecordedMatch.h"

#include <random>

#include "content/match/RulesBoard.h"
#include "game/record/SealedDice.h"
#include "game/rules/EasyPlayer.h"
#include "game/rules/HardPlayer.h"

namespace record_test {

using game::record::CommandKind;
using game::rules::Level;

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
                              bool finish) {
  const auto& board = content::match::RulesBoard();
  const crypto::DieSecret secret = crypto::DieSecretFromSeed(matchSeed);
  auto writer = game::record::RecordWriter::Start(folder, config, secret, TestCipher());
  game::record::SealedDieBytes bytes(secret);
  game::record::SealedRolls die(bytes);
  std::mt19937 persons(static_cast<std::uint32_t>(matchSeed));
  game::rules::EasyPlayer easy;
  game::rules::HardPlayer hard(board);
  game::rules::MatchState state = writer.record().StartState();
  std::vector<float> clocks(config.blitz ? config.seats.size() : 0, 75.0f);
  std::uint64_t frame = 1;
  while (!state.Over()) {
    const int seat = state.current;
    const int number = die.Next();
    writer.AddRoll(frame, seat, number);
    frame += 40;
    if (!clocks.empty()) clocks[static_cast<std::size_t>(seat)] -= 0.5f;
    if (state.Roll(number) != game::rules::RollOutcome::Choose) {
      writer.Settle(state, clocks);
      continue;
    }
    const auto& level = config.seats[static_cast<std::size_t>(seat)].computer;
    int token = 0;
    if (!level) {
      std::vector<int> legal;
      for (int k = 0; k < game::rules::kTokensPerSeat; ++k) {
        if ((state.LegalActions() >> k & 1) != 0) legal.push_back(k);
      }
      token = legal[persons() % legal.size()];
    } else {
      token = *level == Level::Hard ? hard.Choose(state) : easy.Choose(state, board);
    }
    writer.AddCommand({frame, static_cast<std::uint8_t>(seat), CommandKind::Move,
                       static_cast<std::uint8_t>(token), std::nullopt});
    frame += 25;
    state.Apply(board, token);
    writer.Settle(state, clocks);
  }
  if (finish) writer.Finish(secret);
  return {writer.path(), writer.record()};
}

}  // namespace record_test
