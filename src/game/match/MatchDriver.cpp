#include "game/match/MatchDriver.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/keys/PreferenceKeys.h"
#include "game/match/ComputerAIHandler.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/RulesSnapshot.h"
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

// The scene's token of a seat of the position, by its place among the seat's tokens.
Goti* TokenOfSeat(const GameManager& gm, GotiColor color, int index) {
  int seen = 0;
  for (const auto& ref : gm.gotis) {
    Goti* goti = ref.Get();
    if (goti == nullptr || goti->gotiColor != color) continue;
    if (seen++ == index) return goti;
  }
  return nullptr;
}
bool SeatIsHome(const rules::MatchState& state) {
  for (const rules::TokenState& token : state.tokens[state.current]) {
    if (token.moveTo != rules::kFinished) return false;
  }
  return true;
}
}  // namespace

void MatchDriver::Awake() {
  instance = engine::Ref<MatchDriver>(*this);
  events_.reserve(kEventsReserved);
  // A run replayed from its seed draws the same dice; in play the secret is the system's.
  // An authority is made for one match scene: the next one decides for itself again.
  if (const auto make = std::exchange(MatchAuthority::next.Get(), nullptr)) authority_ = make();
  if (authority_) {
    seal_ = authority_->Seal();
    return;
  }
  const engine::World& w = world();
  std::optional<crypto::DieSecret> secret;
  if (!w.SeedGiven()) secret = crypto::RandomDieSecret();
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
  StartRecord(*gm);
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
        left = clock->timeToFinish;
      }
    }
    clocks.push_back(left);
  }
  return clocks;
}

void MatchDriver::Leave() {
  if (!writer_ || writer_->record().Finished()) return;
  writer_->AddCommand(
      {world().time().frameCount, played_.current, record::CommandKind::Leave, 0, std::nullopt});
  Finish();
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

bool MatchDriver::Roll() {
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
  // Nor does a seat whose last token has just finished roll: it is placed, not given a roll.
  const auto state = RulesSnapshotOf(*gm, *dice);
  if (!state || SeatIsHome(*state)) return false;
  if (authority_ && !applying_) {
    authority_->Ask(state->CurrentColour(), -1);
    return false;
  }
  if (applying_ && state->CurrentColour() != static_cast<int>(applyingSeat_)) return false;
  dice->StartTumble();
  return true;
}

bool MatchDriver::ApplyRoll(GotiColor seat, int number) {
  applying_ = true;
  applyingSeat_ = seat;
  const bool applied = Roll();
  applying_ = false;
  if (applied) decidedNumber_ = number;
  return applied;
}

bool MatchDriver::ApplyMove(GotiColor seat, int token) {
  const GameManager* gm = GameManager::Instance();
  Goti* goti = gm != nullptr ? TokenOfSeat(*gm, seat, token) : nullptr;
  if (goti == nullptr) return false;
  const std::uint64_t before = actionsChosen_;
  applying_ = true;
  Choose(*goti);
  applying_ = false;
  return actionsChosen_ != before;
}

bool MatchDriver::Choose(Goti& token) {
  GameManager* gm = GameManager::Instance();
  Dice* dice = Dice::Instance();
  if (gm == nullptr || dice == nullptr || !dice->isRolled) return false;
  // The scene is ready for a yard exit only while the token rests in its yard, and for a move
  // while it stands on its path; a token walking back after a capture waits.
  const bool exits = token.IsInYard();
  if (!exits && !token.isUnlocked) return false;
  const auto state = RulesSnapshotOf(*gm, *dice);
  if (!state) return false;
  const int seat = state->SeatOf(static_cast<int>(token.gotiColor));
  if (seat != state->current) return false;
  int index = 0;
  for (const auto& ref : gm->gotis) {
    const Goti* goti = ref.Get();
    if (goti == &token) break;
    if (goti != nullptr && goti->gotiColor == token.gotiColor) ++index;
  }
  if ((state->LegalActions() >> index & 1) == 0) return false;
  const rules::Board* board = Board();
  if (board == nullptr) return false;
  if (authority_ && !applying_) {
    authority_->Ask(static_cast<int>(token.gotiColor), index);
    return false;
  }
  ++actionsChosen_;
  rules::MatchState after = *state;
  arrival_.due = true;
  arrival_.color = token.gotiColor;
  arrival_.colours = state->colour;
  arrival_.result = after.Apply(*board, index);
  if (!timedOut_ && played_.SeatOf(static_cast<int>(token.gotiColor)) == played_.current &&
      (played_.LegalActions() >> index & 1) != 0) {
    if (writer_) {
      writer_->AddCommand({world().time().frameCount, played_.current, record::CommandKind::Move,
                           static_cast<std::uint8_t>(index), std::nullopt});
    }
    played_.Apply(*board, index);
    if (writer_) writer_->Settle(played_, Clocks());
  }
  if (exits) {
    token.Unlock();
  } else {
    token.Move(dice->number);
  }
  return !dice->isRolled;
}

void MatchDriver::TimeOut(GotiColor seat) {
  const GameManager* gm = GameManager::Instance();
  WinManager* results = WinManager::Instance();
  if (gm == nullptr || results == nullptr) return;
  // The record ends with the first clock that runs out: the places are all given then.
  if (!played_.Over() && !timedOut_) {
    timedOut_ = true;
    const int recorded = played_.SeatOf(static_cast<int>(seat));
    if (writer_) {
      writer_->AddCommand({world().time().frameCount,
                           static_cast<std::uint8_t>(std::max(recorded, 0)),
                           record::CommandKind::TimeOut, 0, std::nullopt});
      writer_->Settle(played_, Clocks());
    }
  }
  // Every other seat is placed in the order its first token was spawned; places already taken
  // stand. AddWinner may change the seat list, never the token list.
  for (const auto& ref : gm->gotis) {
    const Goti* goti = ref.Get();
    if (goti != nullptr && goti->gotiColor != seat) results->AddWinner(goti->gotiColor);
  }
}

// ---- decisions --------------------------------------------------------------------------------

void MatchDriver::Settle() {
  if (authority_) {
    if (decidedNumber_) Settle(*std::exchange(decidedNumber_, std::nullopt));
  } else if (die_) {
    Settle(die_->Roll());
  }
}

void MatchDriver::Settle(int number) {
  GameManager* gm = GameManager::Instance();
  Dice* dice = Dice::Instance();
  if (gm == nullptr || dice == nullptr) return;
  // A seat that no longer plays cannot use a roll: it passes on.
  auto state = RulesSnapshotOf(*gm, *dice);
  outcome_ = state ? state->Roll(number) : rules::RollOutcome::Pass;
  dice->ShowSettled(number);
  if (!played_.Over() && !timedOut_) {
    const int seat = played_.current;
    const rules::RollOutcome played = played_.Roll(number);
    if (writer_) {
      writer_->AddRoll(world().time().frameCount, seat, number);
      if (played != rules::RollOutcome::Choose) writer_->Settle(played_, Clocks());
    }
  }
  MatchEvent rolled;
  rolled.kind = MatchEvent::Kind::Rolled;
  rolled.color = gm->currentGotiColor;
  rolled.number = number;
  Publish(std::move(rolled));
}

void MatchDriver::ResolveArrival() {
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return;
  gm->RefreshCellsAfterMove();
  if (!arrival_.due) return;
  arrival_.due = false;
  const rules::ActionResult& result = arrival_.result;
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
}

}  // namespace game::match
