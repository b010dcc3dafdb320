/*
 * Reads the match settings into a list of seats, spawns the tokens of those seats and moves the
 * chance between them. Awake builds the seats before Start spawns from them, and leaves a change
 * of chance pending, so the opening chance goes through the same steps as later ones. ChangeChance
 * only records a colour and a delay; ApplyDueChanceChange counts the delay down, moves the die and
 * sets the current colour. Tokens, cells, clocks and computer players may be asleep, so a change
 * they read has to wake them too.
 */
#include "game/match/GameManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "game/keys/PreferenceKeys.h"
#include "game/match/ComputerAI.h"
#include "game/match/ComputerAIHandler.h"
#include "game/match/Dice.h"
#include "game/match/Goti.h"
#include "game/match/MatchDriver.h"
#include "game/match/StackingSystem.h"
#include "game/match/TimeManager.h"
#include "game/rules/Variant.h"
#include "qv/save/QVPrefs.h"

namespace game::match {

using qv::QVPrefs;

namespace {
int ColorValue(GotiColor color) {
  return static_cast<int>(color);
}
constexpr int kMissionPointBound = 55;  // mission tokens start on path points 0 to 54
constexpr int kMaxSeats = 4;
}  // namespace

std::string GameManager::getGotiNameFromColor(GotiColor color) {
  return std::string(game::match::getGotiNameFromColor(color));
}

void GameManager::Awake() {
  blitZLudo = false;
  blitZLudo = QVPrefs::GetInt(keys::BettedGameplay.text, keys::BettedGameplay.readerDefault) == 1;
  if (engine::GameObject* clocks = timeManager.Get()) clocks->SetActive(blitZLudo);

  // A match continued from its record was counted when it began (the driver, woken after this,
  // takes the match to continue).
  if (MatchDriver::resume.Get() == nullptr) {
    QVPrefs::AddInt(keys::Played_Games.text, 1);
    QVPrefs::Save();
  }

  gameMode =
      static_cast<LudoGameMode>(QVPrefs::GetInt(keys::GameMode.text, keys::GameMode.readerDefault));

  instance = engine::Ref<GameManager>(*this);
  if (engine::GameObject* die = DiceObj.Get()) {
    diceRenderer = engine::Ref<engine::MeshRenderer>(die->GetComponent<engine::MeshRenderer>());
  }

  ReadSeats();

  // The first seat in turn order opens the match. With no delay, the first call of
  // ApplyDueChanceChange applies it.
  chanceIndex = playingGotis.empty() ? 0 : ColorValue(playingGotis.front().gotiColor);
  timeToChange = 0.0f;
  changingChance = true;
  playingGotiIndex = static_cast<int>(playingGotis.size());
}

// Seats are built from settings numbered from 1, in turn order. Names and icons are filled in
// afterwards, once per colour record, so without records the names stay empty.
void GameManager::ReadSeats() {
  playingGotis.clear();
  for (int n = 1;
       n - 1 < QVPrefs::GetInt(keys::PlayerPlaying.text, keys::PlayerPlaying.readerDefault); ++n) {
    // A stored count of 6 builds seats 1 to 4, then warns and stops at n = 5. A count of 4 ends
    // the loop normally, without the warning.
    if (n > kMaxSeats) {
      // A damaged count must not build (or spin through) more seats than there are colours.
      engine::Debug::LogWarning("\"{}\" holds more than {} seats; using {}",
                                keys::PlayerPlaying.text, kMaxSeats, kMaxSeats);
      break;
    }
    const auto seatKey = keys::SeatKey(n);
    playingGotis.emplace_back(
        "", static_cast<GotiColor>(QVPrefs::GetInt(seatKey.text, seatKey.readerDefault)));
  }
  for (const GotiFramework& record : gotiFrameworks) {
    for (std::size_t i = 0; i < playingGotis.size(); ++i) {
      PlayingGotisFramework& seat = playingGotis[i];
      const std::string colour = getGotiNameFromColor(seat.gotiColor);
      const auto nameKey = keys::TokenNameKey(colour);
      seat.playerName = QVPrefs::GetString(nameKey.text, nameKey.readerDefault);
      // A seat without a stored name is called "AI" if its colour is set to be played by the
      // computer, otherwise after its place in the turn order: the second seat becomes "Player2".
      if (seat.playerName.empty()) {
        const auto tokenKey = keys::TokenKey(colour);
        seat.playerName = QVPrefs::GetInt(tokenKey.text, tokenKey.readerDefault) == 1
                              ? "AI"
                              : "Player" + std::to_string(i + 1);
      }
      if (record.GotiColor == seat.gotiColor) seat.Icon = record.Icon;
    }
  }
}

void GameManager::Start() {
  if (isAMission) {
    for (GotiFramework& record : gotiFrameworks) {
      // The points are drawn before SpawnGoti, which places tokens on them. A negative amount
      // gives an empty list instead of a huge size.
      record.customSpawningPositionIndex.assign(
          static_cast<std::size_t>(std::max(record.spawningAmount, 0)), 0);
      for (int& index : record.customSpawningPositionIndex) {
        index = engine::Random::Range(0, kMissionPointBound);
      }
    }
  }
  SpawnGoti();
}

void GameManager::SpawnGoti() {
  for (GotiFramework& record : gotiFrameworks) {
    // The amount is capped by the number of yard spots because the spawn loop uses the token
    // number to index them: an amount of 4 with 3 spots spawns 3.
    record.spawningAmount =
        std::min(record.spawningAmount, static_cast<int>(record.gotiSpawningPositions.size()));
  }
  for (GotiFramework& record : gotiFrameworks) {
    if (record.spawningAmount < 1) continue;
    const std::string colour = getGotiNameFromColor(record.GotiColor);
    const auto tokenKey = keys::TokenKey(colour);
    for (int j = 0; j < record.spawningAmount; ++j) {
      const auto jj = static_cast<std::size_t>(j);
      for (const PlayingGotisFramework& seat : playingGotis) {
        // Only colours that hold a seat get tokens. The seat is needed for the name shown on the
        // tag.
        if (seat.gotiColor != record.GotiColor) continue;
        engine::GameObject* spot = record.gotiSpawningPositions[jj].Get();
        glm::vec3 position = spot != nullptr ? spot->transform().Position() : glm::vec3(0.0f);
        // A drawn path point replaces the yard spot, but only if the record has a path and a point
        // for this token number.
        if (!record.customSpawningPositionIndex.empty() && record.node.Get() != nullptr &&
            jj < record.customSpawningPositionIndex.size()) {
          position = record.node->PointPosition(record.customSpawningPositionIndex[jj]);
        }
        engine::GameObject& object = world().Instantiate(record.gotiPrefab, position);
        Goti* goti = object.GetComponent<Goti>();
        if (goti == nullptr) continue;  // a template without a token is skipped
        goti->node = record.node;
        goti->ActiveTheGoti();
        if (jj < gotisAnimationSpeed.size())
          goti->unlockingAnimationSpeed = gotisAnimationSpeed[jj];
        if (engine::GameObject* holder = record.diceHolder.Get()) holder->SetActive(true);
        if (engine::TextMesh* tag = record.playerNameTag.Get()) tag->text = seat.playerName;
        if (engine::GameObject* mesh = goti->gotiMesh.Get()) {
          if (auto* renderer = mesh->GetComponent<engine::MeshRenderer>()) {
            renderer->material = record.gotiMaterial;
          }
        }
        goti->gotiColor = record.GotiColor;
        object.SetName(record.name);
        goti->gotiUnlockPosition = record.gotiSpawningPositions[jj];
        // This is the same setting that gives an unnamed seat the name "AI" in ReadSeats, so the
        // name and the player agree.
        if (ComputerAI* ai = goti->computerAI.Get()) {
          ai->isWorking = QVPrefs::GetInt(tokenKey.text, tokenKey.readerDefault) == 1;
        }
        gotis.emplace_back(*goti);
      }
    }
  }
}

void GameManager::Update(float deltaTime) {
  if (engine::Input::GetKeyDown(engine::Key::Space)) ChangeChance(currentChanceIndex, 0.0f);
  // A due change is applied before the roll is looked at, so currentGotiColor is up to date when a
  // passed roll is shown below.
  ApplyDueChanceChange(deltaTime);

  Dice* dice = Dice::Instance();
  MatchDriver* driver = MatchDriver::Instance();
  // Only a roll that no token can use is dealt with here. A void third six is handled in
  // Dice::Update, and a usable roll waits for a move.
  if (dice == nullptr || driver == nullptr || !dice->isRolled ||
      driver->SettledOutcome() != rules::RollOutcome::Pass) {
    return;
  }
  // No token of the seat can use the roll: the chance passes shortly.
  driver->OutcomeShown();
  MatchDriver::Show(MatchEvent::Kind::RollPassed, currentGotiColor);
  Dice::canRoll = true;
  HandChanceTo(driver->SeatWithTheChance(), 0.5f);
  dice->SetRolled(false);
}

// The delay counts down by frame time, and a delay of 0 is applied on the next call. Applying the
// chance to the seat that already has it still clears the computer's roll, places the die and
// wakes the tokens, but shows no new chance.
void GameManager::ApplyDueChanceChange(float deltaTime) {
  if (!changingChance) return;
  timeToChange -= deltaTime;
  if (timeToChange > 0.0f) return;
  // The bound is the number of entries, not the last position, because colour values are compared
  // here: with four entries a 4 is kept and a 5 becomes 0.
  if (chanceIndex > static_cast<int>(chances.size())) chanceIndex = 0;
  for (const ChancesFramework& entry : chances) {
    if (ColorValue(entry.GotiColor) != chanceIndex) continue;
    if (ComputerAIHandler* handler = ComputerAIHandler::Instance()) handler->ClearRoll();
    engine::GameObject* die = DiceObj.Get();
    engine::GameObject* spot = entry.diceChanceTransform.Get();
    if (die != nullptr && spot != nullptr) {
      die->transform().SetLocalPosition(spot->transform().Position());
    }
    if (engine::MeshRenderer* renderer = diceRenderer.Get()) renderer->material = entry.diceColor;
    // The current colour must be set before WakeTokensAndComputerPlayers runs, since that picks
    // the computer players to wake by it.
    if (currentGotiColor != entry.GotiColor) {
      currentGotiColor = entry.GotiColor;
      MatchDriver::Show(MatchEvent::Kind::Chance, currentGotiColor);
      WakeCellsHoldingTokens();
      WakeClocks();
    }
    WakeTokensAndComputerPlayers();
  }
  // The change counts as done even if no entry has the colour; the seat with the chance then stays
  // as it was.
  changingChance = false;
  timeToChange = 0.0f;
  // The computer, asleep while the chance was passing, looks at the seat that has it now.
  if (ComputerAIHandler* handler = ComputerAIHandler::Instance()) handler->SetUpdateAsleep(false);
}

void GameManager::WakeTokensAndComputerPlayers() {
  for (const auto& ref : gotis) {
    if (Goti* goti = ref.Get()) {
      goti->SetUpdateAsleep(false);
      // The other seats' players would only fall asleep again.
      if (goti->gotiColor != currentGotiColor) continue;
      if (ComputerAI* ai = goti->computerAI.Get()) ai->SetUpdateAsleep(false);
    }
  }
}

void GameManager::WakeClocks() {
  const engine::GameObject* clocks = timeManager.Get();
  if (clocks == nullptr) return;
  const engine::Transform& parent = clocks->transform();
  // Only direct children of the clocks object are searched, so a clock nested deeper is not woken.
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
    if (TimeManager* clock = parent.GetChild(i).gameObject().GetComponent<TimeManager>()) {
      clock->SetUpdateAsleep(false);
    }
  }
}

void GameManager::WakeTokens() {
  for (const auto& ref : gotis) {
    if (Goti* goti = ref.Get()) goti->SetUpdateAsleep(false);
  }
}

void GameManager::WakeTokensReadingTheRoll() {
  for (const auto& ref : gotis) {
    Goti* goti = ref.Get();
    if (goti == nullptr) continue;
    const bool ofTheChance = goti->gotiColor == currentGotiColor;
    if (ofTheChance) {
      if (ComputerAI* ai = goti->computerAI.Get()) ai->SetUpdateAsleep(false);
    }
    // Tokens on the path wake whatever their colour, because StepOnPath works out canMove from the
    // roll for each of them. Finished tokens stay asleep, since their frame doesn't read the roll.
    if (!goti->isWinned && (goti->isUnlocked || ofTheChance)) goti->SetUpdateAsleep(false);
  }
}

// Two values are kept in step here: the seat's position in playingGotis, which UpdateChance
// continues from, and its colour value, which the change itself uses. If the colour holds no seat,
// the position stays as it was.
void GameManager::HandChanceTo(GotiColor seat, float delay) {
  for (std::size_t i = 0; i < playingGotis.size(); ++i) {
    if (playingGotis[i].gotiColor == seat) initCurrentChanceIndex = static_cast<int>(i);
  }
  currentChanceIndex = ColorValue(seat);
  ChangeChance(currentChanceIndex, delay);
}

// There is one pending change at a time, so a later call replaces the colour and the delay of an
// earlier one.
void GameManager::ChangeChance(int index, float delay) {
  chanceIndex = index;
  timeToChange = delay;
  changingChance = true;
}

// Gives the chance to the seat now at the remembered position. If the last of three seats was
// removed, position 2 is past the end and wraps to 0. The delay is left alone, so a countdown
// already running goes on.
void GameManager::UpdateChance() {
  if (initCurrentChanceIndex > static_cast<int>(playingGotis.size()) - 1) {
    initCurrentChanceIndex = 0;
  }
  if (!playingGotis.empty()) {
    currentChanceIndex =
        ColorValue(playingGotis[static_cast<std::size_t>(initCurrentChanceIndex)].gotiColor);
  }
  chanceIndex = currentChanceIndex;
  changingChance = true;
}

void GameManager::RefreshCellsAfterMove() {
  // Where the variant resolves nothing on a kind of cell, those cells wait for their own update,
  // as they always have: the layouts and the cell numbers the tokens read change in the frames
  // they always did. The rule is read once for the whole board.
  const rules::VariantRule& rule = rules::RuleOf(gameMode);
  const bool onSafePoints = rule.LandingOn(true) != rules::Landing::Nothing;
  const bool onPlainCells = rule.LandingOn(false) != rules::Landing::Nothing;
  if (!onSafePoints && !onPlainCells) return;
  for (const auto& ref : stackingSystem) {
    StackingSystem* cell = ref.Get();
    if (cell != nullptr && (cell->IsSafePoint ? onSafePoints : onPlainCells)) {
      cell->RefreshAfterMove();
    }
  }
}

void GameManager::WakeCellsHoldingTokens() {
  for (const auto& ref : stackingSystem) {
    if (StackingSystem* cell = ref.Get(); cell != nullptr && !cell->gotis.empty()) {
      cell->SetUpdateAsleep(false);
    }
  }
}

void GameManager::removePlayingGoti(GotiColor color) {
  const auto seat = std::find_if(playingGotis.begin(), playingGotis.end(),
                                 [color](const auto& s) { return s.gotiColor == color; });
  // Erasing moves later seats down by one. If the second of three seats had the chance, position 1
  // now holds the former third seat, and UpdateChance below gives the chance to it.
  if (seat != playingGotis.end()) playingGotis.erase(seat);
  WakeTokens();
  for (const GotiFramework& record : gotiFrameworks) {
    if (record.GotiColor != color) continue;
    if (engine::GameObject* holder = record.diceHolder.Get()) holder->SetActive(false);
  }
  if (color == currentGotiColor) UpdateChance();
}

// Outside Blitz all colours share one die. In Blitz each colour has its own, and the result is
// null for a colour without one, so callers must check it.
Dice* GameManager::getDiceFromColor(GotiColor color) const {
  if (!blitZLudo) {
    engine::GameObject* die = DiceObj.Get();
    return die != nullptr ? die->GetComponent<Dice>() : nullptr;
  }
  switch (color) {
    case GotiColor::Red:
      return RedDice.Get();
    case GotiColor::Blue:
      return BlueDice.Get();
    case GotiColor::Yellow:
      return YellowDice.Get();
    case GotiColor::Green:
      return GreenDice.Get();
    default:
      return nullptr;
  }
}

void GameManager::checkValidSpot(int) {
  // Draws again until no two neighbouring records start a token on the same path point.
  bool changed = true;
  while (changed) {
    changed = false;
    for (std::size_t k = 0; k + 1 < gotiFrameworks.size() && !changed; ++k) {
      auto& a = gotiFrameworks[k].customSpawningPositionIndex;
      const auto& b = gotiFrameworks[k + 1].customSpawningPositionIndex;
      // Tokens are compared by number, so token 2 of one record is checked against token 2 of the
      // next.
      for (std::size_t j = 0; j < std::min(a.size(), b.size()) && !changed; ++j) {
        if (a[j] == b[j]) {
          a[j] = engine::Random::Range(0, kMissionPointBound);
          // A new draw may clash with the record before it, so the scan starts again from the
          // first pair after each change.
          changed = true;
        }
      }
    }
  }
}

}  // namespace game::match
