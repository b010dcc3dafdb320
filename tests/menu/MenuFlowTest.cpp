/*
 * Follows whole paths through the game: setting up a match and leaving it, staking and winning,
 * the back key, the landscape layout and the shop. Input goes through MenuWorld's taps and keys,
 * and the outcome is read from the store, the match's singletons and the widgets on screen. Where
 * an exact balance matters, it is seeded before Load together with StartGiftGiven, or the start
 * gift would change the sum. A test confirms that the match scene is active before it uses the
 * match's singletons.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "content/economy/EconomyScenes.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "game/economy/CurrencyManager.h"
#include "game/match/ComputerAIHandler.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/WinManager.h"
#include "game/pause/PauseMenu.h"

namespace menutest {
namespace {

using game::match::GameManager;
using game::match::GotiColor;
using game::match::LudoGameMode;

// Acts on whichever field has the focus, so a field must be focused first. Eight characters take
// 16 frames.
void Erase(MenuWorld& m, int characters) {
  for (int i = 0; i < characters; ++i) m.runner().PressKey(engine::Key::Backspace);
  m.Step(2 * characters);  // each key goes down in one frame and up in the next
}

// Two frames let the key go down and come up again, so that another Back counts as a new press.
void Back(MenuWorld& m) {
  m.runner().PressKey(engine::Key::Escape);
  m.Step(2);
}

// A balance that was never stored reads as -1, which no check here expects.
double Balance() {
  return QVPrefs::GetDouble("CurrencyPrefs", -1.0);
}

// Leave, as the pause panel's and the result panel's Leave buttons do it.
void Leave(MenuWorld& m) {
  // The pause menu is looked up in the loaded scene, so this works from the match only.
  m.world().FindObjectOfType<game::pause::PauseMenu>()->SceneLoader(content::menu::kMenuSceneIndex);
  m.Step(2);
}

TEST(MenuFlow, AComputerMatchSetUpByTapsIsTheMatchThatIsPlayedAndLeaveComesBack) {
  MenuWorld m;
  m.Load();
  m.Tap("ComputerButton");
  m.Tap("PlayWithComputerMenu/VariantButton");
  m.Tap("Atomic Ludo");
  ASSERT_TRUE(m.Shown("PlayWithComputerMenu"));
  // Has to follow the variant: choosing one sets the seat count back to 2, which would undo this
  // tap.
  m.Tap("PlayWithComputerMenu/Players3");
  m.Tap("PlayWithComputerMenu/NamesButton");
  m.Tap("NameSelectionMenu/Field");
  // Without the focus, the erasing and typing below would not reach the field.
  ASSERT_TRUE(
      m.Find("NameSelectionMenu/Field")->GetComponent<engine::ui::InputField>()->isFocused());
  // Eight is the length of "Player 1", the text that seat 1's field starts with.
  Erase(m, 8);
  m.runner().TypeText("Asha");
  m.Step();
  m.Tap("NameSelectionMenu/DoneButton");
  m.Tap("PlayWithComputerMenu/StartButton");
  m.Step();
  ASSERT_EQ(m.world().ActiveScene().buildIndex, content::match::kMatchSceneIndex);

  // The manager belongs to the match scene, so everything is read from it before Leave loads the
  // menu.
  GameManager& match = *GameManager::Instance();
  EXPECT_EQ(match.gameMode, LudoGameMode::AtomicLudo);
  ASSERT_EQ(match.PlayingGotis().size(), 3u);
  const GotiColor colours[] = {GotiColor::Red, GotiColor::Green, GotiColor::Yellow};
  // Only seat 1 is a person and carries the typed name; the computer seats are called AI.
  const char* names[] = {"Asha", "AI", "AI"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(match.PlayingGotis()[i].gotiColor, colours[i]) << "seat " << i + 1;
    EXPECT_EQ(match.PlayingGotis()[i].playerName, names[i]) << "seat " << i + 1;
  }
  EXPECT_FALSE(match.blitZLudo);

  Leave(m);
  ASSERT_EQ(m.world().ActiveScene().buildIndex, content::menu::kMenuSceneIndex);
  EXPECT_TRUE(m.Shown("MainMenu"));
  EXPECT_EQ(Int(keys::GameMode.text), 0);
  EXPECT_EQ(Int(keys::PlayerPlaying.text), 2);
  EXPECT_EQ(Int(keys::ComputerPlays.text), 0);
  EXPECT_EQ(Int("RedToken") + Int("GreenToken") + Int("YellowToken"), 0);
  // The fallback "x" tells a name stored as empty from a key that is missing.
  EXPECT_EQ(QVPrefs::GetString("RedTokenName", "x"), "");
}

TEST(MenuFlow, ABlitzStakeOf1200IsTakenOnStartAnd2400PaidOnAWin) {
  MenuWorld m;
  QVPrefs::SetDouble("CurrencyPrefs", 5000.0);
  QVPrefs::SetInt("StartGiftGiven", 1);  // a returning player: the start gift was paid
  m.Load();
  m.Tap("BlitzButton");
  m.Step();
  // The slider's rectangle is read directly below. Tap would lay the canvases out itself, but this
  // path does not go through it.
  m.LayOut();
  auto& canvas = *m.world().FindObjectOfType<engine::ui::Canvas>();
  auto* bet = m.Find("LudoBlitZMenu/BetSlider");
  const engine::Rect travel = bet->transform()
                                  .Find("Handle Slide Area")
                                  ->gameObject()
                                  .GetComponent<engine::ui::RectTransform>()
                                  ->rect();
  const float y = travel.y + travel.h * 0.5f;
  // The press lands at a tenth of the travel, which stands for 250 + 0.1 * 4750 = 725, and the
  // drag ends at a fifth, 250 + 0.2 * 4750 = 1200. The label can show +1200 only if the slider
  // follows the drag.
  ASSERT_TRUE(canvas.HandlePointerDown({travel.x + travel.w * 0.1f, y}));
  canvas.HandlePointerHeld({travel.x + travel.w * 0.2f, y});  // (1200 - 250) / (5000 - 250)
  canvas.HandlePointerUp({travel.x + travel.w * 0.2f, y});
  m.Step();
  EXPECT_EQ(m.Find("LudoBlitZMenu/BetAmount")->GetComponent<engine::ui::Text>()->text, "+1200");
  m.Tap("LudoBlitZMenu/StartButton");
  m.Step();
  ASSERT_EQ(m.world().ActiveScene().buildIndex, content::match::kMatchSceneIndex);
  EXPECT_DOUBLE_EQ(Balance(), 3800.0) << "the stake leaves as the match loads";
  EXPECT_TRUE(GameManager::Instance()->blitZLudo);
  EXPECT_EQ(Int(keys::BettingAmount.text), 1200);
  auto* coins = m.world().FindObjectOfType<game::economy::CurrencyManager>();
  EXPECT_EQ(coins->FormattedAmount(), "3.8k");

  // Switched off before the wait of up to 600 frames, so that the computer seats do not play on
  // while the result is due.
  game::match::ComputerAIHandler::Instance()->On = false;
  game::match::WinManager& results = *game::match::WinManager::Instance();
  // Red is the player's seat. The win is entered directly instead of being played out, and the
  // payout is due once the state turns to Win: 3800 + 2400 = 6200.
  results.AddWinner(GotiColor::Red);
  ASSERT_TRUE(
      m.runner().StepUntil([&] { return results.gameState == game::match::GameState::Win; }, 600));
  EXPECT_DOUBLE_EQ(Balance(), 6200.0) << "twice the stake for the win";
  EXPECT_EQ(coins->FormattedAmount(), "6.2k");

  Leave(m);
  // The way back to the menu takes no second stake, although 1200 was stored for the match: the
  // label still reads 6.2k.
  EXPECT_EQ(m.Find("MainMenu/CoinBalance/Amount")->GetComponent<engine::ui::Text>()->text, "6.2k");
}

// The start button stakes what the label shows, also when the slider never moved (the panel
// itself stores 0 when it starts).
TEST(MenuFlow, ABlitzStartWithAnUntouchedSliderStakesTheShownAmount) {
  MenuWorld m(1.0f / 15.0f);
  QVPrefs::SetDouble("CurrencyPrefs", 1000.0);
  QVPrefs::SetInt("StartGiftGiven", 1);  // a returning player: the start gift was paid
  m.Load();
  m.Tap("BlitzButton");
  m.Step();
  // The store holds 0 while the label shows the slider's lowest value. The 250 found after the
  // start therefore comes from the start button, and the balance falls from 1000 to 750.
  EXPECT_EQ(Int(keys::BettingAmount.text), 0);
  EXPECT_EQ(m.Find("LudoBlitZMenu/BetAmount")->GetComponent<engine::ui::Text>()->text, "+250");
  m.Tap("LudoBlitZMenu/StartButton");
  m.Step();
  ASSERT_EQ(m.world().ActiveScene().buildIndex, content::match::kMatchSceneIndex);
  EXPECT_EQ(Int(keys::BettingAmount.text), 250);
  EXPECT_DOUBLE_EQ(Balance(), 750.0);
}

TEST(MenuFlow, AFriendsMatchCarriesNoStakeLeftFromTheBlitzPanel) {
  MenuWorld m;
  QVPrefs::SetDouble("CurrencyPrefs", 5000.0);
  QVPrefs::SetInt("StartGiftGiven", 1);  // a returning player: the start gift was paid
  m.Load();
  m.Tap("BlitzButton");
  m.Step();
  // Stands in for a stake chosen on the slider. Waking and the start panel leave this key alone,
  // so the friends match itself has to clear it; otherwise 900 would be taken and 4100 left.
  QVPrefs::SetInt(keys::BettingAmount.text, 900);
  Back(m);
  m.Tap("QuickGameButton");
  m.Tap("QuickGameMenu/StartButton");
  m.Step();
  ASSERT_EQ(m.world().ActiveScene().buildIndex, content::match::kMatchSceneIndex);
  EXPECT_DOUBLE_EQ(Balance(), 5000.0);
  EXPECT_EQ(Int(keys::BettingAmount.text), 0);
  EXPECT_FALSE(GameManager::Instance()->blitZLudo);
}

TEST(BackKey, ClosesPanelsAsksBeforeQuittingAndPausesTheMatch) {
  MenuWorld m;
  m.Load();
  m.Tap("QuickGameButton");
  // Four seats differ from the default of two, so finding 4Seats after the names close proves that
  // the set-up was kept and not rebuilt.
  m.Tap("QuickGameMenu/Players4");
  m.Tap("QuickGameMenu/NamesButton");
  Back(m);
  EXPECT_FALSE(m.Shown("NameSelectionMenu"));
  EXPECT_TRUE(m.Shown("QuickGameMenu/4Seats")) << "closing the names keeps the set-up";
  Back(m);
  EXPECT_TRUE(m.Shown("MainMenu"));
  EXPECT_FALSE(m.Shown("QuickGameMenu"));
  // On the start panel there is nothing left to close, so Back asks instead. Only the Quit button
  // sets the application's flag; Stay just closes the question.
  Back(m);
  EXPECT_TRUE(m.Shown("QuitQuestion"));
  m.Tap("QuitQuestion/StayButton");
  EXPECT_FALSE(m.Shown("QuitQuestion"));
  EXPECT_FALSE(m.world().application().quitRequested);
  Back(m);
  m.Tap("QuitQuestion/QuitButton");
  EXPECT_TRUE(m.world().application().quitRequested);

  // The first world has already asked to quit, so the pause part gets a world and a store of its
  // own.
  MenuWorld play;
  play.Load();
  play.Tap("QuickGameButton");
  play.Tap("QuickGameMenu/StartButton");
  play.Step();
  Back(play);
  EXPECT_TRUE(game::pause::PauseMenu::IsPaused);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // The pause flag and the time scale are static and outlive this world, so this second press also
  // puts them back for the tests that follow.
  Back(play);
  EXPECT_FALSE(game::pause::PauseMenu::IsPaused);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// A window turned or resized to landscape puts the title beside the buttons, and back.
TEST(MenuLayout, TheStartPanelFollowsTheScreensShape) {
  MenuWorld m;
  m.Load();
  const auto anchorOf = [&](const char* name) {
    return m.Find(name)->GetComponent<engine::ui::RectTransform>()->anchorMin;
  };
  EXPECT_EQ(anchorOf("Hero"), glm::vec2(0.5f, 0.0f));
  m.world().input().screenSize = {1280, 720};
  m.Step();
  // One half is the middle of the parent, so the title is anchored left of it and the buttons
  // right of it.
  EXPECT_LT(anchorOf("Hero").x, 0.5f);
  EXPECT_GT(anchorOf("Actions").x, 0.5f);
  // A frame moves the anchors, but the rectangles compared below are up to date only after a
  // layout.
  m.LayOut();
  const engine::Rect hero = m.Find("Hero")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  const engine::Rect actions =
      m.Find("Actions")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  EXPECT_LE(hero.x + hero.w, actions.x) << "side by side";
  EXPECT_GE(actions.y, 0.0f);
  EXPECT_LE(actions.y + actions.h, 720.0f);
  m.world().input().screenSize = {450, 800};
  m.Step();
  EXPECT_EQ(anchorOf("Hero"), glm::vec2(0.5f, 0.0f));
}

// In landscape the set-up panels put the seats beside the choices, inside the screen, and
// turning back to portrait puts every widget where it was.
TEST(MenuLayout, SetUpPanelsPutTheSeatsBesideTheChoicesInLandscape) {
  // All names are looked up under the panel. The blitz panel is checked with its own widgets,
  // Intro and BetCard, in place of the variant button and the bottom row.
  struct Case {
    const char* panel;
    const char* choice;  // the topmost choice, left of the seats in landscape
    const char* bottom;  // the lowest widget at the left
  };
  for (const Case& c : {Case{"QuickGameMenu", "VariantButton", "BottomRow"},
                        Case{"PlayWithComputerMenu", "VariantButton", "BottomRow"},
                        Case{"LudoBlitZMenu", "Intro", "BetCard"}}) {
    MenuWorld m;
    m.Load();
    const std::string panel = c.panel;
    if (panel == "QuickGameMenu") m.menu().OpenQuickGameMenu(false);
    if (panel == "PlayWithComputerMenu") m.menu().OpenPlayWithComputerMenu(false);
    if (panel == "LudoBlitZMenu") m.menu().OpenBlitZLudoMenu(false);
    m.Step();
    // A missing widget is reported and gives an empty rectangle, so the lambda can return a value
    // and the loop goes on without touching null.
    const auto rectOf = [&](const std::string& name) {
      engine::GameObject* object = m.Find(panel + "/" + name);
      EXPECT_NE(object, nullptr) << panel << "/" << name;
      return object != nullptr ? object->GetComponent<engine::ui::RectTransform>()->ScreenRect()
                               : engine::Rect{};
    };
    const std::vector<std::string> names{"SeatArea", c.choice, c.bottom, "BackButton"};
    // Kept so that the way back uses exactly the same size; the final comparison allows no
    // difference.
    const glm::ivec2 portraitSize = m.world().input().screenSize;
    m.LayOut();
    std::vector<engine::Rect> portrait;
    // Stored in the order of names, so portrait[i] belongs to names[i] further down.
    for (const std::string& name : names) portrait.push_back(rectOf(name));

    m.world().input().screenSize = {1280, 720};
    m.Step();
    m.LayOut();
    const engine::Rect seats = rectOf("SeatArea");
    const engine::Rect choice = rectOf(c.choice);
    const engine::Rect bottom = rectOf(c.bottom);
    // The choice must end where the seats begin or earlier. The next check adds that the seats
    // start above the choice's lower edge, with y growing downwards; without it, seats placed to
    // the right but far below would pass.
    EXPECT_LE(choice.x + choice.w, seats.x) << panel << ": side by side";
    EXPECT_LT(seats.y, choice.y + choice.h) << panel << ": at the same height";
    for (const engine::Rect& r : {seats, choice, bottom, rectOf("BackButton")}) {
      EXPECT_GE(r.x, 0.0f) << panel;
      EXPECT_GE(r.y, 0.0f) << panel;
      EXPECT_LE(r.x + r.w, 1280.0f) << panel;
      EXPECT_LE(r.y + r.h, 720.0f) << panel;
    }
    EXPECT_LE(choice.y + choice.h, bottom.y) << panel << ": the choices above the rest";

    m.world().input().screenSize = portraitSize;
    m.Step();
    m.LayOut();
    for (std::size_t i = 0; i < names.size(); ++i) {
      const engine::Rect r = rectOf(names[i]);
      EXPECT_EQ(r, portrait[i]) << panel << "/" << names[i] << " back in portrait";
    }
  }
}

// The choices answer taps where they are drawn in landscape.
TEST(MenuLayout, LandscapeChoicesTakeTaps) {
  MenuWorld m;
  m.Load();
  m.world().input().screenSize = {1280, 720};
  m.menu().OpenPlayWithComputerMenu(false);
  m.Step();
  // Tap aims at the centre of the laid-out rectangle, so the key changes only if the press is
  // matched against the landscape position and not the portrait one.
  m.Tap("PlayWithComputerMenu/Players3");
  EXPECT_EQ(Int(keys::PlayerPlaying.text), 3);
  m.Tap("PlayWithComputerMenu/Hard");
  EXPECT_EQ(Int(keys::ComputerLevel.text), 1);
}

}  // namespace
}  // namespace menutest

namespace {

// The shop panel opens each shelf of the shop, and a shelf's Back returns to the menu.
TEST(MenuFlow, TheShopPanelOpensEachShelf) {
  using content::economy::Shelf;
  for (Shelf shelf : content::economy::kShelves) {
    SCOPED_TRACE(content::economy::ShelfTitle(shelf));
    menutest::MenuWorld m;
    // MenuWorld registers only the menu and match scenes, so the shelves are added here before the
    // menu loads. The builder runs later, when a shelf is opened, so it captures its shelf by
    // value.
    for (Shelf each : content::economy::kShelves) {
      m.runner().RegisterScene(
          content::economy::ShopSceneIndex(each), "Shelf",
          [each](engine::World& w) { content::economy::BuildShopScene(w, each); });
    }
    m.Load();
    m.Tap("ShopButton");
    m.Tap(std::string(content::economy::ShelfTitle(shelf)) + "Button");
    m.Step();
    EXPECT_EQ(m.world().ActiveScene().buildIndex, content::economy::ShopSceneIndex(shelf));
    // The scene index alone would not show what was built. The card of the shelf's first offer
    // does, which requires a shelf to hold at least one offer.
    ASSERT_TRUE(m.Shown(content::economy::OffersOn(shelf).front()->item->Item_Name + "Card"));
    m.Tap("Back");
    m.Step();
    EXPECT_EQ(m.world().ActiveScene().buildIndex, content::menu::kMenuSceneIndex);
  }
}

}  // namespace
