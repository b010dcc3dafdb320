/*
 * Plays one match from start to end on the rules model and reports its rolls, captures and places,
 * with an event log on request. Each pass of the loop rolls the die, lets the match state count
 * the roll, asks the seat's player for a token and applies it. The state passes the chance itself,
 * so the loop only reads who is next. The die and the choices of seats without a computer level
 * draw from separate generators, both derived from the match seed.
 */
#include "game/rules/RulesMatch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

#include "game/rules/Die.h"
#include "game/rules/EasyPlayer.h"
#include "game/rules/HardPlayer.h"

namespace game::rules {

namespace {
// XORed into the match seed, so the person generator never starts from the same seed as the die.
constexpr std::uint32_t kPersonSeedMix = 0x9E3779B9u;

// Needs at least one legal token: with none it would return 8, past the last token, so it is
// called only after Roll returns Choose. A forced move, or a choice among yard tokens only, draws
// no random number.
int PersonChoice(const MatchState& state, Generator& random) {
  const std::uint8_t legal = state.LegalActions();
  const auto& own = state.tokens[state.current];
  std::uint8_t onPath = 0;
  std::uint8_t inYard = 0;
  for (int k = 0; k < kTokensPerSeat; ++k) {
    if ((legal >> k & 1) == 0) continue;
    (own[k].moveTo == 0 ? inYard : onPath) |= static_cast<std::uint8_t>(1 << k);
  }
  if (onPath == 0) return std::countr_zero(inYard);
  if (std::has_single_bit(onPath) && inYard == 0) return std::countr_zero(onPath);
  // The pick counts through the legal bits only: with tokens 1 and 3 legal, a pick of 1 skips
  // token 1 and returns 3.
  int pick = random.Below(std::popcount(legal));
  for (int k = 0; k < kTokensPerSeat; ++k) {
    if ((legal >> k & 1) != 0 && pick-- == 0) return k;
  }
  return std::countr_zero(legal);
}

// The simulator's event lines, the roll count in the frame column.
class Tracer {
 public:
  explicit Tracer(std::vector<std::string>* lines) : lines_(lines) {}
  // Callers ask this first so that an untraced match builds no strings.
  bool On() const { return lines_ != nullptr; }
  void Note(int step, const std::string& text) {
    if (lines_ == nullptr) return;
    std::string number = std::to_string(step);
    // Pads the number to seven columns, so 42 gets five spaces; a longer number is kept whole.
    lines_->push_back(std::string(number.size() < 7 ? 7 - number.size() : 0, ' ') + number + ' ' +
                      text);
  }

 private:
  std::vector<std::string>* lines_;
};

std::string TokenName(int colourValue, int token) {
  return std::string(ColourName(colourValue)) + '#' + std::to_string(token + 1);
}

}  // namespace

std::string_view ColourName(int colourValue) {
  switch (colourValue) {
    case 1:
      return "Red";
    case 2:
      return "Blue";
    case 3:
      return "Yellow";
    case 4:
      return "Green";
    default:
      return "White";
  }
}

RulesMatchOutcome PlayRulesMatch(const Board& board, Variant variant,
                                 const std::vector<RulesSeat>& seats, std::uint32_t seed,
                                 bool trace, int maxRolls) {
  RulesMatchOutcome outcome;
  outcome.seed = seed;
  // The seats' colours without an allocation: the start takes at most kMaxSeats of them.
  std::array<std::uint8_t, kMaxSeats> colours{};
  const std::size_t seatCount = std::min<std::size_t>(seats.size(), kMaxSeats);
  for (std::size_t s = 0; s < seatCount; ++s) colours[s] = seats[s].colour;
  MatchState state = MatchState::Start(variant, std::span(colours.data(), seatCount));
  Die die = Die::Seeded(seed);
  // Seeded when a seat played by taps first chooses: seeding costs as much as dozens of rolls.
  std::optional<Generator> personRandom;
  EasyPlayer easy;
  // Made when a Hard seat first chooses: its tables are over a kilobyte to clear.
  std::optional<HardPlayer> hard;
  Tracer tracer(trace ? &outcome.trace : nullptr);
  int noted = 0;
  // No seat has this value, so the first call of noteChance notes the opening seat.
  int chance = -1;
  if (tracer.On()) {
    std::string line = "seats";
    for (const RulesSeat& seat : seats) line += ' ' + std::string(ColourName(seat.colour));
    tracer.Note(0, line);
  }
  // Notes the seat that has the chance whenever it changes.
  const auto noteChance = [&] {
    if (state.Over() || state.current == chance) return;
    chance = state.current;
    if (tracer.On()) {
      tracer.Note(outcome.rolls, "chance " + std::string(ColourName(state.CurrentColour())));
    }
  };
  noteChance();
  // An empty seat list counts as over at once, so nothing is rolled.
  while (!state.Over() && outcome.rolls < maxRolls) {
    // Read before the roll and the action, since either can pass the chance to another seat.
    const int seat = state.current;
    const int colourValue = state.colour[seat];
    const int number = die.Roll();
    ++outcome.rolls;
    if (tracer.On()) {
      tracer.Note(outcome.rolls,
                  "roll  " + std::string(ColourName(colourValue)) + ' ' + std::to_string(number));
    }
    // On a pass or a void the state has already moved the chance on, but the roll still counts
    // towards maxRolls.
    if (state.Roll(number) != RollOutcome::Choose) {
      noteChance();
      continue;
    }
    const std::optional<Level>& level = seats[static_cast<std::size_t>(seat)].computer;
    // Created once and kept, so later choices continue the same sequence instead of repeating its
    // start.
    if (!level && !personRandom) personRandom.emplace(seed ^ kPersonSeedMix);
    if (level == Level::Hard && !hard) hard.emplace(board);
    const int token = !level                  ? PersonChoice(state, *personRandom)
                      : *level == Level::Hard ? hard->Choose(state)
                                              : easy.Choose(state, board);
    // Apply overwrites moveTo, so the trace needs the old value. Points are one less than moveTo:
    // from 5 with a roll of 3 reads "4 -> 7".
    const int from = state.tokens[seat][token].moveTo;
    const ActionResult result = state.Apply(board, token);
    if (tracer.On()) {
      tracer.Note(outcome.rolls, from == 0 ? "out   " + TokenName(colourValue, token)
                                           : "move  " + TokenName(colourValue, token) + ' ' +
                                                 std::to_string(from - 1) + " -> " +
                                                 std::to_string(from - 1 + number));
    }
    // Takes the lowest set bit each time: 36 has bits 2 and 5, giving seat 0 token 2, then seat 1
    // token 1.
    for (unsigned left = result.captured; left != 0; left &= left - 1) {
      const int b = std::countr_zero(left);
      // Includes the playing seat's own tokens where the variant sends those home.
      ++outcome.captures;
      const int s = b / kTokensPerSeat;
      const int k = b % kTokensPerSeat;
      if (tracer.On()) {
        tracer.Note(outcome.rolls, "capt  " + TokenName(state.colour[s], k) + " at cell " +
                                       std::to_string(state.tokens[s][k].lastCell));
        // On the model a captured token is back in its yard at once.
        tracer.Note(outcome.rolls, "home  " + TokenName(state.colour[s], k));
      }
    }
    // One action can place several seats, as the last one left is placed along with the one before
    // it.
    for (; noted < state.placeCount; ++noted) {
      if (tracer.On()) {
        tracer.Note(outcome.rolls, "place " + std::to_string(noted + 1) + ' ' +
                                       std::string(ColourName(state.colour[state.places[noted]])));
      }
    }
    noteChance();
  }
  // False when maxRolls stopped the match; places then holds only the seats placed so far.
  outcome.finished = state.Over();
  outcome.places.reserve(state.placeCount);
  for (int p = 0; p < state.placeCount; ++p)
    outcome.places.push_back(state.colour[state.places[p]]);
  return outcome;
}

}  // namespace game::rules
