#pragma once

// The match as plain values: the seats in turn order, every token's place on its path, the
// chance, the six streak, the extra roll and the places. Rolls and actions change it exactly as
// the match scene does (without its animations and timing), so it can replay scene matches,
// play matches on its own and serve as the search space of the computer player. Copying it is
// copying a few dozen bytes; nothing here allocates.

#include <array>
#include <cstdint>
#include <span>

#include "game/rules/Board.h"
#include "game/rules/Variant.h"

namespace game::rules {

inline constexpr int kMaxSeats = 4;
inline constexpr int kTokensPerSeat = 4;
inline constexpr int kFinished = 57;  // moveTo of a token on its final point
inline constexpr int kSixesVoid = 3;  // the six streak at which a roll is void

struct TokenState {
  std::uint8_t moveTo = 0;    // 0 in the yard; a token on point k has k + 1
  bool fresh = true;          // has never left its yard: its first exit resolves captures
  std::int16_t lastCell = 0;  // number of the cell it last stood on (kept in the yard)
};

// What a roll leads to.
enum class RollOutcome : std::uint8_t {
  Choose,  // some token can use it: an action follows
  Pass,    // no token can: the chance passes
  Void,    // the third six in a row: not played, the chance passes
};

// What an action did.
struct ActionResult {
  std::uint16_t captured = 0;    // bit seat * 4 + token of every token sent back to its yard
  std::uint8_t placed = 0;       // bit per seat placed by this action (the last seat included)
  bool finished = false;         // the token reached its final point
  bool captureEndsSeat = false;  // a capture placed the seat that played
  // Per token of the seat that played, the explosions it set off: one per other colour's token
  // it met on a cell where the landing explodes.
  std::array<std::uint8_t, kTokensPerSeat> blasts{};
};

struct MatchState {
  Variant variant = Variant::NormalLudo;
  std::uint8_t seatCount = 0;
  std::array<std::uint8_t, kMaxSeats> colour{};  // colour value of each seat, in turn order
  std::array<std::array<TokenState, kTokensPerSeat>, kMaxSeats> tokens{};
  std::uint8_t current = 0;     // seat that has the chance
  std::uint8_t pending = 0;     // the roll waiting for an action; 0 when a roll is due
  std::uint8_t sixStreak = 0;   // sixes in a row on the die, whoever rolled them
  bool extraChance = false;     // the seat that has the chance rolls again after its action
  std::uint8_t placedMask = 0;  // bit per placed seat
  std::uint8_t placeCount = 0;
  std::array<std::uint8_t, kMaxSeats> places{};  // seats, first place first

  // A new match: seats of these colours in turn order (2 to 4), every token in its yard, the
  // first seat to roll.
  static MatchState Start(Variant variant, std::span<const std::uint8_t> colours);

  bool Over() const { return placeCount >= seatCount; }
  bool Placed(int seat) const { return (placedMask >> seat & 1) != 0; }
  int SeatOf(int colourValue) const;
  int CurrentColour() const { return colour[current]; }

  // The roll of the seat that has the chance. Counts the six streak, voids the third six and
  // passes the chance when no token can use the number.
  RollOutcome Roll(int number);
  // Bit per token of the current seat that can use the pending roll: a yard token on a six, or
  // a token on its path that stays within it.
  std::uint8_t LegalActions() const;
  // Uses the pending roll with a legal token of the current seat: a yard exit or a move, then
  // the captures, the extra roll or the passing chance, and the places.
  ActionResult Apply(const Board& board, int token);

 private:
  void PassChance();
  void Place(int seat);
  // Every cell where a token of the current seat meets other colours, decided on the positions
  // before any capture; fills the result's captures and blasts.
  void ResolveCaptures(const Board& board, ActionResult& result);

  // The cells of the other seats' tokens on their paths (placed seats left out), looked up once
  // per action rather than once per token of the seat that played.
  struct Opposing {
    int count = 0;
    std::array<std::uint8_t, (kMaxSeats - 1) * kTokensPerSeat> cell{};
    std::array<std::uint8_t, (kMaxSeats - 1) * kTokensPerSeat> bit{};  // seat * 4 + token
    std::array<bool, (kMaxSeats - 1) * kTokensPerSeat> finished{};
  };
  Opposing OpposingTokens(const Board& board) const;
  static std::uint16_t Blast(const Board& board, const Opposing& opposing, int cell);
};

// Searches copy a position per action.
static_assert(sizeof(MatchState) <= 128);

}  // namespace game::rules
