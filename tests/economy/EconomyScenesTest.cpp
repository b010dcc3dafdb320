// The economy's screens as the player meets them: their buttons move coins and items.
#include <gtest/gtest.h>

#include "content/economy/EconomyScenes.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "game/economy/CurrencyManager.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace {

using qv::QVPrefs;

class EconomyScreen : public ::testing::Test {
 protected:
  EconomyScreen() { QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>()); }
  void Open(const std::function<void(engine::World&)>& build) {
    runner.RegisterScene(0, "screen", build);
    ASSERT_TRUE(runner.LoadScene(0));
    runner.Step(2);
  }
  engine::ui::Button& ButtonIn(const std::string& card, const std::string& name) {
    engine::GameObject* object = runner.world().Find(card);
    EXPECT_NE(object, nullptr) << card;
    return *object->transform().Find(name)->gameObject().GetComponent<engine::ui::Button>();
  }
  double Balance() {
    return runner.world().FindObjectOfType<game::economy::CurrencyManager>()->Amount();
  }

  engine::HeadlessRunner runner;
};

void OpenBoards(engine::World& world) {
  content::economy::BuildShopScene(world, content::economy::Shelf::Boards);
}

TEST_F(EconomyScreen, TheShopSellsAndSelectsABoardTheme) {
  Open(OpenBoards);
  EXPECT_EQ(QVPrefs::GetInt("ClassicBoard"), 1) << "the classic board is owned from the start";
  EXPECT_EQ(QVPrefs::GetInt("ClassicBoardSelect"), 1);
  runner.world().FindObjectOfType<game::economy::CurrencyManager>()->AddCurrency(2000);
  ButtonIn("NightBoardCard", "Buy").Press();
  EXPECT_DOUBLE_EQ(Balance(), 500.0);
  EXPECT_EQ(QVPrefs::GetInt("NightBoard"), 1);
  runner.Step();  // the select button shows once the item is owned
  ButtonIn("NightBoardCard", "Select").Press();
  EXPECT_EQ(QVPrefs::GetInt("NightBoardSelect"), 1);
  EXPECT_EQ(QVPrefs::GetInt("ClassicBoardSelect"), 0);
  ButtonIn("WoodBoardCard", "Buy").Press();  // 3000 is more than is left
  EXPECT_DOUBLE_EQ(Balance(), 500.0);
  EXPECT_EQ(QVPrefs::GetInt("WoodBoard"), 0);
}

// Each shelf is a screen of its own with one selected item: choosing a die or tokens keeps the
// chosen board, and the tabs lead from shelf to shelf.
TEST_F(EconomyScreen, EveryShelfKeepsItsOwnSelection) {
  using content::economy::Shelf;
  for (Shelf shelf : content::economy::kShelves) {
    runner.RegisterScene(content::economy::ShopSceneIndex(shelf), "shelf",
                         [shelf](engine::World& w) { content::economy::BuildShopScene(w, shelf); });
  }
  ASSERT_TRUE(runner.LoadScene(content::economy::ShopSceneIndex(Shelf::Boards)));
  runner.Step(2);
  runner.world().FindObjectOfType<game::economy::CurrencyManager>()->AddCurrency(20000);
  const struct {
    const char* tab;
    const char* item;
    const char* classic;
  } picks[] = {{"BoardsTab", "NightBoard", "ClassicBoard"},
               {"DiceTab", "MarbleDie", "ClassicDie"},
               {"TokensTab", "GemTokens", "ClassicTokens"}};
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.item);
    runner.world().Find(pick.tab)->GetComponent<engine::ui::Button>()->Press();
    runner.Step(2);
    ASSERT_NE(runner.world().Find(std::string(pick.item) + "Card"), nullptr) << "the tab's shelf";
    const std::string card = std::string(pick.item) + "Card";
    EXPECT_FALSE(runner.world().Find(card)->transform().Find("Select")->gameObject().ActiveSelf())
        << "nothing to select before buying";
    ButtonIn(card, "Buy").Press();
    runner.Step();
    ButtonIn(card, "Select").Press();
    EXPECT_EQ(QVPrefs::GetInt(std::string(pick.item) + "Select"), 1);
    EXPECT_EQ(QVPrefs::GetInt(std::string(pick.classic) + "Select"), 0);
  }
  EXPECT_DOUBLE_EQ(Balance(), 20000.0 - 1500 - 1200 - 5000);
  for (const char* kept : {"NightBoardSelect", "MarbleDieSelect", "GemTokensSelect"}) {
    EXPECT_EQ(QVPrefs::GetInt(kept), 1) << kept << " stays selected on the other shelves";
  }
}

TEST_F(EconomyScreen, TheFirstDailyRewardIsReadyOnAFirstRunAndPaysOnce) {
  Open([](engine::World& world) { content::economy::BuildDailyRewardsScene(world, false); });
  runner.Step(2);
  EXPECT_EQ(runner.world().Find("AdvanceADay"), nullptr) << "time skips only with --debug";
  engine::GameObject* cards = runner.world().Find("Cards");
  ASSERT_NE(cards, nullptr);
  auto& first = *cards->transform()
                     .Children()
                     .front()
                     ->Find("Claim")
                     ->gameObject()
                     .GetComponent<engine::ui::Button>();
  first.Press();
  first.Press();
  EXPECT_DOUBLE_EQ(Balance(), 250.0);
  EXPECT_EQ(QVPrefs::GetInt("Day 1"), 1);
}

}  // namespace
