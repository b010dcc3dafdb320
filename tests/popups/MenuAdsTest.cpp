#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "content/popups/HouseAdPresenter.h"
#include "game/economy/CurrencyManager.h"

namespace {

using menutest::MenuWorld;
using qv::QVPrefs;

// The menu with the house network, a short fill delay and countdown.
void InstallAds(MenuWorld& menu) {
  ads::AdSettingsResult settings;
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
  menu.Step(120);
  EXPECT_FALSE(menu.Shown("HouseAd"));
  EXPECT_FALSE(menu.Shown("HouseBanner"));
}

}  // namespace
