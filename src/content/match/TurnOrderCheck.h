#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "content/match/MatchTrace.h"

namespace content::match {

// Reads a match trace and reports every turn that went to the wrong seat. It keeps its own
// account of the rules (it never asks the match): every roll is by the seat that has the
// chance; every exit and move is by the seat whose roll it is, with that roll's number; the
// seat rolls again after a six, a finished token or a capture and passes the chance otherwise;
// a roll is passed over only when none of the seat's tokens can use it, or when it is the third
// six in a row (the die's six streak runs across seats, as the die counts it); and a placed seat
// never plays again. Once every seat is placed the match is over and the check ends.
//
// Given the frames a roll takes at the least (the die's turning time in frames), it also
// reports the first roll of a chance that settles sooner after the chance came: that roll was
// started before, by the seat that had the chance then.
class TurnOrderCheck {
 public:
  explicit TurnOrderCheck(std::uint64_t rollFrames = 0) : rollFrames_(rollFrames) {}

  struct Violation {
    std::uint64_t frame;
    std::string what;
  };

  void Feed(const TraceEvent& event);
  const std::vector<Violation>& violations() const { return violations_; }

 private:
  enum class Phase { BeforeSeats, AwaitRoll, Settled, Moving };
  enum class Where { Yard, Path, Returning };
  struct Token {
    Where where = Where::Yard;
    int point = 0;
  };

  void OnRoll(const TraceEvent& e);
  void OnExitOrMove(const TraceEvent& e);
  void OnCapture(const TraceEvent& e);
  void OnHome(const TraceEvent& e);
  void OnPlace(const TraceEvent& e);
  // Who rolls after the last roll, by the rules.
  game::match::GotiColor NextRoller() const;
  game::match::GotiColor SeatAfter(game::match::GotiColor seat) const;
  bool CanUse(game::match::GotiColor seat, int number) const;
  Token& TokenOf(const TraceEvent& e);
  void Report(std::uint64_t frame, std::string what);

  std::vector<game::match::GotiColor> seats_;
  std::set<game::match::GotiColor> placed_;
  std::array<std::array<Token, 4>, 5> tokens_{};  // by colour value, then token
  Phase phase_ = Phase::BeforeSeats;
  game::match::GotiColor roller_ = game::match::GotiColor::White;
  int number_ = 0;
  bool void_ = false;
  int sixStreak_ = 0;
  bool captured_ = false;
  bool finished_ = false;
  std::vector<Violation> violations_;
  std::uint64_t rollFrames_;
  std::uint64_t chanceFrame_ = 0;
  bool chanceRolled_ = false;
};

// The frames a roll of the match's die takes at the least, at this frame length.
std::uint64_t RollFrames(float frameTime, bool blitz);

// Checks a whole trace; a line that is not a trace event is reported too.
std::vector<TurnOrderCheck::Violation> CheckTurnOrder(const std::vector<std::string>& trace,
                                                      std::uint64_t rollFrames = 0);

}  // namespace content::match
