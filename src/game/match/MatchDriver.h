#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"
#include "game/match/MatchAuthority.h"
#include "game/match/MatchEvent.h"
#include "game/match/MatchTypes.h"
#include "game/record/RecordWriter.h"
#include "game/rules/Board.h"
#include "game/rules/Die.h"
#include "game/rules/MatchState.h"
#include "platform/crypto/SealedDie.h"

namespace game::match {

class GameManager;
class Goti;

// Where the match is decided. Every command that changes a match comes here (a roll, the
// token chosen for a settled roll, a Blitz clock running out), from taps, the computer, the
// automatic mover and input scripts alike; the driver applies it when the scene is ready for it
// and asks the rules model (game/rules) what it leads to: whether a settled roll can be used,
// is void or passes the chance; whether a token may play it, and what that action captures
// (decided when it is chosen, shown when the token arrives). The scene's components present
// the outcome and publish what they show to the event stream here.
class MatchDriver : public engine::Component {
 public:
  static inline engine::WorldStatic<engine::Ref<MatchDriver>> instance{engine::Ref<MatchDriver>()};
  // Whether a match of this world keeps its record in the save folder: the player's windows
  // do; simulations and tests that do not ask for it play unrecorded.
  static inline engine::WorldStatic<bool> recordMatches{false};
  static MatchDriver* Instance() { return instance.Get().Get(); }

  void Awake() override;
  void Start() override;

  // ---- commands ----
  // A roll for the seat that has the chance; false when the die cannot take one now.
  bool Roll();
  // The token to play the settled roll with: a yard token leaves its yard on a six, a token on
  // its path walks the number. False when the rules or the scene do not allow it now.
  bool Choose(Goti& token);
  // Under an authority (an online room) the roll and the choice go to it and return false; the
  // actions it decides come back here, applied once the scene is ready for them (false: not
  // yet, ask again next frame): a roll of the seat of the colour, which has the chance, with the
  // room's number; the token of that seat (its place among the seat's tokens) playing the
  // settled roll.
  bool ApplyRoll(GotiColor seat, int number);
  bool ApplyMove(GotiColor seat, int token);
  const MatchAuthority* Authority() const { return authority_.get(); }
  // The Blitz clock of a seat has run out: every other seat still playing is placed ahead of it.
  void TimeOut(GotiColor seat);
  // The player leaves the match before its end: the record ends there and reveals the secret;
  // a left match is not offered to resume.
  void Leave();
  // The result is shown: the record reveals the die's secret.
  void Finish();

  // ---- decisions the presenters ask for ----
  // The die's tumble has ended: the sealed die gives the number (the tumble and every other look
  // draw from the world's generator, so neither its length nor the frame time changes a number);
  // decides the roll and shows it.
  void Settle();
  // A roll of a given number, decided and shown as a settled roll (tests that set a position).
  void Settle(int number);

  // The sealed die: the SHA-256 of its secret (64 hex characters), shown before the first roll;
  // the secret itself (hex), revealed once the match is over.
  const std::string& Seal() const { return seal_; }
  std::optional<std::string> RevealedSecret() const;
  // What the last settled roll leads to; Choose once it has been played or passed on.
  rules::RollOutcome SettledOutcome() const { return outcome_; }
  void OutcomeShown() { outcome_ = rules::RollOutcome::Choose; }
  // The token of the last action has arrived: shows what the action captured (the tokens sent
  // home, the explosions, the seat a capture ends).
  void ResolveArrival();

  // The board as the rules see it, built from the scene's cells and paths on first use;
  // nothing when the scene's layout has no rules board.
  const rules::Board* Board();

  // ---- the event stream ----
  void Publish(MatchEvent event);
  // Publishes an event of a seat to the match's driver, if the scene has one.
  static void Show(MatchEvent::Kind kind, GotiColor color, int number = 0);
  const std::vector<MatchEvent>& Events() const { return events_; }
  // The index of a token in the spawning order, or -1.
  int TokenIndex(const Goti& token) const;

  // The match in the rules model, in turn order, as the rolls and actions so far have made it.
  const rules::MatchState& Played() const { return played_; }

  // The match's record as written so far, when the match is recorded (a world with a save
  // folder); nothing otherwise.
  const record::RecordWriter* Record() const { return writer_ ? &*writer_ : nullptr; }

 private:
  // What the last action decided, shown when its token arrives.
  struct Arrival {
    bool due = false;
    GotiColor color = GotiColor::White;                    // the seat that played
    std::array<std::uint8_t, rules::kMaxSeats> colours{};  // the position's seats
    rules::ActionResult result;
  };

  std::unique_ptr<MatchAuthority> authority_;
  bool applying_ = false;                      // an action of the authority is being applied
  GotiColor applyingSeat_ = GotiColor::White;  // the seat whose action it is
  std::uint64_t actionsChosen_ = 0;            // tokens chosen to play a settled roll so far
  std::optional<int> decidedNumber_;           // the authority's number for the tumble under way
  std::unique_ptr<rules::Board> board_;
  crypto::DieSecret secret_{};
  std::string seal_;
  std::optional<rules::Die> die_;
  Arrival arrival_;
  // The match in the rules model, in turn order, advanced by every roll and action: the
  // positions the record keeps.
  rules::MatchState played_;
  std::optional<record::RecordWriter> writer_;
  bool timedOut_ = false;

  void StartRecord(const GameManager& gm);
  std::vector<float> Clocks() const;
  bool boardTried_ = false;
  rules::RollOutcome outcome_ = rules::RollOutcome::Choose;
  std::vector<MatchEvent> events_;
};

}  // namespace game::match
