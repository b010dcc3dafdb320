/*
 * Moves the player between the menu panels and records the choices for the next match in the
 * preference store. The panel openers reset the settings that belong to their kind of match before
 * ShowPanel switches the objects, so the stored seat count and the layout on screen agree. The
 * count buttons then change both together through ChooseSeatCount. SceneLoader ends the path: it
 * derives each colour's computer level from the stored flags, loads the scene and takes the stake.
 */
#include "game/menu/MainMenuManager.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/keys/PreferenceKeys.h"
#include "game/match/MatchTypes.h"
#include "qv/save/QVPrefs.h"

namespace game::menu {

using qv::QVPrefs;
using Objects = std::array<engine::Ref<engine::GameObject>, 3>;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// ShowPanel hides only what is listed here, so a new panel must be added to this list, and the
// array size raised, or it stays open behind the others.
std::array<engine::Ref<engine::GameObject>, 9> MainMenuManager::Panels() const {
  return {
      MainMenu,      GameModeSelectionMenu, QuickGameMenu, NameSelectionMenu, PlayWithComputerMenu,
      LudoBlitZMenu, AvatarSelectionMenu,   SettingsMenu,  IAPShopMenu};
}

void MainMenuManager::Awake() {
  engine::Time::SetTimeScale(1.0f);
  if (engine::ui::Text* label = versionText.Get()) label->text = engine::Application::version();
  QVPrefs::SetInt(keys::GameMode.text, 0);
  QVPrefs::SetInt(keys::PlayerPlaying.text, 2);
  QVPrefs::Save();
  const Objects quick{Player2Selection, Player3Selection, Player4Selection};
  const Objects computer{AI_Player2Selection, AI_Player3Selection, AI_Player4Selection};
  const std::array<engine::Ref<engine::ui::Button>, 3> quickButtons{Player2Button, Player3Button,
                                                                    Player4Button};
  const std::array<engine::Ref<engine::ui::Button>, 3> computerButtons{
      AI_Player2Button, AI_Player3Button, AI_Player4Button};
  // Index 0, 1, 2 stands for 2, 3, 4 seats. The listeners hold copies of the count and the object
  // array, because those locals are gone by the time a button is pressed.
  for (int i = 0; i < 3; ++i) {
    const int count = i + 2;
    if (engine::ui::Button* b = quickButtons[i].Get()) {
      b->onClick.AddListener([this, count, quick] { ChooseSeatCount(count, quick); });
    }
    if (engine::ui::Button* b = computerButtons[i].Get()) {
      b->onClick.AddListener([this, count, computer] { ChooseSeatCount(count, computer); });
    }
  }
  OpenMainMenu(false);
}

// Blanks the name of each playing colour, so names typed for an earlier match do not carry over.
// The name panel stores a name only once it is edited.
void MainMenuManager::Start() {
  for (game::match::GotiColor color : game::match::kPlayingColors) {
    QVPrefs::SetString(keys::TokenNameKey(game::match::getGotiNameFromColor(color)).text, "");
  }
  QVPrefs::Save();
}

// Space logs the stored colour of seats 1 to 4, whatever the seat count, followed by that count.
void MainMenuManager::Update(float /*deltaTime*/) {
  if (!engine::Input::GetKeyDown(engine::Key::Space)) return;
  for (int n = 1; n <= 4; ++n) {
    const auto seat = keys::SeatKey(n);
    engine::Debug::Log("Player {} :- {}", n, QVPrefs::GetInt(seat.text, seat.readerDefault));
  }
  engine::Debug::Log("Playing_Players {}",
                     QVPrefs::GetInt(keys::PlayerPlaying.text, keys::PlayerPlayingDumpDefault));
}

// The requested panel is left out of the hiding loop, so one that is already open is not switched
// off and on again.
void MainMenuManager::ShowPanel(const engine::Ref<engine::GameObject>& panel, bool overlay) {
  if (!overlay) {
    for (const auto& other : Panels()) {
      if (!(other == panel)) SetActive(other, false);
    }
  }
  SetActive(panel, true);
}

// Does not save by itself; callers follow it with QVPrefs::Save.
void MainMenuManager::WriteAllComputerFlags(int value) {
  for (game::match::GotiColor color : game::match::kPlayingColors) {
    QVPrefs::SetInt(keys::TokenKey(game::match::getGotiNameFromColor(color)).text, value);
  }
}

// Object i belongs to i + 2 seats: a count of 3 shows objects[1] and hides the other two. A count
// outside 2 to 4 hides all three.
void MainMenuManager::ShowSeatObjects(int count, const Objects& objects) {
  for (int i = 0; i < 3; ++i) SetActive(objects[i], i + 2 == count);
}

void MainMenuManager::ChooseSeatCount(int count, const Objects& objects) {
  QVPrefs::SetInt(keys::PlayerPlaying.text, count);
  QVPrefs::Save();
  ShowSeatObjects(count, objects);
}

// Clears the bet, variant and computer settings of the previous path. It shows the two-seat
// layouts but leaves the stored seat count alone; the match panels write 2 themselves when they
// open.
void MainMenuManager::OpenMainMenu(bool overlay) {
  QVPrefs::SetInt(keys::BettedGameplay.text, 0);
  QVPrefs::SetInt(keys::GameMode.text, 0);
  QVPrefs::SetInt(keys::ComputerPlays.text, 0);
  WriteAllComputerFlags(0);
  ShowSeatObjects(2, {Player2Selection, Player3Selection, Player4Selection});
  ShowSeatObjects(2, {AI_Player2Selection, AI_Player3Selection, AI_Player4Selection});
  QVPrefs::Save();
  ShowPanel(MainMenu, overlay);
}

void MainMenuManager::OpenGameModeMenu(bool overlay) {
  ShowPanel(GameModeSelectionMenu, overlay);
}

void MainMenuManager::OpenQuickGameMenu(bool overlay) {
  QVPrefs::SetInt(keys::PlayerPlaying.text, 2);
  QVPrefs::SetInt(keys::ComputerPlays.text, 0);
  WriteAllComputerFlags(0);
  QVPrefs::Save();
  // The layout shown always matches the stored count of two.
  ShowSeatObjects(2, {Player2Selection, Player3Selection, Player4Selection});
  ShowPanel(QuickGameMenu, overlay);
}

// Sets the match-wide computer flag but not the per-colour ones, which WriteSeatLevels also needs
// to be 1 before a seat gets the chosen level.
void MainMenuManager::OpenPlayWithComputerMenu(bool overlay) {
  QVPrefs::SetInt(keys::PlayerPlaying.text, 2);
  QVPrefs::SetInt(keys::ComputerPlays.text, 1);
  QVPrefs::Save();
  ShowSeatObjects(2, {AI_Player2Selection, AI_Player3Selection, AI_Player4Selection});
  ShowPanel(PlayWithComputerMenu, overlay);
}

// Uses the same seat objects as the computer menu, so their layout is reset here too.
void MainMenuManager::OpenBlitZLudoMenu(bool overlay) {
  QVPrefs::SetInt(keys::PlayerPlaying.text, 2);
  QVPrefs::SetInt(keys::ComputerPlays.text, 1);
  QVPrefs::Save();
  ShowSeatObjects(2, {AI_Player2Selection, AI_Player3Selection, AI_Player4Selection});
  ShowPanel(LudoBlitZMenu, overlay);
}

void MainMenuManager::OpenAvatarMenu(bool overlay) {
  ShowPanel(AvatarSelectionMenu, overlay);
}

void MainMenuManager::OpenSettingsMenu(bool overlay) {
  ShowPanel(SettingsMenu, overlay);
}

void MainMenuManager::OpenNameSelectionMenu(bool overlay) {
  ShowPanel(NameSelectionMenu, overlay);
}

void MainMenuManager::OpenIAPShopMenu(bool overlay) {
  ShowPanel(IAPShopMenu, overlay);
}

void MainMenuManager::SetGameMode(int gameMode) {
  // The seat count chosen before the variant stays: the panel opens again with it.
  const int seats = QVPrefs::GetInt(keys::PlayerPlaying.text, 2);
  QVPrefs::SetInt(keys::GameMode.text, gameMode);
  QVPrefs::Save();
  if (QVPrefs::GetInt(keys::ComputerPlays.text, keys::ComputerPlays.readerDefault) == 1) {
    // Opening the panel stores a count of 2, which is why seats was read beforehand. With 4
    // stored, the panel opens at 2 and ChooseSeatCount then puts both the stored count and the
    // layout back to 4.
    OpenPlayWithComputerMenu(false);
    if (seats != 2)
      ChooseSeatCount(seats, {AI_Player2Selection, AI_Player3Selection, AI_Player4Selection});
  } else {
    OpenQuickGameMenu(false);
    if (seats != 2) ChooseSeatCount(seats, {Player2Selection, Player3Selection, Player4Selection});
  }
}

// Any level other than 1 is stored as 0.
void MainMenuManager::SetComputerLevel(int level) {
  QVPrefs::SetInt(keys::ComputerLevel.text, level == 1 ? 1 : 0);
  QVPrefs::Save();
}

void MainMenuManager::WriteSeatLevels() {
  const int chosen =
      QVPrefs::GetInt(keys::ComputerLevel.text, keys::ComputerLevel.readerDefault) == 1 ? 1 : 0;
  const bool computerMatch =
      QVPrefs::GetInt(keys::ComputerPlays.text, keys::ComputerPlays.readerDefault) == 1;
  for (game::match::GotiColor color : game::match::kPlayingColors) {
    const std::string_view name = game::match::getGotiNameFromColor(color);
    const auto token = keys::TokenKey(name);
    // Both flags must be 1. With level 1 chosen in a computer match, a colour flagged 1 gets level
    // 1 and a colour flagged 0 gets 0; in a match without computers a leftover colour flag has no
    // effect.
    const bool computerSeat =
        computerMatch && QVPrefs::GetInt(token.text, token.readerDefault) == 1;
    QVPrefs::SetInt(keys::TokenLevelKey(name).text, computerSeat ? chosen : 0);
  }
  QVPrefs::Save();
}

void MainMenuManager::SceneLoader(int SceneIndex) {
  QVPrefs::Transaction start;  // the match's configuration and its stake are saved as one
  // The levels are written before the load is requested, so the match scene finds them in the
  // store.
  WriteSeatLevels();
  engine::SceneManager::LoadScene(SceneIndex);
  // The same key that WinManager reads in Awake and doubles for the pay-out.
  const int stake = QVPrefs::GetInt(keys::BettingAmount.text, keys::BettingAmount.readerDefault);
  if (economy::CurrencyManager* coins = goldCoin.Get()) coins->SubCurrency(stake);
}

void MainMenuManager::QuitGame() {
  engine::Application::Quit();
}

}  // namespace game::menu
