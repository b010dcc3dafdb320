#include <string>

#include "NewcomerWorld.h"
#include "engine/ui/Text.h"

namespace newcomer {
namespace {

std::string TextOf(MenuWorld& m, const std::string& path) {
  engine::GameObject* o = m.Find(path);
  return o != nullptr ? o->GetComponent<engine::ui::Text>()->shownText() : "(not shown)";
}

// The boards' shelf with `coins`, and the Night board owned and selected when `ownNight`.
void OpenBoards(MenuWorld& m, double coins, bool ownNight) {
  AddEconomyScenes(m);
  QVPrefs::SetDouble("CurrencyPrefs", coins);
  QVPrefs::SetInt(content::economy::kStartGiftKey, 1);
  if (ownNight) {
    QVPrefs::SetInt("NightBoard", 1);
    QVPrefs::SetInt("NightBoardSelect", 1);
  }
  m.Load();
  ASSERT_TRUE(m.world().RequestSceneLoad(
      content::economy::ShopSceneIndex(content::economy::Shelf::Boards)));
  m.Step(3);
}

// "Buy" that the balance cannot pay says so on the card and takes nothing.
TEST(Shop, BuyWithoutEnoughCoinsSaysSo) {
  MenuWorld m;
  OpenBoards(m, 100.0, false);
  m.Tap("NightBoardCard/Buy");
  EXPECT_EQ(TextOf(m, "NightBoardCard/Notice"), "You don't have enought coins!");
  EXPECT_EQ(QVPrefs::GetInt("NightBoard", 0), 0);
  EXPECT_DOUBLE_EQ(QVPrefs::GetDouble("CurrencyPrefs", 0.0), 100.0);
  m.Step(200);  // the notice goes after a few seconds
  EXPECT_FALSE(m.Shown("NightBoardCard/Notice"));
}

// "Sell" is not on Select's place, asks first, and selling the selected board selects the
// classic one; "Keep it" and the back key sell nothing.
TEST(Shop, SellAsksFirstAndTheSoldSelectionFallsBackToTheClassicItem) {
  MenuWorld m;
  OpenBoards(m, 0.0, true);
  ASSERT_TRUE(m.Shown("NightBoardCard/Select"));
  ASSERT_TRUE(m.Shown("NightBoardCard/NightBoardSell"));
  EXPECT_FALSE(m.Shown("NightBoardCard/Buy"));
  m.Tap("NightBoardCard/NightBoardSell");
  ASSERT_TRUE(m.Shown("SellQuestion"));
  EXPECT_EQ(TextOf(m, "SellQuestion/Text"), "Sell Night for 900 coins?");
  PressBack(m);
  EXPECT_FALSE(m.Shown("SellQuestion"));
  m.Tap("NightBoardCard/NightBoardSell");
  m.Tap("SellQuestion/KeepButton");
  EXPECT_EQ(QVPrefs::GetInt("NightBoard", 0), 1) << "nothing sold yet";

  m.Tap("NightBoardCard/NightBoardSell");
  m.Tap("SellQuestion/SellButton");
  EXPECT_EQ(QVPrefs::GetInt("NightBoard", 1), 0);
  EXPECT_DOUBLE_EQ(QVPrefs::GetDouble("CurrencyPrefs", 0.0), 900.0);
  EXPECT_EQ(QVPrefs::GetInt("NightBoardSelect", 1), 0);
  EXPECT_EQ(QVPrefs::GetInt("ClassicBoardSelect", 0), 1);
  EXPECT_TRUE(m.Shown("NightBoardCard/Buy"));
  EXPECT_FALSE(m.Shown("NightBoardCard/Select"));
  EXPECT_EQ(TextOf(m, "ClassicBoardCard/Select/Label"), "Selected");
}

}  // namespace
}  // namespace newcomer
