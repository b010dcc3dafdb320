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
#include "game/record/ResumeOffer.h"
#include "game/rules/Board.h"
#include "game/rules/Die.h"
#include "game/rules/MatchState.h"
#include "platform/crypto/SealedDie.h"

namespace game::match {

class GameManager;
class Goti;

// Where the match is decided. Every command that changes a match comes here (a roll, the
// token chosen for a settled roll, a Blitz clock running out, leaving), from taps, keys and
// scripts, the computer, the automatic mover, the Blitz clocks and a replay alike, through one
// queue; the driver applies each when the scene is ready for it and asks the rules model
// (game/rules) what it leads to: whether a settled roll can be used, is void or passes the
// chance; whether a token may play it, and what that action captures (decided when it is
// chosen, shown when the token arrives). The scene's components present the outcome and
// publish what they show to the event stream here.
class MatchDriver : public engine::Component {
 public:
  // The intake runs first in the Update pass, before the die's animation (-200).
  static constexpr int kExecutionOrder = -300;

  static inline engine::WorldStatic<engine::Ref<MatchDriver>> instance{engine::Ref<MatchDriver>()};
  // Whether a match of this world keeps its record in the save folder: the player's windows
  // do; simulations and tests that do not ask for it play unrecorded.
  static inline engine::WorldStatic<bool> recordMatches{false};
  // The secret the die of this world's next match draws from, when it is given (a replay of a
  // record); otherwise it follows the world's seed or the system.
  static inline engine::WorldStatic<std::optional<crypto::DieSecret>> givenSecret{std::nullopt};
  // A world that replays a record takes the player's commands from the record alone: taps and
  // keys change nothing.
  static inline engine::WorldStatic<bool> replaying{false};
  // The unfinished match the next match scene goes on with instead of starting a new one
  // ("Continue match"); the driver that wakes takes it.
  static inline engine::WorldStatic<std::shared_ptr<const record::ResumableMatch>> resume{nullptr};
  static MatchDriver* Instance() { return instance.Get().Get(); }

  void Awake() override;
  void Start() override;
  void Update(float deltaTime) override;

  // ---- commands ----
  struct Command {
    record::CommandKind kind = record::CommandKind::Roll;
    record::CommandSource source = record::CommandSource::Player;
    // A Move: the token to play the settled roll with (a yard token leaves its yard on a six, a
    // token on its path walks the number).
    engine::Ref<Goti> token;
    GotiColor seat = GotiColor::White;  // a TimeOut: the seat whose clock ran out
    bool replayed = false;              // handed over by a replay of a record

    static Command Roll(record::CommandSource source);
    static Command Move(Goti& token, record::CommandSource source);
    static Command ClockRanOut(GotiColor seat);
    static Command Leaving();
  };
  // Every source hands its commands here. The player's commands and a replay's wait in the
  // queue for the intake, the start of the next Update pass: a tap (pointer phase) and a
  // command handed over between frames are applied at the same moment of the same frame. The
  // scene's own deciders (computer, automatic mover, Blitz clock) decide inside the Update pass,
  // at the moment the scene became ready for them, and their command is applied at once. True
  // when it was applied now and changed the match; a queued command reports false.
  bool Submit(const Command& command);
  // The player's commands waiting for the intake.
  std::size_t Queued() const { return queue_.size(); }
  // Under an authority (an online room) a roll or a choice is handed to it instead of applied;
  // the actions it decides come back here, applied once the scene is ready for them (false: not
  // yet, ask again next frame): a roll of the seat of the colour, which has the chance, with the
  // room's number; the token of that seat (its place among the seat's tokens) playing the
  // settled roll.
  bool ApplyRoomRoll(GotiColor seat, int number);
  bool ApplyRoomMove(GotiColor seat, int token);
  const MatchAuthority* Authority() const { return authority_.get(); }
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
  // How many numbers the sealed die has given in this match, a continued one's included.
  std::size_t RollsDrawn() const { return rollsDrawn_; }
  // What the last settled roll leads to; Choose once it has been played or passed on.
  rules::RollOutcome SettledOutcome() const { return outcome_; }
  void OutcomeShown() { outcome_ = rules::RollOutcome::Choose; }
  // What the arrival of an action's token does to the chance.
  struct HandOver {
    bool rollsAgain = false;  // the roll earned another one (a six, a finish): the seat rolls
    bool passes = false;      // the chance passes to `next` (no extra roll, no capture, no place)
    GotiColor next = GotiColor::White;
  };
  // The token of the last action has arrived: shows what the action captured (the tokens sent
  // home, the explosions, the seat a capture ends) and says what happens to the chance.
  HandOver ResolveArrival();
  // The seat to hand the chance to after a roll that passed it or was void.
  GotiColor SeatWithTheChance() const { return static_cast<GotiColor>(played_.CurrentColour()); }
  // Whether a seat brought its last token home and its arrival has been shown: it is placed.
  bool FinishedSeatArrived(GotiColor seat) const {
    return (finishedArrived_ >> static_cast<int>(seat) & 1) != 0;
  }
  // Whether every token of a seat reached its final point.
  bool BroughtAllHome(GotiColor seat) const;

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

  // The match in the rules model, in turn order, as the rolls and actions so far have made it:
  // the position every decision reads.
  const rules::MatchState& Played() const { return played_; }
  // Takes a position set up outside the match's own play (a test's set-up of the scene).
  void Adopt(const rules::MatchState& position) { played_ = position; }

  // The match's record as written so far, when the match is recorded (a world with a save
  // folder); nothing otherwise.
  const record::RecordWriter* Record() const { return writer_ ? &*writer_ : nullptr; }

 private:
  // What the last action decided, shown when its token arrives.
  struct Arrival {
    bool due = false;
    GotiColor color = GotiColor::White;                    // the seat that played
    int seat = 0;                                          // its place in the turn order
    std::array<std::uint8_t, rules::kMaxSeats> colours{};  // the position's seats
    rules::ActionResult result;
    HandOver handOver;
  };
  // The rules model still decides: no clock has run out and places are left to give.
  bool Live() const { return !timedOut_ && !played_.Over(); }

  std::unique_ptr<MatchAuthority> authority_;
  bool applying_ = false;                      // an action of the authority is being applied
  GotiColor applyingSeat_ = GotiColor::White;  // the seat whose action it is
  std::uint64_t actionsChosen_ = 0;            // tokens chosen to play a settled roll so far
  std::optional<int> decidedNumber_;           // the authority's number for the tumble under way
  std::unique_ptr<rules::Board> board_;
  crypto::DieSecret secret_{};
  std::string seal_;
  std::optional<rules::Die> die_;
  std::size_t rollsDrawn_ = 0;
  Arrival arrival_;
  // The match in the rules model, in turn order, advanced by every roll and action: the
  // positions the record keeps.
  rules::MatchState played_;
  std::optional<record::RecordWriter> writer_;
  bool timedOut_ = false;
  std::uint8_t finishedArrived_ = 0;  // bit per colour value

  // The commands themselves; each false when the scene or the rules do not allow it now.
  bool Apply(const Command& command);
  // A roll for the seat that has the chance, when the die can take one.
  bool ApplyRoll(record::CommandSource source);
  bool ApplyMove(Goti& token, record::CommandSource source);
  // Every other seat still playing is placed ahead of the seat whose clock ran out.
  bool ApplyTimeOut(GotiColor seat);
  // The record ends there and reveals the secret; a left match is not offered to resume.
  bool ApplyLeave();

  std::vector<Command> queue_;
  std::vector<Command> taking_;  // the queue being applied, kept for its storage
  // The tumbling roll's source and the frame it was taken at: its command's, once it settles
  // (a roll settled with no tumble, by a test, is the settling frame's).
  record::CommandSource rollSource_ = record::CommandSource::Player;
  std::optional<std::uint64_t> rollFrame_;

  // A match resumed from its record: its die, the position it goes on from, the record written on.
  std::shared_ptr<const record::ResumableMatch> resumed_;
  // Added to the world's frame count for the record, so a resumed match's frames follow its last.
  std::int64_t recordFrameShift_ = 0;

  void StartRecord(const GameManager& gm);
  void GoOnWithRecord(GameManager& gm);
  // Plays the record's last action again from the position before it, unrecorded, so that the
  // scene shows it and times what follows as the uninterrupted match did.
  void ReplayLastAction(GameManager& gm, const record::ResumePoint& point);
  std::uint64_t RecordFrame() const;
  std::vector<float> Clocks() const;
  std::vector<float> Scores() const;
  bool boardTried_ = false;
  rules::RollOutcome outcome_ = rules::RollOutcome::Choose;
  std::vector<MatchEvent> events_;
};

}  // namespace game::match
