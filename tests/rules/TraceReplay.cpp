#include "TraceReplay.h"

#include <sstream>

#include "game/rules/EasyPlayer.h"
#include "game/rules/RulesMatch.h"

namespace rules_check {

using namespace game::rules;

namespace {

int ColourOf(const std::string& name) {
  for (int c = 1; c <= 4; ++c) {
    if (ColourName(c) == name) return c;
  }
  return 0;
}

// "Red#2" -> colour 1, token 1.
bool ParseToken(const std::string& text, int& colour, int& token) {
  const auto hash = text.find('#');
  if (hash == std::string::npos) return false;
  colour = ColourOf(text.substr(0, hash));
  token = std::stoi(text.substr(hash + 1)) - 1;
  return colour != 0 && token >= 0 && token < kTokensPerSeat;
}

class Replay {
 public:
  Replay(const Board& board, Variant variant, const std::vector<ReplaySeat>& seats)
      : board_(board), seats_(seats) {
    std::vector<std::uint8_t> colours;
    for (const ReplaySeat& s : seats) colours.push_back(s.colour);
    state_ = MatchState::Start(variant, colours);
  }

  // False (with the reason in error_) at the first disagreement.
  bool Event(const std::string& line) {
    std::istringstream in(line);
    std::string kind;
    in >> frame_ >> kind;
    if (kind == "roll") return Roll(in);
    if (kind == "out" || kind == "move") return Action(in, kind == "out");
    if (kind == "capt") return Capture(in);
    if (kind == "place") return Placed(in);
    // The turn order, chance changes and returns home are the scene's own bookkeeping.
    if (kind == "seats" || kind == "chance" || kind == "home") return true;
    return Fail("unknown event: " + line);
  }

  bool End(bool finished) {
    if (!Settle()) return false;
    if (awaitingAction_) return Fail("the last roll was never used");
    if (finished != state_.Over()) {
      return Fail(finished ? "the scene ended the match, the model did not"
                           : "the model ended the match, the scene did not");
    }
    return true;
  }

  int rolls = 0;
  std::string error_;
  std::string easyMismatch;  // the first Easy choice the model makes differently

 private:
  bool Fail(const std::string& why) {
    error_ = "frame " + std::to_string(frame_) + ": " + why;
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
      if (seenPlaces_[p] != state_.colour[state_.places[p]]) return Fail("places differ");
    }
    seenCaptures_ = expectedCaptures_ = 0;
    return true;
  }

  bool Roll(std::istringstream& in) {
    std::string name;
    int number = 0;
    in >> name >> number;
    if (!Settle()) return false;
    if (awaitingAction_) return Fail("the previous roll was never used");
    if (state_.Over()) return Fail("a roll after the match ended");
    const int colour = ColourOf(name);
    if (colour != state_.CurrentColour()) {
      return Fail(name + " rolled; the model gives the chance to " +
                  std::string(ColourName(state_.CurrentColour())));
    }
    ++rolls;
    awaitingAction_ = state_.Roll(number) == RollOutcome::Choose;
    return true;
  }

  bool Action(std::istringstream& in, bool exit) {
    std::string who;
    in >> who;
    int colour = 0, token = 0;
    if (!ParseToken(who, colour, token)) return Fail("unreadable token " + who);
    if (!awaitingAction_) return Fail(who + " moved without a roll the model lets it use");
    if (colour != state_.CurrentColour()) return Fail(who + " moved on another seat's roll");
    if ((state_.LegalActions() >> token & 1) == 0) return Fail(who + "'s action is not legal");
    const TokenState& t = state_.tokens[state_.current][token];
    if (exit != (t.moveTo == 0)) return Fail(who + ": exit and move confused");
    if (!exit) {
      int from = 0, to = 0;
      std::string arrow;
      in >> from >> arrow >> to;
      if (from != t.moveTo - 1 || to != from + state_.pending) {
        return Fail(who + " walked " + std::to_string(from) + " -> " + std::to_string(to));
      }
    }
    if (seats_[state_.current].easyComputer && easy_.Choose(state_, board_) != token &&
        easyMismatch.empty()) {
      easyMismatch = "frame " + std::to_string(frame_) + ": " + who + " moved where the model's " +
                     "Easy level moves another token";
    }
    expectedCaptures_ = state_.Apply(board_, token).captured;
    awaitingAction_ = false;
    return true;
  }

  bool Capture(std::istringstream& in) {
    std::string who;
    in >> who;
    int colour = 0, token = 0;
    if (!ParseToken(who, colour, token)) return Fail("unreadable token " + who);
    const int seat = state_.SeatOf(colour);
    if (seat < 0) return Fail(who + " has no seat");
    seenCaptures_ |= static_cast<std::uint16_t>(1 << (seat * kTokensPerSeat + token));
    return true;
  }

  bool Placed(std::istringstream& in) {
    int place = 0;
    std::string name;
    in >> place >> name;
    seenPlaces_.push_back(static_cast<std::uint8_t>(ColourOf(name)));
    return true;
  }

  const Board& board_;
  const std::vector<ReplaySeat>& seats_;
  MatchState state_;
  EasyPlayer easy_;
  long frame_ = 0;
  bool awaitingAction_ = false;
  std::uint16_t seenCaptures_ = 0;
  std::uint16_t expectedCaptures_ = 0;
  std::vector<std::uint8_t> seenPlaces_;
};

}  // namespace

ReplayReport ReplayTrace(const Board& board, Variant variant, const std::vector<ReplaySeat>& seats,
                         const std::vector<std::string>& trace, bool finished) {
  Replay replay(board, variant, seats);
  ReplayReport report;
  for (const std::string& line : trace) {
    if (!replay.Event(line)) break;
  }
  if (replay.error_.empty()) replay.End(finished);
  report.rolls = replay.rolls;
  report.disagreement = replay.error_;
  report.easyMismatch = replay.easyMismatch;
  return report;
}

}  // namespace rules_check
