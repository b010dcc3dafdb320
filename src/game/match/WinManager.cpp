/*
 * Ranks seats as they finish and closes the match. AddWinner gives out the next place and wakes
 * Update, which goes back to sleep while more than one seat is still to be placed. When one is
 * left, Update places it through PlaceLastSeat, which calls AddWinner again, then celebrates once,
 * lets winTime run out, settles the winnings and opens the result menu. currentPrize is the place
 * to be given next; comparing it with the game manager's playingGotiIndex tells these stages
 * apart.
 */
#include "game/match/WinManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/i18n/Localization.h"
#include "engine/log/Log.h"
#include "game/economy/ChallengeCounters.h"
#include "game/economy/CurrencyManager.h"
#include "game/keys/PreferenceKeys.h"
#include "game/match/ComputerAI.h"
#include "game/match/DestroyAfter.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/MatchDriver.h"
#include "qv/save/QVPrefs.h"

namespace game::match {

namespace {
constexpr float kConfettiSeconds = 10.0f;

void ShowObject(const engine::Ref<engine::TextMesh>& label) {
  if (engine::TextMesh* t = label.Get()) t->gameObject().SetActive(true);
}
void SetText(const engine::Ref<engine::TextMesh>& label, const std::string& text) {
  if (engine::TextMesh* t = label.Get()) t->text = text;
}

// Reads the per-colour flag that the main menu resets in WriteAllComputerFlags: 1 marks a computer
// seat, and other values count as a person.
bool PlayedByPerson(GotiColor color) {
  const auto key = keys::TokenKey(getGotiNameFromColor(color));
  return qv::QVPrefs::GetInt(key.text, key.readerDefault) != 1;
}

// The challenge statistics of the match just finished.
economy::FinishedMatch StatisticsOf(const WinManager& results) {
  economy::FinishedMatch match;
  const std::vector<GotiColor>& winners = results.Winners();
  match.personWon = !winners.empty() && PlayedByPerson(winners.front());
  const MatchDriver* driver = MatchDriver::Instance();
  // The list also holds the seat PlaceLastSeat added for being left over, so having a place does
  // not prove that the tokens got home; the driver is asked for that.
  for (GotiColor color : winners) {
    if (PlayedByPerson(color) && driver != nullptr && driver->BroughtAllHome(color)) {
      match.personBroughtAllHome = true;
    }
  }
  return match;
}
}  // namespace

void WinManager::Awake() {
  currentPrize = 1;
  instance = engine::Ref<WinManager>(*this);
  // Twice the stake, because the menu's SceneLoader has already taken the stake from the account:
  // a stake of 250 pays 500, a gain of 250.
  winBettedAmount = 2.0f * static_cast<float>(qv::QVPrefs::GetInt(
                               keys::BettingAmount.text, keys::BettingAmount.readerDefault));
}

bool WinManager::HasWinner(GotiColor color) const {
  return std::find(winners.begin(), winners.end(), color) != winners.end();
}

engine::GameObject* WinManager::CenterOf(GotiColor color) const {
  switch (color) {
    case GotiColor::Red:
      return redCenterPosition.Get();
    case GotiColor::Blue:
      return blueCenterPosition.Get();
    case GotiColor::Yellow:
      return yellowCenterPosition.Get();
    case GotiColor::Green:
      return greenCenterPosition.Get();
    default:
      return nullptr;
  }
}

// The result points into this component's own fields, so it must not outlive the component. Null
// makes UpdateFeedback add no ranking line.
const engine::Prefab* WinManager::WinnerTagOf(GotiColor color) const {
  switch (color) {
    case GotiColor::Red:
      return &redWinnerTag;
    case GotiColor::Blue:
      return &blueWinnerTag;
    case GotiColor::Yellow:
      return &yellowWinnerTag;
    case GotiColor::Green:
      return &greenWinnerTag;
    default:
      return nullptr;
  }
}

// A repeated call for a colour is ignored, so a seat keeps its first place and currentPrize moves
// one step per seat.
void WinManager::AddWinner(GotiColor gotiColor) {
  if (HasWinner(gotiColor)) return;
  winners.push_back(gotiColor);
  MatchDriver::Show(MatchEvent::Kind::Placed, gotiColor, static_cast<int>(winners.size()));
  // Places count from 1, markers from 0: currentPrize 1 picks winnerFeedbacks[0].
  const auto place = static_cast<std::size_t>(currentPrize - 1);
  if (place < winnerFeedbacks.size()) {
    // A colour without a centre object still gets its marker, unrotated at the world origin.
    const engine::GameObject* center = CenterOf(gotiColor);
    world().Instantiate(
        winnerFeedbacks[place].prefab,
        center != nullptr ? center->transform().Position() : glm::vec3(0.0f),
        center != nullptr ? center->transform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  } else {
    engine::Debug::LogWarning("no place marker for place {}", currentPrize);
  }
  GameManager* gm = GameManager::Instance();
  // Must come before the steps below: UpdateFeedback reads currentPrize for the place icon and
  // looks the seat up in playingGotis, from which removePlayingGoti takes it. Blitz matches get no
  // ranking line.
  if (gm != nullptr && !gm->blitZLudo) UpdateFeedback(gotiColor);
  ++currentPrize;
  SetUpdateAsleep(false);
  if (gm != nullptr) gm->removePlayingGoti(gotiColor);
}

void WinManager::UpdateFeedback(GotiColor color) {
  const engine::Prefab* tagTemplate = WinnerTagOf(color);
  engine::GameObject* container = winnerTagContainer.Get();
  if (tagTemplate == nullptr || container == nullptr) return;
  engine::GameObject& tagObject =
      world().Instantiate(*tagTemplate, container->transform().Position(),
                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &container->transform());
  Property_WinnerTag* tag = tagObject.GetComponentInChildren<Property_WinnerTag>();
  GameManager* gm = GameManager::Instance();
  if (tag == nullptr || gm == nullptr) return;
  for (PlayingGotisFramework& seat : gm->playingGotis) {
    if (seat.gotiColor != color) continue;
    seat.isWin = true;
    const auto place = static_cast<std::size_t>(currentPrize - 1);
    // Past the last marker the line keeps the icon its template came with.
    if (place < winnerFeedbacks.size()) tag->winnerFeedbackIcon = winnerFeedbacks[place].sprite;
    SetText(tag->nameText, seat.playerName);
  }
}

void WinManager::Update(float deltaTime) {
  if (gameState != GameState::Playing) return;
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return;
  // With playingGotiIndex at 4, three placed seats bring currentPrize to 4 and the last seat is
  // placed here. AddWinner then raises it to 5, so the check below lets the closing stage start in
  // this same call. If no unplaced seat was found, finalFeedback stays false and the next Update
  // tries again.
  if (currentPrize == gm->playingGotiIndex && !finalFeedback) PlaceLastSeat();
  if (gm->playingGotiIndex >= currentPrize) {
    // The match goes on; with more than one seat left to place, nothing here acts until the
    // next seat is placed (AddWinner wakes it).
    if (gm->playingGotiIndex > currentPrize) SetUpdateAsleep(true);
    return;
  }
  if (!spawnEffect) Celebrate();
  if (completeTheGame) return;
  winTime.MinActionTime += deltaTime;
  if (!(winTime.MinActionTime > winTime.ActionTime)) return;
  // Outside Blitz the && skips ShowBlitzResult and lost stays false, so the winnings are added.
  const bool lost = gm->blitZLudo && ShowBlitzResult();
  MatchDriver* driver = MatchDriver::Instance();
  const record::RecordWriter* record = driver != nullptr ? driver->Record() : nullptr;
  // The record's file name identifies the match. It is empty without a driver or a record; the
  // pay-out then goes ahead and leaves no seal.
  const std::string paid = record != nullptr ? record->path().filename().string() : std::string();
  // A match continued from its record after its pay-out was saved is not paid again.
  if (paid.empty() || qv::QVPrefs::GetString(keys::PaidMatch.text) != paid) {
    qv::QVPrefs::Transaction payout;  // the winnings, the counters and the paid seal as one
    if (!lost) {
      if (economy::CurrencyManager* coins = goldCoinCurrency.Get()) {
        coins->AddCurrency(winBettedAmount);
      }
    }
    economy::RecordFinishedMatch(StatisticsOf(*this));
    if (!paid.empty()) qv::QVPrefs::SetString(keys::PaidMatch.text, paid);
    payout.Commit();
  }
  if (engine::GameObject* panel = winMenu.Get()) panel->SetActive(true);
  // From here on Update returns at its first check, so the result is settled once.
  gameState = GameState::Win;
  MatchDriver::Show(MatchEvent::Kind::MatchOver,
                    winners.empty() ? GotiColor::White : winners.front());
  if (driver != nullptr) driver->Finish();
  completeTheGame = true;
  winTime.MinActionTime = 0.0f;
}

// Expects a GameManager to exist; Update has checked for it before calling.
void WinManager::PlaceLastSeat() {
  GameManager& gm = *GameManager::Instance();
  // The count is read afresh each step: placing a seat removes it from the list.
  for (std::size_t i = 0; i < gm.playingGotis.size(); ++i) {
    if (gm.playingGotis[i].isWin) continue;
    gm.playingGotis[i].isWin = true;
    // Copied before AddWinner, which takes the seat out of playingGotis; afterwards index i may
    // stand for another seat or none.
    const GotiColor color = gm.playingGotis[i].gotiColor;
    if (Dice* dice = Dice::Instance()) dice->gameObject().SetActive(false);
    AddWinner(color);
    finalFeedback = true;
  }
}

void WinManager::Celebrate() {
  const engine::GameObject* spot = winningConfettiSpawnPoint.Get();
  const glm::vec3 at = spot != nullptr ? spot->transform().Position() : glm::vec3(0.0f);
  if (WinningConfetti) {
    for (int i = 0; i < 2; ++i) SpawnTimed(world(), WinningConfetti, at, kConfettiSeconds);
  }
  for (const auto& ref : gameWinFireworks) {
    if (engine::ParticleSystem* fireworks = ref.Get()) fireworks->Play();
  }
  spawnEffect = true;
}

// Walks the tokens, passing over those whose ComputerAI is working; each remaining one overwrites
// the same texts. With winBettedAmount at 500 a win shows "+500" and a loss "+0". If no token
// remains, the texts keep their content and the result is false.
bool WinManager::ShowBlitzResult() {
  ShowObject(winFeedbackTextShadow);
  ShowObject(winFeedbackText);
  ShowObject(winAmountText);
  if (engine::GameObject* icon = coinIconObj.Get()) icon->SetActive(true);
  bool lost = false;
  const GameManager& gm = *GameManager::Instance();
  for (const auto& ref : gm.gotis) {
    const Goti* goti = ref.Get();
    if (goti == nullptr) continue;
    const ComputerAI* ai = goti->computerAI.Get();
    if (ai != nullptr && ai->isWorking) continue;
    // The last person's token in spawning order decides what stays on screen.
    lost = winners.empty() || goti->gotiColor != winners.front();
    const char* word = lost ? engine::i18n::N_("You Lose!") : engine::i18n::N_("You Win!");
    SetText(winFeedbackTextShadow, word);
    SetText(winFeedbackText, word);
    SetText(winAmountText,
            lost ? std::string("+0") : fmt::format("+{}", std::llround(winBettedAmount)));
  }
  return lost;
}

}  // namespace game::match
