#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/match/RulesBoard.h"
#include "content/match/TurnOrderCheck.h"
#include "game/rules/Die.h"
#include "game/rules/EasyPlayer.h"
#include "game/rules/HardPlayer.h"
#include "game/rules/Level.h"
#include "game/rules/RulesMatch.h"

namespace {

using namespace game::rules;
using content::match::RulesBoard;

TEST(Levels, NamesReadInAnyCase) {
  EXPECT_EQ(ParseLevel("HARD"), Level::Hard);
  EXPECT_EQ(ParseLevel("easy"), Level::Easy);
  EXPECT_FALSE(ParseLevel("expert"));
  EXPECT_FALSE(ParseLevel(""));
  EXPECT_EQ(LevelName(Level::Hard), "hard");
}

// Random positions of every variant: tokens anywhere on their paths, in the yard or finished.
MatchState RandomPosition(Generator& random) {
  const int seats = 2 + random.Below(3);
  std::vector<std::uint8_t> colours{1, 4, 3, 2};
  colours.resize(static_cast<std::size_t>(seats));
  MatchState state = MatchState::Start(static_cast<Variant>(random.Below(4)), colours);
  for (int s = 0; s < seats; ++s) {
    for (TokenState& t : state.tokens[s]) {
      const int kind = random.Below(4);
      t.moveTo = static_cast<std::uint8_t>(kind == 0 ? 0 : kind == 1 ? 57 : 1 + random.Below(56));
      t.fresh = t.moveTo == 0 && random.Below(2) == 0;
    }
  }
  state.current = static_cast<std::uint8_t>(random.Below(seats));
  state.sixStreak = static_cast<std::uint8_t>(random.Below(2));
  return state;
}

TEST(Levels, HardAndEasyPickOnlyLegalActions) {
  Generator random(5);
  HardPlayer hard(RulesBoard());
  EasyPlayer easy;
  int decisions = 0;
  for (int i = 0; i < 3000; ++i) {
    MatchState state = RandomPosition(random);
    if (state.Roll(1 + random.Below(6)) != RollOutcome::Choose) continue;
    const std::uint8_t legal = state.LegalActions();
    const int h = hard.Choose(state);
    const int e = easy.Choose(state, RulesBoard());
    ASSERT_TRUE(h >= 0 && (legal >> h & 1) != 0) << "hard picked " << h << " of " << int(legal);
    ASSERT_TRUE(e >= 0 && (legal >> e & 1) != 0) << "easy picked " << e << " of " << int(legal);
    ++decisions;
  }
  EXPECT_GT(decisions, 1000);
}

TEST(Levels, HardCapturesToWinOneKickedAndAvoidsCapturingInAnti) {
  // Red (seat 0) rolls 3: token 0 on point 4 can land on cell 8 where Blue stands; token 1 on
  // point 20 moves freely.
  for (Variant variant : {Variant::OneKickedLudo, Variant::AntiLudo}) {
    std::vector<std::uint8_t> colours{1, 2};
    MatchState state = MatchState::Start(variant, colours);
    state.tokens[0][0].moveTo = 5;
    state.tokens[0][1].moveTo = 21;
    state.tokens[1][0].moveTo = 21;  // Blue's point 20 is cell 8
    ASSERT_EQ(state.Roll(3), RollOutcome::Choose);
    HardPlayer hard(RulesBoard());
    EXPECT_EQ(hard.Choose(state), variant == Variant::OneKickedLudo ? 0 : 1);
  }
}

TEST(Levels, EasyKeepsTheEarlierTokenUnlessALaterOneIsBetterOnBothScores) {
  // Red rolls 1: token 0 on cell 3 has Blue two cells ahead (risk 0.2, advantage 0.25); token 1
  // on cell 30 has nothing near (risk 0.25 off a safe point). Neither is better on both scores.
  std::vector<std::uint8_t> colours{1, 2};
  MatchState state = MatchState::Start(Variant::NormalLudo, colours);
  state.tokens[0][0] = {3, false, 3};
  state.tokens[0][1] = {30, false, 30};
  state.tokens[1][0] = {20, false, 5};
  for (TokenState& t : state.tokens[1]) t.lastCell = t.lastCell == 0 ? 200 : t.lastCell;
  for (int k = 2; k < 4; ++k) state.tokens[0][k] = {57, false, 106};
  ASSERT_EQ(state.Roll(1), RollOutcome::Choose);
  EasyPlayer easy;
  EXPECT_EQ(easy.Choose(state, RulesBoard()), 0);
  EXPECT_FLOAT_EQ(easy.ScoreOf(0, 0).risk, 0.2f);
  EXPECT_FLOAT_EQ(easy.ScoreOf(0, 1).risk, 0.25f);
  // Blue two cells behind token 1 instead: risk 0.1, advantage 0.314 beats 0.2 / 0.25.
  state.tokens[1][0].lastCell = 28;
  EXPECT_EQ(easy.Choose(state, RulesBoard()), 1);
}

// The Easy rule in its plainest form: the cell numbers near the token looked up one by one.
class PlainEasy {
 public:
  explicit PlainEasy(const Board& board) : board_(board) {}

  void Score(const MatchState& state) {
    const int seat = state.current;
    if (state.pending == 6) {
      for (const TokenState& t : state.tokens[seat]) {
        if (t.moveTo == 0) return;
      }
    }
    for (int k = 0; k < kTokensPerSeat; ++k) {
      const TokenState& own = state.tokens[seat][k];
      if (own.moveTo != 0) Evaluate(state, own, scores[seat][k]);
    }
  }

  std::array<std::array<EasyPlayer::Score, kTokensPerSeat>, kMaxSeats> scores{};

 private:
  static bool OpponentOn(const MatchState& state, int number) {
    for (int s = 0; s < state.seatCount; ++s) {
      for (const TokenState& t : state.tokens[s]) {
        const bool onBoard = t.lastCell >= 0 && t.lastCell < kMaxCellNumber;
        if (s != state.current && onBoard && t.lastCell == number) return true;
      }
    }
    return false;
  }

  void Evaluate(const MatchState& state, const TokenState& own, EasyPlayer::Score& score) const {
    const int c = own.lastCell;
    const int d = state.pending;
    if (OpponentOn(state, c + d)) {
      score.advantage = 1.0f;
      return;
    }
    if (own.moveTo + d == kFinished - 1) {
      score = {0.0f, 0.75f};
      return;
    }
    for (int i = 1; i <= 5; ++i) {
      if (OpponentOn(state, c + i)) {
        score = {static_cast<float>(i) / 10.0f, 0.25f};
        return;
      }
      if (OpponentOn(state, c - i)) {
        score = {0.1f, 0.314f};
        return;
      }
    }
    if (board_.HasSafePoints()) score.risk = board_.SafeNumber(c) ? 0.1f : 0.25f;
  }

  const Board& board_;
};

// Easy's kept scores, and so its choices, are the plain rule's after every choice of a long run
// of random positions: tokens crowded on few cells, cell numbers off the board's range (a
// restored match may carry any), the scores each choice leaves behind read by the next. On the
// board with its safe points and on one without.
TEST(Levels, EasyScoresAsThePlainRuleDoes) {
  LayoutSpec noSafePoints = content::match::RulesLayout();
  for (CellSpec& cell : noSafePoints.cells) cell.safe = false;
  std::string error;
  const std::optional<Board> plainBoard = Board::Build(noSafePoints, error);
  ASSERT_TRUE(plainBoard) << error;
  for (const Board* board : {&RulesBoard(), &*plainBoard}) {
    Generator random(17);
    EasyPlayer easy;
    PlainEasy plain(*board);
    for (int i = 0; i < 20000; ++i) {
      MatchState state = RandomPosition(random);
      for (auto& seat : state.tokens) {
        for (TokenState& t : seat) {
          const int kind = random.Below(8);
          t.lastCell =
              static_cast<std::int16_t>(kind == 0   ? random.Below(1100) - 40
                                        : kind == 1 ? 0
                                        : kind == 2 ? 100 * (1 + random.Below(4)) + random.Below(7)
                                                    : 1 + random.Below(14));
        }
      }
      state.pending = static_cast<std::uint8_t>(1 + random.Below(6));
      if (state.LegalActions() == 0) continue;
      const int chosen = easy.Choose(state, *board);
      plain.Score(state);
      for (int s = 0; s < kMaxSeats; ++s) {
        for (int k = 0; k < kTokensPerSeat; ++k) {
          ASSERT_EQ(easy.ScoreOf(s, k).risk, plain.scores[s][k].risk) << "position " << i;
          ASSERT_EQ(easy.ScoreOf(s, k).advantage, plain.scores[s][k].advantage) << "position " << i;
        }
      }
      ASSERT_TRUE(state.LegalActions() >> chosen & 1) << "position " << i;
    }
  }
}

TEST(Levels, ASeedReplaysTheSameMatch) {
  const std::vector<RulesSeat> seats{{1, Level::Hard}, {3, Level::Easy}, {4, std::nullopt}};
  for (int v = 0; v < 4; ++v) {
    const auto a = PlayRulesMatch(RulesBoard(), static_cast<Variant>(v), seats, 11, true);
    const auto b = PlayRulesMatch(RulesBoard(), static_cast<Variant>(v), seats, 11, true);
    EXPECT_TRUE(a.finished);
    EXPECT_EQ(a.trace, b.trace);
    EXPECT_EQ(a.places, b.places);
    EXPECT_EQ(a.places.size(), seats.size());
  }
}

// Hard's choices are pinned: matches of Hard seats only, in every variant with two and four
// seats, replay the moves recorded when the search was last changed (a digest of each trace),
// so a faster search that changes a single decision fails here.
TEST(Levels, HardSeatsReplayTheirPinnedMatches) {
  const std::vector<std::vector<RulesSeat>> seatings{
      {{1, Level::Hard}, {3, Level::Hard}},
      {{1, Level::Hard}, {4, Level::Hard}, {3, Level::Hard}, {2, Level::Hard}}};
  // Per variant and seating, the match of seed 8.
  constexpr std::uint64_t kPinned[4][2] = {{12943954638578918551u, 17024234335676838413u},
                                           {12943954638578918551u, 4554032635662628695u},
                                           {11672611384018866568u, 10861375744750552353u},
                                           {11561196282716908308u, 6196072444294611938u}};
  for (int v = 0; v < 4; ++v) {
    for (std::size_t k = 0; k < seatings.size(); ++k) {
      const auto played =
          PlayRulesMatch(RulesBoard(), static_cast<Variant>(v), seatings[k], 8, true);
      ASSERT_TRUE(played.finished);
      std::uint64_t digest = 14695981039346656037u;  // FNV-1a over every line and its end
      for (const std::string& line : played.trace) {
        for (const char c : line + '\n') {
          digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211u;
        }
      }
      EXPECT_EQ(digest, kPinned[v][k]) << "variant " << v << ", " << seatings[k].size() << " seats";
    }
  }
}

// The turn-order check that reads scene traces finds nothing wrong in the model's own matches:
// two accounts of the turn rules agree.
TEST(Levels, RulesOnlyTracesPassTheTurnOrderCheck) {
  const std::vector<std::vector<RulesSeat>> seatings{
      {{1, Level::Hard}, {4, Level::Easy}, {3, std::nullopt}, {2, Level::Easy}},
      {{3, std::nullopt}, {1, Level::Hard}}};
  for (int v = 0; v < 4; ++v) {
    for (const auto& seats : seatings) {
      for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        const auto played =
            PlayRulesMatch(RulesBoard(), static_cast<Variant>(v), seats, seed, true);
        const auto faults = content::match::CheckTurnOrder(played.trace);
        ASSERT_TRUE(faults.empty()) << "variant " << v << " seed " << seed << ": frame "
                                    << faults.front().frame << " " << faults.front().what;
      }
    }
  }
}

}  // namespace
