/*
 * Runs the whole menu with the house ads installed and checks when ads appear, what they pay and
 * what covers them. The tests install the ads before loading the menu, then tap widgets by path
 * and step frames until the fill delay or the countdown has passed. Results are read from the
 * objects shown, the coin balance and the stored match count.
 */
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "content/menu/MenuScene.h"
#include "content/popups/HouseAdPresenter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CurrencyManager.h"

namespace {

using menutest::MenuWorld;
using qv::QVPrefs;

// The menu with the house network, a short fill delay and countdown.
void InstallAds(MenuWorld& menu) {
  ads::AdSettingsResult settings;
  // Half a second to fill and one second to count down: the step counts in the tests below are
  // chosen to outlast these, so a longer delay here needs more steps there.
  settings.settings.fillDelaySeconds = 0.5;
  settings.settings.countdownSeconds = 1.0;
  content::popups::InstallHouseAds(menu.world(), settings);
}

double Coins(MenuWorld& menu) {
  return menu.world().FindObjectOfType<game::economy::CurrencyManager>()->Amount();
}

TEST(MenuAds, TheCoinPillPlaysARewardedAdThatPaysTwoHundredFifty) {
  MenuWorld menu;
  InstallAds(menu);
  menu.Load();
  menu.Tap("MainMenu/CoinBalance");
  EXPECT_TRUE(menu.Shown("LoadingPanel"));
  menu.Step(45);
  EXPECT_FALSE(menu.Shown("LoadingPanel")) << "removed once the ad has loaded";
  ASSERT_TRUE(menu.Shown("HouseAd"));
  // Lets the one second countdown run out before the ad is closed; an ad closed earlier is
  // reported as not watched.
  menu.Step(70);
  const double before = Coins(menu);  // after anything the menu pays when it opens
  menu.Tap("HouseAd/CloseButton");
  menu.Step(2);
  EXPECT_FALSE(menu.Shown("HouseAd"));
  EXPECT_DOUBLE_EQ(Coins(menu), before + 250.0);
  EXPECT_TRUE(menu.Shown("FloatingText")) << "a floating +250 marks the pay-out";
}

TEST(MenuAds, TheThirdMatchBackInTheMenuBringsAnInterstitialOnce) {
  for (const int played : {2, 3}) {
    SCOPED_TRACE(played);
    MenuWorld menu;
    InstallAds(menu);
    // Written before the menu loads, so the menu finds the count when it opens. With 2 no ad comes
    // and the count stays 2; with 3 the ad comes and the count returns to 0, so the next visit
    // does not bring another.
    QVPrefs::SetInt(::keys::Played_Games.text, played);
    menu.Load();
    menu.Step(45);
    EXPECT_EQ(menu.Shown("HouseAd"), played == 3);
    EXPECT_EQ(QVPrefs::GetInt(::keys::Played_Games.text), played == 3 ? 0 : played);
  }
}

TEST(MenuAds, TheBannerShowsUnderTheStartPanelOnlyAndTheConsoleOpensFromSettings) {
  MenuWorld menu;
  InstallAds(menu);
  content::menu::RegisterMenuScene(menu.world().scenes(), true);  // the console is for debugging
  menu.Load();
  menu.Step(2);
  EXPECT_TRUE(menu.Shown("HouseBanner"));
  menu.menu().OpenSettingsMenu(false);
  menu.Step(2);
  EXPECT_FALSE(menu.Shown("HouseBanner")) << "it would cover the panels' bottom buttons";
  EXPECT_FALSE(menu.Shown("ConsolePanel"));
  menu.Tap("OpenConsole");
  EXPECT_TRUE(menu.Shown("ConsolePanel"));
}

TEST(MenuAds, NoAdIsShownOnceTheMatchHasStarted) {
  MenuWorld menu;
  InstallAds(menu);
  menu.Load();
  menu.Tap("MainMenu/CoinBalance");
  // The match starts while the ad loads; the ad never appears in it.
  ASSERT_TRUE(menu.runner().LoadScene(content::match::kMatchSceneIndex));
  // Far more than the 45 steps in which the ad loads in the tests above, so an ad that was merely
  // late would still be caught.
  menu.Step(120);
  EXPECT_FALSE(menu.Shown("HouseAd"));
  EXPECT_FALSE(menu.Shown("HouseBanner"));
}

}  // namespace

namespace {

// The canvas whose widget a tap at `point` reaches: the top sort order first, as the pointer
// goes.
std::string CanvasUnder(MenuWorld& menu, glm::vec2 point) {
  const engine::ui::Canvas* top = nullptr;
  for (const auto& object : menu.world().Objects()) {
    const auto* canvas = object->GetComponent<engine::ui::Canvas>();
    if (canvas == nullptr || !object->ActiveInHierarchy() || canvas->RaycastAt(point) == nullptr) {
      continue;
    }
    // On equal sort orders the canvas found first stays. A canvas without a widget at the point
    // was skipped above, however high it is sorted.
    if (top == nullptr || canvas->sortingOrder() > top->sortingOrder()) top = canvas;
  }
  return top != nullptr ? top->gameObject().Name() : "";
}

// The store's update panel stands for the phone store's own screen: it covers the banner.
TEST(MenuAds, TheStoresUpdatePanelCoversTheBanner) {
  MenuWorld menu;
  InstallAds(menu);
  menu.Load();
  menu.Step(2);
  engine::GameObject* strip = menu.Find("HouseBanner/Strip");
  ASSERT_NE(strip, nullptr);
  menu.LayOut();
  const engine::Rect shown = strip->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  // Shows that the strip's centre reaches the banner before the panel opens; without this, the
  // last check could pass on a banner that never took taps.
  EXPECT_EQ(CanvasUnder(menu, {shown.x + shown.w * 0.5f, shown.y + shown.h * 0.5f}), "HouseBanner");
  ASSERT_TRUE(content::menu::OpenMenuPanel(menu.world(), "update"));
  menu.Step(2);
  menu.LayOut();
  ASSERT_TRUE(menu.Shown("UpdatePanel"));
  // Read again after the new layout, so the point is still the strip's centre if opening the panel
  // moved it.
  const engine::Rect r = strip->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  EXPECT_EQ(CanvasUnder(menu, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}), "StoreCanvas");
}

}  // namespace
