// The economy's screens as the player meets them: their buttons move coins and items.
#include <gtest/gtest.h>

#include "content/economy/EconomyScenes.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdNetworkService.h"
#include "game/economy/CurrencyManager.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace {

using qv::QVPrefs;

// Loads one real scene into a headless runner and finds its widgets by name, so the tests press
// the buttons a player would. The save lives in memory and is replaced for each test, so purchases
// do not leak from one test into the next.
class EconomyScreen : public ::testing::Test {
 protected:
  EconomyScreen() { QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>()); }
  // Makes the given scene number 0 and loads it. Stored keys that the scene should start from must
  // be set before this call. With `frames` at 0 the screen can be checked before a frame has
  // updated it. A failed load ends only this function, not the calling test.
  void Open(const std::function<void(engine::World&)>& build, int frames = 2) {
    runner.RegisterScene(0, "screen", build);
    ASSERT_TRUE(runner.LoadScene(0));
    runner.Step(frames);
  }
  // Searches below the card because the cards share button names such as "Buy" and "Select"; a
  // search of the whole world could find another card's button.
  engine::ui::Button& ButtonIn(const std::string& card, const std::string& name) {
    engine::GameObject* object = runner.world().Find(card);
    EXPECT_NE(object, nullptr) << card;
    return *object->transform().Find(name)->gameObject().GetComponent<engine::ui::Button>();
  }
  // Looks the account up anew on each call, so it also works after a tab has loaded another scene.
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
  // The board costs 1500 of the 2000 coins.
  EXPECT_DOUBLE_EQ(Balance(), 500.0);
  EXPECT_EQ(QVPrefs::GetInt("NightBoard"), 1);
  runner.Step();  // the select button shows once the item is owned
  ButtonIn("NightBoardCard", "Select").Press();
  EXPECT_EQ(QVPrefs::GetInt("NightBoardSelect"), 1);
  // Selecting one board clears the flag of the one selected before on the same shelf.
  EXPECT_EQ(QVPrefs::GetInt("ClassicBoardSelect"), 0);
  ButtonIn("WoodBoardCard", "Buy").Press();  // 3000 is more than is left
  EXPECT_DOUBLE_EQ(Balance(), 500.0);
  EXPECT_EQ(QVPrefs::GetInt("WoodBoard"), 0);
}

// Each shelf is a screen of its own with one selected item: choosing a die or tokens keeps the
// chosen board, and the tabs lead from shelf to shelf.
TEST_F(EconomyScreen, EveryShelfKeepsItsOwnSelection) {
  using content::economy::Shelf;
  // The shelves are all registered up front because a tab can load a shelf only if its scene is
  // known. The lambda copies `shelf`, since it runs after the loop variable is gone.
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
  // Each round goes through a tab, even the first, where the Boards shelf is already open. The
  // frames after the press let the scene change finish before its cards are looked up.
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
  // 12300 coins remain. The money was added on the first shelf, so this also shows that the
  // balance carries over between scenes.
  EXPECT_DOUBLE_EQ(Balance(), 20000.0 - 1500 - 1200 - 5000);
  for (const char* kept : {"NightBoardSelect", "MarbleDieSelect", "GemTokensSelect"}) {
    EXPECT_EQ(QVPrefs::GetInt(kept), 1) << kept << " stays selected on the other shelves";
  }
}

TEST_F(EconomyScreen, TheFirstDailyRewardIsReadyOnAFirstRunAndPaysOnce) {
  // The second argument leaves out the time-skip buttons, which the check below relies on.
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
  // Both presses come without a frame between them, so the claim itself has to block the second
  // one; waiting for the next update to disable the button would pay 500.
  first.Press();
  first.Press();
  EXPECT_DOUBLE_EQ(Balance(), 250.0);
  EXPECT_EQ(QVPrefs::GetInt("Day 1"), 1);
}

// Puts every house ad "on screen" until the test closes it as watched to the end.
class WatchingPresenter : public ads::AdPresenter {
 public:
  // Holds the callback of the ad on screen and doubles as the "is presenting" state. A test that
  // calls it must also set it back to null, or the presenter goes on reporting an ad.
  std::function<void(bool)> close;
  bool CanPresent() const override { return true; }
  void PresentFullScreen(const ads::FullScreenAd&, std::function<void()>,
                         std::function<void(bool)> onClosed) override {
    close = std::move(onClosed);
  }
  bool IsPresenting() const override { return static_cast<bool>(close); }
  void ShowBanner(ads::BannerPosition, bool) override {}
  void HideBanner() override {}
};

// What a challenge card's claim button shows: its picture's name, its label, and whether it
// can be pressed.
struct ClaimLook {
  std::string picture;
  std::string label;
  bool pressable;
  // Lets a whole look be compared in one EXPECT_EQ.
  bool operator==(const ClaimLook&) const = default;
};

// GoogleTest uses this to print a look when a comparison fails. It must stay in the namespace of
// ClaimLook to be found.
std::ostream& operator<<(std::ostream& out, const ClaimLook& look) {
  return out << look.picture << " / " << look.label << (look.pressable ? "" : " (not pressable)");
}

class ChallengeScreen : public EconomyScreen {
 protected:
  // The ad network goes in before a scene is opened, so the challenge cards find it when they ask
  // for an ad. `presenter` is declared further down but is already initialised when this body
  // runs.
  ChallengeScreen() {
    game::ads::InstallAdNetwork(
        runner.world(), std::make_shared<ads::HouseAdNetwork>(ads::AdSettings{}, presenter, 7u),
        "test-game");
  }
  // Looks the card up by position on each call; at() throws if there is no such card.
  engine::Transform& Card(int i) {
    return *runner.world().Find("Cards")->transform().Children().at(static_cast<size_t>(i));
  }
  engine::ui::Button& ClaimButton(int i) {
    return *Card(i).Find("Claim")->gameObject().GetComponent<engine::ui::Button>();
  }
  std::string Message(int i) {
    return Card(i).Find("Message")->gameObject().GetComponent<engine::ui::Text>()->text;
  }
  // Collects what the button shows at this moment. A button without a picture gives an empty name
  // instead of a null access.
  ClaimLook Look(int i) {
    engine::ui::Button& button = ClaimButton(i);
    const auto& picture = button.GetComponent<engine::ui::Image>()->sprite;
    const auto* label =
        button.transform().Find("Label")->gameObject().GetComponent<engine::ui::Text>();
    return {picture ? picture->name : "", label->text, button.interactable};
  }

  std::shared_ptr<WatchingPresenter> presenter = std::make_shared<WatchingPresenter>();
};

TEST_F(ChallengeScreen, EachCardShowsWhetherItCanBeClaimedNeedsAnAdOrIsDone) {
  // Every challenge claimed but "Win a match" and "Play 5 matches": the third card has none
  // left to show.
  for (const char* key :
       {"ChallengePlay1", "ChallengeHome1", "ChallengeWin3", "ChallengeHome3", "ChallengePlay20"}) {
    QVPrefs::SetInt(key, 1);
  }
  // One game played is short of the five that the first card asks for, so that card offers an ad.
  // A score of 1 meets the target of "Win a match", so the second can be claimed directly.
  QVPrefs::SetInt("PlayedGame", 1);
  QVPrefs::SetInt("Score", 1);
  Open(content::economy::BuildChallengesScene, 0);  // as the first frame draws it
  EXPECT_EQ(Message(0), "Play 5 matches");
  EXPECT_EQ(Look(0), (ClaimLook{"WatchAdButton", "Watch ad", true})) << "1 of 5";
  EXPECT_EQ(Message(1), "Win a match");
  EXPECT_EQ(Look(1), (ClaimLook{"ClaimButton", "Claim", true})) << "at its target";
  EXPECT_EQ(Message(2), "Challenge Is Completed!");
  EXPECT_EQ(Look(2), (ClaimLook{"ClaimButton", "Done", false}));
}

TEST_F(ChallengeScreen, ACardSwitchesToClaimOnceItsAdCompletesAndBackForTheNextChallenge) {
  Open(content::economy::BuildChallengesScene);
  EXPECT_EQ(Look(0), (ClaimLook{"WatchAdButton", "Watch ad", true}));
  ClaimButton(0).Press();
  runner.Step(90);  // the ad loads and goes up
  // Must be an ASSERT: calling an empty std::function below would throw.
  ASSERT_TRUE(presenter->close) << "the ad is on screen";
  EXPECT_EQ(Look(0).picture, "WatchAdButton") << "not before the ad has run";
  // Reports the ad as watched to the end, which is what unlocks the claim.
  presenter->close(true);
  presenter->close = nullptr;
  runner.Step(2);
  EXPECT_EQ(Look(0), (ClaimLook{"ClaimButton", "Claim", true}));
  EXPECT_EQ(Look(1), (ClaimLook{"WatchAdButton", "Watch ad", true})) << "only that card";
  ClaimButton(0).Press();
  runner.Step(1);
  EXPECT_EQ(QVPrefs::GetInt("ChallengePlay1"), 1);
  EXPECT_EQ(Message(0), "Play 5 matches");
  // The watched ad paid for the first challenge only; the next one on the same card needs an ad of
  // its own.
  EXPECT_EQ(Look(0), (ClaimLook{"WatchAdButton", "Watch ad", true}));
}

}  // namespace
