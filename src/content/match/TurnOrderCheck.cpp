/*
 * Follows a match trace with a small model of the turn rules and notes each event that does not
 * fit. CheckTurnOrder parses the lines and feeds them in order, and Feed passes each event to the
 * handler of its kind. The handlers share the phase, the last roll with its seat, the tokens'
 * positions and the set of placed seats. After a mismatch they mostly take over what the trace
 * says, so that one fault does not cause a string of further reports. The turn order has to come
 * before other events.
 */
#include "content/match/TurnOrderCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/match/DicePhysics.h"

namespace content::match {

using game::match::getGotiNameFromColor;
using game::match::GotiColor;
using Kind = TraceEvent::Kind;

namespace {
// Points run from 0, where a token leaves its yard, to this one, where it is finished.
constexpr int kFinalPoint = 56;
constexpr int kVoidSixes = 3;

std::string_view Name(GotiColor color) {
  return getGotiNameFromColor(color);
}
}  // namespace

void TurnOrderCheck::Report(std::uint64_t frame, std::string what) {
  violations_.push_back({frame, std::move(what)});
}

// Both indices are clamped into the table, so an odd event cannot reach outside it: tokens count
// from 1, and token 7 would land on the fourth entry.
TurnOrderCheck::Token& TurnOrderCheck::TokenOf(const TraceEvent& e) {
  const auto colour = std::min<std::size_t>(static_cast<std::size_t>(e.color), 4);
  const auto index = static_cast<std::size_t>(std::clamp(e.token, 1, 4) - 1);
  return tokens_[colour][index];
}

// Walks the turn order from the seat, wrapping round and skipping placed seats. With three seats
// and the first one placed, the third is followed by the second. The last step comes back to the
// seat itself, so a lone remaining seat follows itself. White stands for no answer: an unknown
// seat, or all placed.
GotiColor TurnOrderCheck::SeatAfter(GotiColor seat) const {
  const auto at = std::find(seats_.begin(), seats_.end(), seat);
  if (at == seats_.end()) return GotiColor::White;
  const std::size_t start = static_cast<std::size_t>(at - seats_.begin());
  for (std::size_t step = 1; step <= seats_.size(); ++step) {
    const GotiColor next = seats_[(start + step) % seats_.size()];
    if (placed_.count(next) == 0) return next;
  }
  return GotiColor::White;
}

bool TurnOrderCheck::CanUse(GotiColor seat, int number) const {
  const auto colour = static_cast<std::size_t>(seat);
  if (colour >= tokens_.size()) return false;
  for (const Token& t : tokens_[colour]) {
    // The final point must be hit exactly: from 53 a 3 is usable, a 4 is not.
    if (t.where == Where::Path && t.point < kFinalPoint && t.point + number <= kFinalPoint) {
      return true;
    }
    // A six waits for a token off the path, also one still walking home.
    if (number == 6 && t.where != Where::Path) return true;
  }
  return false;
}

GotiColor TurnOrderCheck::NextRoller() const {
  switch (phase_) {
    case Phase::Settled:  // the roll was passed over
      return SeatAfter(roller_);
    case Phase::Moving:
      // A seat placed by its last move gives up the roll even after a six, so this comes before
      // the bonus rules.
      if (placed_.count(roller_) != 0) return SeatAfter(roller_);
      return number_ == 6 || captured_ || finished_ ? roller_ : SeatAfter(roller_);
    default:
      return roller_;
  }
}

void TurnOrderCheck::OnRoll(const TraceEvent& e) {
  // Has to run before the new roll overwrites roller_ and number_, which still hold the previous
  // roll. A phase still at Settled means no move followed it.
  if (phase_ == Phase::Settled && !void_ && CanUse(roller_, number_)) {
    Report(e.frame,
           fmt::format("{}'s {} was usable but the chance passed", Name(roller_), number_));
  }
  const GotiColor expected = NextRoller();
  // With a chance at frame 100 and 30 roll frames, a roll settled at 129 is reported and one at
  // 130 is not. Later rolls of the same chance are not timed, and a rollFrames_ of 0 turns the
  // test off.
  if (!chanceRolled_ && rollFrames_ > 0 && e.frame < chanceFrame_ + rollFrames_) {
    Report(e.frame, fmt::format("{}'s roll settled {} frames after its chance: it was started "
                                "before the chance came",
                                Name(e.color), e.frame - chanceFrame_));
  }
  chanceRolled_ = true;
  if (placed_.count(e.color) != 0) {
    Report(e.frame, fmt::format("{} rolls after it was placed", Name(e.color)));
  } else if (e.color != expected) {
    Report(e.frame, fmt::format("{} rolls {}, but the roll is {}'s", Name(e.color), e.number,
                                Name(expected)));
  }
  sixStreak_ = e.number == 6 ? sixStreak_ + 1 : 0;
  void_ = sixStreak_ >= kVoidSixes;
  // The count starts afresh after a void six, so a fourth six in a row is the first of a new
  // streak.
  if (void_) sixStreak_ = 0;
  phase_ = Phase::Settled;
  roller_ = e.color;
  number_ = e.number;
}

void TurnOrderCheck::OnExitOrMove(const TraceEvent& e) {
  const bool exit = e.kind == Kind::Out;
  const int from = exit ? -1 : e.from;
  const std::string what =
      exit ? fmt::format("{}#{} leaves its yard", Name(e.color), e.token)
           : fmt::format("{}#{} moves {} -> {}", Name(e.color), e.token, e.from, e.to);
  // The chain reports only the first turn fault of an event; the token's position and a placed
  // seat are tested separately below.
  if (phase_ != Phase::Settled) {
    Report(e.frame, what + " without a roll");
  } else if (e.color != roller_) {
    Report(e.frame, fmt::format("{} on {}'s roll", what, Name(roller_)));
  } else if (void_) {
    Report(e.frame, what + " on a void third six");
  } else if (exit ? number_ != 6 : e.to - e.from != number_) {
    Report(e.frame, fmt::format("{} on a roll of {}", what, number_));
  }
  Token& token = TokenOf(e);
  // An exit needs the token in its yard; a move needs it on the path at exactly the point the
  // event names.
  if (exit ? token.where != Where::Yard : token.where != Where::Path || token.point != from) {
    Report(e.frame, what + ", but it was not there");
  }
  token.where = Where::Path;
  token.point = exit ? 0 : e.to;
  roller_ = e.color;  // after a fault, go on from what happened
  if (placed_.count(e.color) != 0) Report(e.frame, what + " after its seat was placed");
  // Uses up the roll: a second move before the next roll is reported as one without a roll.
  phase_ = Phase::Moving;
  // Both bonus flags belong to this move alone; a capture event that follows sets captured_ again.
  captured_ = false;
  finished_ = !exit && e.to == kFinalPoint;
}

void TurnOrderCheck::OnCapture(const TraceEvent& e) {
  if (phase_ != Phase::Moving) {
    Report(e.frame, fmt::format("{}#{} captured outside a move", Name(e.color), e.token));
  }
  // The event names the captured token, while the extra roll goes to roller_, the seat that moved.
  captured_ = true;
  TokenOf(e).where = Where::Returning;
}

void TurnOrderCheck::OnHome(const TraceEvent& e) {
  Token& token = TokenOf(e);
  if (token.where != Where::Returning) {
    Report(e.frame, fmt::format("{}#{} home without a capture", Name(e.color), e.token));
  }
  token.where = Where::Yard;
  token.point = 0;
}

void TurnOrderCheck::OnPlace(const TraceEvent& e) {
  // The set already includes this seat when its size is compared, so the second seat placed must
  // carry place 2.
  if (!placed_.insert(e.color).second) {
    Report(e.frame, fmt::format("{} placed twice", Name(e.color)));
  } else if (e.number != static_cast<int>(placed_.size())) {
    Report(e.frame, fmt::format("{} takes place {} as the {}. seat placed", Name(e.color), e.number,
                                placed_.size()));
  }
}

void TurnOrderCheck::Feed(const TraceEvent& e) {
  if (e.kind == Kind::Seats) {
    // A second order is reported but still replaces the first; tokens and placed seats stay as
    // they are.
    if (phase_ != Phase::BeforeSeats) Report(e.frame, "a second turn order");
    seats_ = e.seats;
    roller_ = seats_.empty() ? GotiColor::White : seats_.front();
    phase_ = Phase::AwaitRoll;
    return;
  }
  if (phase_ == Phase::BeforeSeats) {
    Report(e.frame, "an event before the turn order");
    // Leaving BeforeSeats makes this a single report instead of one for each event.
    phase_ = Phase::AwaitRoll;
  }
  // Once every seat is placed the match is over; what still moves has no turn to take.
  if (!seats_.empty() && placed_.size() >= seats_.size()) return;
  switch (e.kind) {
    case Kind::Roll:
      OnRoll(e);
      break;
    case Kind::Out:
    case Kind::Move:
      OnExitOrMove(e);
      break;
    case Kind::Capture:
      OnCapture(e);
      break;
    case Kind::Home:
      OnHome(e);
      break;
    case Kind::Place:
      OnPlace(e);
      break;
    case Kind::Chance:
      // Only starts the timing of the next roll; whose roll it is comes from NextRoller, not from
      // this event.
      chanceFrame_ = e.frame;
      chanceRolled_ = false;
      break;
    case Kind::Seats:
      break;
  }
}

std::uint64_t RollFrames(float frameTime, bool blitz) {
  using game::match::DicePhysics;
  const double seconds = blitz ? DicePhysics::kBlitzRollSeconds : DicePhysics::kRollSeconds;
  // A hair over the quotient, so that 0.5 s at 1/60 s is 30 frames despite rounding.
  const double frames = seconds / static_cast<double>(frameTime);
  // Part frames are dropped, so 16.67 gives 16. The frame time must be above zero.
  return static_cast<std::uint64_t>(std::floor(frames + 1e-3));
}

std::vector<TurnOrderCheck::Violation> CheckTurnOrder(const std::vector<std::string>& trace,
                                                      std::uint64_t rollFrames) {
  TurnOrderCheck check(rollFrames);
  std::vector<TurnOrderCheck::Violation> unreadable;
  for (const std::string& line : trace) {
    if (const auto event = ParseTraceEvent(line)) {
      check.Feed(*event);
    } else {
      unreadable.push_back({0, "not a trace line: \"" + line + "\""});
    }
  }
  std::vector<TurnOrderCheck::Violation> all = check.violations();
  // Unreadable lines carry frame 0 and follow the rule violations, so the list as a whole is not
  // in trace order.
  all.insert(all.end(), unreadable.begin(), unreadable.end());
  return all;
}

}  // namespace content::match
