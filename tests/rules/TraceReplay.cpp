/*
 * Checks a recorded match against the rules model by feeding its lines, in order, to a replayer
 * that owns one model state. A roll line advances the model, an exit or move line is compared with
 * the legal actions and then applied, and capture and place lines are only collected. What was
 * collected is compared with the model at the next roll or at the end, so a capture may stand
 * before or after its move within the same roll. The first disagreement leaves its reason in the
 * error text and ends the replay.
 */
#include "TraceReplay.h"

#include "content/match/MatchTrace.h"
#include "game/rules/EasyPlayer.h"
#include "game/rules/RulesMatch.h"

namespace rules_check {

using namespace game::rules;
using content::match::TraceEvent;
using Kind = TraceEvent::Kind;

namespace {

std::string NameOf(const TraceEvent& e) {
  return std::string(ColourName(static_cast<int>(e.color))) + '#' + std::to_string(e.token);
}

class Replay {
 public:
  Replay(const Board& board, Variant variant, const std::vector<ReplaySeat>& seats)
      : board_(board), seats_(seats) {
    std::vector<std::uint8_t> colours;
    for (const ReplaySeat& s : seats) colours.push_back(s.colour);
    // The colours go in the order of the seats, because the model's current seat is later used as
    // an index into seats_.
    state_ = MatchState::Start(variant, colours);
  }

  // False (with the reason in error) at the first disagreement.
  bool Event(const std::string& line) {
    const auto event = content::match::ParseTraceEvent(line);
    if (!event) return Fail("not a trace event: " + line);
    // Kept for Fail, which puts it before the reason. A line that does not parse is therefore
    // reported with the frame of the line before it.
    frame_ = event->frame;
    switch (event->kind) {
      case Kind::Roll:
        return Roll(*event);
      case Kind::Out:
      case Kind::Move:
        return Action(*event);
      case Kind::Capture:
        return Capture(*event);
      case Kind::Place:
        seenPlaces_.push_back(static_cast<std::uint8_t>(event->color));
        return true;
      case Kind::Seats:
      case Kind::Chance:
      case Kind::Home:
        return true;  // the scene's own bookkeeping
    }
    return true;
  }

  // Settles once more, since the last action has no later roll to check its captures and places.
  bool End(bool finished) {
    if (!Settle()) return false;
    if (awaitingAction_) return Fail("the last roll was never used");
    if (finished != state_.Over()) {
      return Fail(finished ? "the scene ended the match, the model did not"
                           : "the model ended the match, the scene did not");
    }
    return true;
  }

  // Rolls that passed the checks; one refused for its turn or its order is not counted.
  int rolls = 0;
  std::string error;

 private:
  bool Fail(const std::string& why) {
    error = "frame " + std::to_string(frame_) + ": " + why;
    return false;
  }

  // Compares what the scene reported since the last action with what the model did.
  bool Settle() {
    if (seenCaptures_ != expectedCaptures_) {
      return Fail("captures differ: scene " + std::to_string(seenCaptures_) + ", model " +
                  std::to_string(expectedCaptures_));
    }
    if (seenPlaces_.size() != static_cast<std::size_t>(state_.placeCount)) {
      return Fail("the scene has " + std::to_string(seenPlaces_.size()) + " places, the model " +
                  std::to_string(state_.placeCount));
    }
    for (std::size_t p = 0; p < seenPlaces_.size(); ++p) {
      // The model's places hold seat indices and the scene's hold colours, so the seat is turned
      // into its colour first.
      if (seenPlaces_[p] != state_.colour[state_.places[p]]) return Fail("places differ");
    }
    // Only the capture masks start afresh, as they cover one action. Places build up over the
    // match and are compared in full each time.
    seenCaptures_ = expectedCaptures_ = 0;
    return true;
  }

  bool Roll(const TraceEvent& e) {
    if (!Settle()) return false;
    if (awaitingAction_) return Fail("the previous roll was never used");
    if (state_.Over()) return Fail("a roll after the match ended");
    const int colour = static_cast<int>(e.color);
    if (colour != state_.CurrentColour()) {
      return Fail(std::string(ColourName(colour)) + " rolled; the model gives the chance to " +
                  std::string(ColourName(state_.CurrentColour())));
    }
    ++rolls;
    // Any outcome but Choose leaves nothing to wait for: the next roll is then accepted and an
    // action line is refused.
    awaitingAction_ = state_.Roll(e.number) == RollOutcome::Choose;
    return true;
  }

  bool Action(const TraceEvent& e) {
    const std::string who = NameOf(e);
    // The trace counts tokens from 1, the model from 0.
    const int token = e.token - 1;
    if (!awaitingAction_) return Fail(who + " moved without a roll the model lets it use");
    if (static_cast<int>(e.color) != state_.CurrentColour()) {
      return Fail(who + " moved on another seat's roll");
    }
    // Bit n of the mask stands for token n: a mask of 5 allows tokens 0 and 2, which the trace
    // calls #1 and #3.
    if ((state_.LegalActions() >> token & 1) == 0) return Fail(who + "'s action is not legal");
    const TokenState& t = state_.tokens[state_.current][token];
    const bool exit = e.kind == Kind::Out;
    // A moveTo of 0 marks a token that has yet to come out. Otherwise the trace's start is one
    // less than moveTo: with moveTo 6 and a pending roll of 3, the line must read 5 to 8.
    if (exit != (t.moveTo == 0)) return Fail(who + ": exit and move confused");
    if (!exit && (e.from != t.moveTo - 1 || e.to != e.from + state_.pending)) {
      return Fail(who + " walked " + std::to_string(e.from) + " -> " + std::to_string(e.to));
    }
    if (seats_[state_.current].easyComputer) {
      // Asked before Apply, while the state still holds the roll the choice is about.
      const int easy = easy_.Choose(state_, board_);
      if (easy != token) {
        return Fail(who + " moved; the model's Easy level moves #" + std::to_string(easy + 1));
      }
    }
    expectedCaptures_ = state_.Apply(board_, token).captured;
    awaitingAction_ = false;
    return true;
  }

  bool Capture(const TraceEvent& e) {
    const int seat = state_.SeatOf(static_cast<int>(e.color));
    if (seat < 0) return Fail(NameOf(e) + " has no seat");
    // One bit per token: with four tokens to a seat, token #2 of seat 1 is bit 5. The order of
    // captures within an action does not matter.
    seenCaptures_ |= static_cast<std::uint16_t>(1 << (seat * kTokensPerSeat + e.token - 1));
    return true;
  }

  // The board and the seats are references to the caller's objects, which must outlive the replay.
  const Board& board_;
  const std::vector<ReplaySeat>& seats_;
  MatchState state_;
  EasyPlayer easy_;
  std::uint64_t frame_ = 0;
  bool awaitingAction_ = false;
  std::uint16_t seenCaptures_ = 0;
  std::uint16_t expectedCaptures_ = 0;
  std::vector<std::uint8_t> seenPlaces_;
};

}  // namespace

ReplayReport ReplayTrace(const Board& board, Variant variant, const std::vector<ReplaySeat>& seats,
                         const std::vector<std::string>& trace, bool finished) {
  Replay replay(board, variant, seats);
  for (const std::string& line : trace) {
    if (!replay.Event(line)) break;
  }
  // Skipped after a failure, so that the first reason is not overwritten by one that follows from
  // it.
  if (replay.error.empty()) replay.End(finished);
  return {replay.rolls, replay.error};
}

}  // namespace rules_check
