#include "game/match/MatchDriver.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/keys/PreferenceKeys.h"
#include "game/match/ComputerAI.h"
#include "game/match/ComputerAIHandler.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/ScenePosition.h"
#include "game/match/SceneRulesBoard.h"
#include "game/match/TimeManager.h"
#include "game/match/WinManager.h"
#include "game/pause/PauseMenu.h"
#include "game/record/RecordFolder.h"
#include "game/record/SealedDice.h"
#include "qv/save/QVPrefs.h"
#include "qv/save/SaveCipher.h"

namespace game::match {

namespace {
// A long match publishes a few thousand events; the stream grows past this only rarely.
constexpr std::size_t kEventsReserved = 8192;

}  // namespace

void MatchDriver::Awake() {
  instance = engine::Ref<MatchDriver>(*this);
  events_.reserve(kEventsReserved);
  // An authority is made for one match scene: the next one decides for itself again.
  if (const auto make = std::exchange(MatchAuthority::next.Get(), nullptr)) authority_ = make();
  if (authority_) {
    seal_ = authority_->Seal();
    return;
  }
  resumed_ = std::exchange(resume.Get(), nullptr);
  if (resumed_) {
    // The die goes on where it was: the rolls the record used are drawn again first.
    secret_ = resumed_->point.secret;
    seal_ = crypto::DieSeal(secret_);
    die_.emplace(record::SealedDie(secret_));
    for (; rollsDrawn_ < resumed_->point.rollsUsed; ++rollsDrawn_) die_->Roll();
    return;
  }
  // A replayed record gives its secret; a run replayed from its seed draws the same dice; in play
  // the secret is the system's.
  const engine::World& w = world();
  std::optional<crypto::DieSecret> secret = givenSecret.Get();
  if (!secret && !w.SeedGiven()) secret = crypto::RandomDieSecret();
  if (!secret) {
    if (!w.SeedGiven()) {
      engine::Debug::LogError(
          "no random secret from the system; the die's secret follows the "
          "world's seed");
    }
    secret = crypto::DieSecretFromSeed(w.Seed());
  }
  secret_ = *secret;
  seal_ = crypto::DieSeal(secret_);
  die_.emplace(record::SealedDie(secret_));
}

std::optional<std::string> MatchDriver::RevealedSecret() const {
  if (authority_) return std::nullopt;  // the room keeps its secret and verifies the rolls
  const WinManager* results = WinManager::Instance();
  if (results == nullptr || results->gameState == GameState::Playing) return std::nullopt;
  return crypto::ToHex(secret_);
}

void MatchDriver::Start() {
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return;
  MatchEvent seats;
  seats.kind = MatchEvent::Kind::Seats;
  for (const PlayingGotisFramework& seat : gm->playingGotis) seats.seats.push_back(seat.gotiColor);
  Publish(std::move(seats));
  if (resumed_) {
    GoOnWithRecord(*GameManager::Instance());
  } else {
    StartRecord(*gm);
  }
}

void MatchDriver::GoOnWithRecord(GameManager& gm) {
  const record::ResumePoint& point = resumed_->point;
  if (point.timedOut) {
    // The clock runs out again in the first frame; the record already ends with it.
    record::Snapshot at = point.snapshot;
    const std::size_t seat = resumed_->record.commands.back().seat;
    if (seat < at.clocks.size()) at.clocks[seat] = 0.0f;
    PlacePosition(gm, at);
    played_ = at.state;
    timedOut_ = true;
  } else if (point.lastRoll == 0) {
    PlacePosition(gm, point.snapshot);
    played_ = point.snapshot.state;
  } else {
    ReplayLastAction(gm, point);
  }
  recordFrameShift_ =
      static_cast<std::int64_t>(point.frame) - static_cast<std::int64_t>(world().time().frameCount);
  engine::Debug::Log("continuing the match of {} from its action {}", resumed_->path.string(),
                     resumed_->record.commands.size());
  const std::filesystem::path& saveFolder = engine::Application::persistentDataPath();
  if (!recordMatches.Get() || saveFolder.empty()) return;
  const record::RecordFolder folder(record::RecordFolder::In(saveFolder),
                                    qv::QVPrefs::FileOpsInUse());
  writer_.emplace(folder, resumed_->path, resumed_->record);
}

void MatchDriver::ReplayLastAction(GameManager& gm, const record::ResumePoint& point) {
  // The position before the action's roll, with the clocks and scores as the action found them.
  PlacePosition(gm, {point.before, point.snapshot.clocks, point.snapshot.scores});
  played_ = point.before;
  if (Dice::Instance() == nullptr) return;
  // As the seat's roll: the computer that made it waits for its next chance.
  if (ComputerAIHandler* computer = ComputerAIHandler::Instance()) computer->rollDice = true;
  Settle(point.lastRoll);
  if (!point.lastMove) return;  // passed on or void: the scene shows it as it did
  const auto mover = static_cast<GotiColor>(point.before.CurrentColour());
  if (Goti* token = TokenOfSeat(gm, mover, *point.lastMove)) {
    ApplyMove(*token,
              resumed_->record.commands.back().source.value_or(record::CommandSource::Player));
  }
}

std::uint64_t MatchDriver::RecordFrame() const {
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(world().time().frameCount) +
                                    recordFrameShift_);
}

void MatchDriver::StartRecord(const GameManager& gm) {
  record::RecordConfig config;
  config.variant = gm.gameMode;
  config.blitz = gm.blitZLudo;
  config.stake = gm.blitZLudo ? qv::QVPrefs::GetInt(keys::BettingAmount.text,
                                                    keys::BettingAmount.readerDefault)
                              : 0;
  const ComputerAIHandler* computer = ComputerAIHandler::Instance();
  std::vector<std::uint8_t> colours;
  for (const PlayingGotisFramework& seat : gm.playingGotis) {
    const auto colour = static_cast<std::uint8_t>(seat.gotiColor);
    colours.push_back(colour);
    record::RecordSeat recorded{colour, seat.playerName, std::nullopt};
    const auto key = keys::TokenKey(getGotiNameFromColor(seat.gotiColor));
    if (qv::QVPrefs::GetInt(key.text, key.readerDefault) == 1) {
      recorded.computer = computer != nullptr ? computer->levels[colour] : rules::Level::Easy;
    }
    config.seats.push_back(std::move(recorded));
  }
  played_ = rules::MatchState::Start(gm.gameMode, colours);
  const std::filesystem::path& saveFolder = engine::Application::persistentDataPath();
  // An online match's record is the room's: the secret is never here.
  if (authority_ || !recordMatches.Get() || saveFolder.empty()) return;
  const record::RecordFolder folder(record::RecordFolder::In(saveFolder),
                                    qv::QVPrefs::FileOpsInUse());
  // The match before this one is no longer offered to continue.
  record::EndUnfinished(folder, qv::SaveCipher::Configured());
  writer_.emplace(record::RecordWriter::Start(folder, std::move(config), secret_,
                                              qv::SaveCipher::Configured()));
}

std::vector<float> MatchDriver::Clocks() const {
  std::vector<float> clocks;
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr || !gm->blitZLudo) return clocks;
  for (int s = 0; s < played_.seatCount; ++s) {
    float left = 0.0f;
    for (const auto& object : world().Objects()) {
      const auto* clock = object->GetComponent<TimeManager>();
      if (clock != nullptr && static_cast<int>(clock->managerOf) == played_.colour[s]) {
        left = clock->LeftAtFrameStart();
      }
    }
    clocks.push_back(left);
  }
  return clocks;
}

std::vector<float> MatchDriver::Scores() const {
  std::vector<float> scores;
  const GameManager* gm = GameManager::Instance();
  const ComputerAIHandler* computer = ComputerAIHandler::Instance();
  if (gm == nullptr || computer == nullptr) return scores;
  bool easy = false;
  for (int s = 0; s < played_.seatCount; ++s) {
    const int colour = played_.colour[static_cast<std::size_t>(s)];
    for (int k = 0; k < rules::kTokensPerSeat; ++k) {
      const Goti* goti = TokenOfSeat(*gm, static_cast<GotiColor>(colour), k);
      const ComputerAI* ai = goti != nullptr ? goti->computerAI.Get() : nullptr;
      easy = easy || (ai != nullptr && ai->isWorking &&
                      computer->levels[static_cast<std::size_t>(colour)] == rules::Level::Easy);
      scores.push_back(ai != nullptr ? ai->risk : 0.0f);
      scores.push_back(ai != nullptr ? ai->advantage : 0.0f);
    }
  }
  if (!easy) scores.clear();
  return scores;
}

bool MatchDriver::ApplyLeave() {
  if (!writer_ || writer_->record().Finished()) return false;
  writer_->AddCommand({RecordFrame(), played_.current, record::CommandKind::Leave, 0, std::nullopt,
                       record::CommandSource::Player});
  Finish();
  return true;
}

void MatchDriver::Finish() {
  if (writer_ && !writer_->record().Finished()) writer_->Finish(secret_);
}

const rules::Board* MatchDriver::Board() {
  if (!boardTried_) {
    boardTried_ = true;
    std::string error;
    const GameManager* gm = GameManager::Instance();
    auto board = gm != nullptr ? RulesBoardOf(*gm, error) : std::nullopt;
    if (board) {
      board_ = std::make_unique<rules::Board>(*board);
    } else {
      engine::Debug::LogWarning("the scene has no rules board ({})", error);
    }
  }
  return board_.get();
}

void MatchDriver::Publish(MatchEvent event) {
  event.frame = world().time().frameCount;
  events_.push_back(std::move(event));
}

void MatchDriver::Show(MatchEvent::Kind kind, GotiColor color, int number) {
  MatchDriver* driver = Instance();
  if (driver == nullptr) return;
  MatchEvent event;
  event.kind = kind;
  event.color = color;
  event.number = number;
  driver->Publish(std::move(event));
}

int MatchDriver::TokenIndex(const Goti& token) const {
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return -1;
  for (std::size_t i = 0; i < gm->gotis.size(); ++i) {
    if (gm->gotis[i].Get() == &token) return static_cast<int>(i);
  }
  return -1;
}

// ---- commands ---------------------------------------------------------------------------------

MatchDriver::Command MatchDriver::Command::Roll(record::CommandSource source) {
  Command command;
  command.source = source;
  return command;
}

MatchDriver::Command MatchDriver::Command::Move(Goti& token, record::CommandSource source) {
  Command command;
  command.kind = record::CommandKind::Move;
  command.source = source;
  command.token = engine::Ref<Goti>(token);
  return command;
}

MatchDriver::Command MatchDriver::Command::ClockRanOut(GotiColor seat) {
  Command command;
  command.kind = record::CommandKind::TimeOut;
  command.source = record::CommandSource::Clock;
  command.seat = seat;
  return command;
}

MatchDriver::Command MatchDriver::Command::Leaving() {
  Command command;
  command.kind = record::CommandKind::Leave;
  return command;
}

bool MatchDriver::Submit(const Command& command) {
  if (command.source == record::CommandSource::Player) {
    if (replaying.Get() != command.replayed) return false;
    // Leaving is applied at once: the scene that follows is loaded in the same frame.
    if (command.kind != record::CommandKind::Leave) {
      queue_.push_back(command);
      return false;
    }
  }
  return Apply(command);
}

void MatchDriver::Update(float deltaTime) {
  // The rules board is read from the scene in the driver's first frame, which builds the tokens
  // anyway, rather than in the frame of the first move, which would otherwise be the one frame
  // of the match that allocates without making an object.
  if (!boardTried_) Board();
  if (writer_ && !writer_->record().Finished()) {
    writer_->AddFrame(RecordFrame(), deltaTime);
  }
  // The queue is swapped out first: a command applied here may queue another, for the next
  // intake.
  taking_.swap(queue_);
  for (const Command& command : taking_) Apply(command);
  taking_.clear();
}

bool MatchDriver::Apply(const Command& command) {
  switch (command.kind) {
    case record::CommandKind::Roll:
      return ApplyRoll(command.source);
    case record::CommandKind::Move: {
      Goti* token = command.token.Get();
      return token != nullptr && ApplyMove(*token, command.source);
    }
    case record::CommandKind::TimeOut:
      return ApplyTimeOut(command.seat);
    case record::CommandKind::Leave:
      return ApplyLeave();
  }
  return false;
}

bool MatchDriver::ApplyRoll(record::CommandSource source) {
  Dice* dice = Dice::Instance();
  const GameManager* gm = GameManager::Instance();
  if (dice == nullptr || gm == nullptr) return false;
  if (pause::PauseMenu::IsPaused.Get() || !Dice::canRoll.Get() || dice->isRolled ||
      dice->isRolling) {
    return false;
  }
  // While the chance is passing the roll would belong to no seat yet: the seat that is leaving
  // still has it, and the seat that comes would take it over.
  if (gm->changingChance) return false;
  // The roll is the seat's the rules give the chance to. While the scene still shows the chance
  // with another seat (one whose last token has just finished: it is placed, not given a roll),
  // or once the rules have given every place, there is none.
  if (!Live() || gm->currentGotiColor != SeatWithTheChance()) return false;
  if (authority_ && !applying_) {
    authority_->Ask(played_.CurrentColour(), -1);
    return false;
  }
  if (applying_ && played_.CurrentColour() != static_cast<int>(applyingSeat_)) return false;
  rollSource_ = source;
  rollFrame_ = RecordFrame();
  dice->StartTumble();
  return true;
}

bool MatchDriver::ApplyRoomRoll(GotiColor seat, int number) {
  applying_ = true;
  applyingSeat_ = seat;
  const bool applied = ApplyRoll(record::CommandSource::Player);
  applying_ = false;
  if (applied) decidedNumber_ = number;
  return applied;
}

bool MatchDriver::ApplyRoomMove(GotiColor seat, int token) {
  const GameManager* gm = GameManager::Instance();
  Goti* goti = gm != nullptr ? TokenOfSeat(*gm, seat, token) : nullptr;
  if (goti == nullptr) return false;
  const std::uint64_t before = actionsChosen_;
  applying_ = true;
  ApplyMove(*goti, record::CommandSource::Player);
  applying_ = false;
  return actionsChosen_ != before;
}

bool MatchDriver::ApplyMove(Goti& token, record::CommandSource source) {
  GameManager* gm = GameManager::Instance();
  Dice* dice = Dice::Instance();
  if (gm == nullptr || dice == nullptr || !dice->isRolled || played_.Over()) return false;
  // The scene is ready for a yard exit only while the token rests in its yard, and for a move
  // while it stands on its path; a token walking back after a capture waits.
  const bool exits = token.IsInYard();
  if (!exits && !token.isUnlocked) return false;
  const int seat = played_.SeatOf(static_cast<int>(token.gotiColor));
  if (seat != played_.current) return false;
  int index = 0;
  for (const auto& ref : gm->gotis) {
    const Goti* goti = ref.Get();
    if (goti == &token) break;
    if (goti != nullptr && goti->gotiColor == token.gotiColor) ++index;
  }
  if ((played_.LegalActions() >> index & 1) == 0) return false;
  const rules::Board* board = Board();
  if (board == nullptr) return false;
  if (authority_ && !applying_) {
    authority_->Ask(static_cast<int>(token.gotiColor), index);
    return false;
  }
  ++actionsChosen_;
  arrival_.due = true;
  arrival_.color = token.gotiColor;
  arrival_.seat = seat;
  arrival_.colours = played_.colour;
  if (timedOut_) {
    // A roll settled before a clock ran out may still be played: every place is given, so the
    // move is shown and decides nothing.
    arrival_.result = {};
    arrival_.handOver = {};
  } else {
    if (writer_) {
      writer_->AddCommand({RecordFrame(), played_.current, record::CommandKind::Move,
                           static_cast<std::uint8_t>(index), std::nullopt, source});
    }
    const bool sixRolled = played_.extraChance;
    arrival_.result = played_.Apply(*board, index);
    const rules::ActionResult& result = arrival_.result;
    HandOver& handOver = arrival_.handOver;
    handOver.rollsAgain = sixRolled || result.finished;
    handOver.passes = !handOver.rollsAgain && result.captured == 0 && result.placed == 0;
    handOver.next = SeatWithTheChance();
    if (writer_) writer_->Settle(played_, Clocks(), Scores());
  }
  if (exits) {
    token.Unlock();
  } else {
    token.Move(dice->number);
  }
  return !dice->isRolled;
}

bool MatchDriver::ApplyTimeOut(GotiColor seat) {
  const GameManager* gm = GameManager::Instance();
  WinManager* results = WinManager::Instance();
  if (gm == nullptr || results == nullptr) return false;
  // The record ends with the first clock that runs out: the places are all given then.
  if (Live()) {
    timedOut_ = true;
    const int recorded = played_.SeatOf(static_cast<int>(seat));
    if (writer_) {
      writer_->AddCommand({RecordFrame(), static_cast<std::uint8_t>(std::max(recorded, 0)),
                           record::CommandKind::TimeOut, 0, std::nullopt,
                           record::CommandSource::Clock});
      writer_->Settle(played_, Clocks(), Scores());
    }
  }
  // Every other seat is placed in the order its first token was spawned; places already taken
  // stand. AddWinner may change the seat list, never the token list.
  for (const auto& ref : gm->gotis) {
    const Goti* goti = ref.Get();
    if (goti != nullptr && goti->gotiColor != seat) results->AddWinner(goti->gotiColor);
  }
  return true;
}

// ---- decisions --------------------------------------------------------------------------------

void MatchDriver::Settle() {
  if (authority_) {
    if (decidedNumber_) Settle(*std::exchange(decidedNumber_, std::nullopt));
    return;
  }
  if (!die_) return;
  ++rollsDrawn_;
  Settle(die_->Roll());
}

void MatchDriver::Settle(int number) {
  GameManager* gm = GameManager::Instance();
  Dice* dice = Dice::Instance();
  if (gm == nullptr || dice == nullptr) return;
  // A roll once the rules have given every place (or a clock has run out) belongs to no seat
  // that plays: it passes on.
  outcome_ = rules::RollOutcome::Pass;
  if (Live()) {
    const int seat = played_.current;
    outcome_ = played_.Roll(number);
    if (writer_) {
      writer_->AddRoll(rollFrame_.value_or(RecordFrame()), seat, number, rollSource_);
      if (outcome_ != rules::RollOutcome::Choose) writer_->Settle(played_, Clocks(), Scores());
    }
  }
  rollFrame_.reset();
  dice->ShowSettled(number);
  MatchEvent rolled;
  rolled.kind = MatchEvent::Kind::Rolled;
  rolled.color = gm->currentGotiColor;
  rolled.number = number;
  Publish(std::move(rolled));
}

bool MatchDriver::BroughtAllHome(GotiColor seat) const {
  const int s = played_.SeatOf(static_cast<int>(seat));
  if (s < 0) return false;
  for (const rules::TokenState& token : played_.tokens[s]) {
    if (token.moveTo != rules::kFinished) return false;
  }
  return true;
}

MatchDriver::HandOver MatchDriver::ResolveArrival() {
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return {};
  gm->RefreshCellsAfterMove();
  if (!arrival_.due) return {};
  arrival_.due = false;
  // Once a clock has given every place the chance goes to no one.
  if (timedOut_) arrival_.handOver = {};
  const rules::ActionResult& result = arrival_.result;
  if (result.finished && (result.placed >> arrival_.seat & 1) != 0) {
    finishedArrived_ =
        static_cast<std::uint8_t>(finishedArrived_ | 1 << static_cast<int>(arrival_.color));
    gm->WakeTokens();  // its finished tokens wait for the place
  }
  if (result.captureEndsSeat) {
    if (WinManager* results = WinManager::Instance()) results->AddWinner(arrival_.color);
  }
  for (int k = 0; k < rules::kTokensPerSeat; ++k) {
    Goti* own = TokenOfSeat(*gm, arrival_.color, k);
    for (int n = 0; own != nullptr && n < result.blasts[static_cast<std::size_t>(k)]; ++n) {
      own->Explode();
    }
  }
  for (int bit = 0; bit < rules::kMaxSeats * rules::kTokensPerSeat; ++bit) {
    if ((result.captured >> bit & 1) == 0) continue;
    const auto color = static_cast<GotiColor>(arrival_.colours[bit / rules::kTokensPerSeat]);
    if (Goti* goti = TokenOfSeat(*gm, color, bit % rules::kTokensPerSeat)) goti->Killed();
  }
  return arrival_.handOver;
}

}  // namespace game::match
