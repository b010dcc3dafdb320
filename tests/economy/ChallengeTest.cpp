/*
 * Drives the challenge panel through stored counters, button presses and a pretend advertisement,
 * and reads the results from its cards and from QVPrefs. A counter says how far the player is, and
 * a separate key per challenge records that it was claimed. Tests store the counters or claims
 * they need, open the panel, then press buttons. To imitate a new run they destroy the panel, step
 * once and open another over the same stored values.
 */
#include <gtest/gtest.h>

#include "RewardPanelFixture.h"
#include "engine/log/Log.h"
#include "game/rewards/ChallengeSystem.h"

namespace {

using economytest::EconomyWorld;
using game::rewards::ChallengeProperty;
using game::rewards::ChallengeSystem;
using game::rewards::ChallengeType;
using game::rewards::ChallengeView;
using qv::QVPrefs;

// Holds the world and the switches for the pretend advertisement, which must outlive any panel
// because its callback refers back to this fixture.
class Challenges : public ::testing::Test {
 protected:
  // Five challenges: play 1, 3 and 5 matches, win 2, finish 1 race.
  ChallengeSystem& OpenPanel() {
    auto& object = economy.runner.world().CreateGameObject("Challenges");
    // The object stays inactive while the fields are filled in and is activated last, so the panel
    // wakes with its container, template and challenge list in place.
    object.SetActive(false);
    auto& panel = object.AddComponent<ChallengeSystem>();
    panel.cardContainer = engine::ui::CreateRect(*economy.canvas, "Cards").gameObject();
    panel.cardTemplate = [](engine::GameObject& card) {
      auto& view = card.AddComponent<ChallengeView>();
      view.challengeText = engine::ui::CreateLabel(card, "Message", "", 40);
      auto& button = engine::ui::CreateButton(card, "Claim", "Claim");
      view.claimButton = button;
      view.claimButtonImage = *button.GetComponent<engine::ui::Image>();
      view.sliderImage = engine::ui::CreatePanel(card, "Bar", glm::vec4(1.0f));
    };
    panel._normalClaimButton = normal;
    panel._claimAdsButton = ads;
    panel.rewardedAds = [this](std::function<void()> onCompleted) {
      ++adsShown;
      // The switch is read when the button is pressed, so a test can change it while the panel is
      // open.
      if (adCompletes) onCompleted();
    };
    // Order matters here: the first three entries fill the three cards, and the last two wait to
    // replace claimed ones.
    panel.challengeProperties = {
        {false, false, "Play a match", 1, ChallengeType::PlayedGame, "ChallengePlay1"},
        {false, false, "Win 2 matches", 2, ChallengeType::Score, "ChallengeWin2"},
        {false, false, "Finish a race", 1, ChallengeType::ReachingDistance, "ChallengeRace1"},
        {false, false, "Play 3 matches", 3, ChallengeType::PlayedGame, "ChallengePlay3"},
        {false, false, "Play 5 matches", 5, ChallengeType::PlayedGame, "ChallengePlay5"},
    };
    object.SetActive(true);
    return panel;
  }
  // The index is not checked; the tests use 0 to 2, the cards an opened panel has.
  ChallengeView& Card(ChallengeSystem& panel, int i) {
    return *panel.views[static_cast<size_t>(i)];
  }

  EconomyWorld economy;
  int adsShown = 0;
  bool adCompletes = true;
  // Two separate sprites let a test tell from the button's image whether the card offers a claim
  // or an advertisement.
  engine::ui::SpriteRef normal = engine::ui::Sprite::FromDrawing("claim", {}, {1, 1});
  engine::ui::SpriteRef ads = engine::ui::Sprite::FromDrawing("ad", {}, {1, 1});
};

TEST_F(Challenges, EachTypeReadsItsOwnCounter) {
  ChallengeSystem panel;
  EXPECT_EQ(panel.getChallengeAddress(ChallengeType::PlayedGame), "PlayedGame");
  EXPECT_EQ(panel.getChallengeAddress(ChallengeType::Score), "Score");
  EXPECT_EQ(panel.getChallengeAddress(ChallengeType::ReachingDistance), "ReachedDistance");
  // A value outside the enumeration falls back to the counter of played matches.
  EXPECT_EQ(panel.getChallengeAddress(static_cast<ChallengeType>(7)), "PlayedGame");
}

TEST_F(Challenges, OnlyACounterExactlyAtTheTargetMakesACardClaimable) {
  QVPrefs::SetInt("PlayedGame", 1);  // at the target of 1
  // Being past the target is not enough to claim: 3 of 2 leaves the card on the advertisement
  // button, while its bar stops at full instead of 1.5.
  QVPrefs::SetInt("Score", 3);       // above the target of 2
  QVPrefs::SetInt("ReachedDistance", 0);
  ChallengeSystem& panel = OpenPanel();
  economy.runner.Step();
  ASSERT_EQ(panel.views.size(), 3u);
  EXPECT_TRUE(Card(panel, 0).canClaimChallenge);
  EXPECT_FALSE(Card(panel, 1).canClaimChallenge);
  EXPECT_FALSE(Card(panel, 2).canClaimChallenge);
  EXPECT_EQ(Card(panel, 0).claimButtonImage->sprite, normal);
  EXPECT_EQ(Card(panel, 1).claimButtonImage->sprite, ads);
  EXPECT_FLOAT_EQ(Card(panel, 1).sliderImage->fillAmount, 1.0f);  // kept within 0..1
  EXPECT_FLOAT_EQ(Card(panel, 2).sliderImage->fillAmount, 0.0f);
}

TEST_F(Challenges, AClaimRecordsTheChallengePaysNothingAndBringsTheNextOne) {
  QVPrefs::SetInt("PlayedGame", 1);
  ChallengeSystem& panel = OpenPanel();
  engine::LogCapture log;
  // The press stores 1 under the challenge's own key and puts the next waiting challenge in the
  // same card. The counter is not reset, so "Play 3 matches" starts at 1 of 3.
  Card(panel, 0).claimButton->Press();
  EXPECT_EQ(QVPrefs::GetInt("ChallengePlay1"), 1);
  EXPECT_EQ(economy.Balance(), 0.0);
  EXPECT_TRUE(log.Contains("Getting The Amount!"));
  EXPECT_EQ(Card(panel, 0).challengeText->text, "Play 3 matches");
  EXPECT_FALSE(Card(panel, 0).canClaimChallenge);
  EXPECT_TRUE(Card(panel, 0).claimButton->interactable);
  EXPECT_NEAR(Card(panel, 0).sliderImage->fillAmount, 1.0f / 3.0f, 1e-6);
}

TEST_F(Challenges, AnAdMakesACardClaimableForThisRunOnly) {
  // A pointer is used because the panel is destroyed and opened again below.
  ChallengeSystem* panel = &OpenPanel();
  adCompletes = false;
  Card(*panel, 1).claimButton->Press();
  EXPECT_EQ(adsShown, 1);
  EXPECT_FALSE(Card(*panel, 1).canClaimChallenge);  // an ad that does not complete
  adCompletes = true;
  Card(*panel, 1).claimButton->Press();
  // A completed advertisement only unlocks the card; the claim itself is still not stored.
  EXPECT_TRUE(Card(*panel, 1).canClaimChallenge);
  EXPECT_EQ(QVPrefs::GetInt("ChallengeWin2"), 0);  // the player presses again to claim
  // The old panel has to be gone before the next one opens. The new card is locked again because
  // the unlocking was never written to the preferences.
  economy.runner.world().Destroy(&panel->gameObject());
  economy.runner.Step();
  panel = &OpenPanel();
  EXPECT_FALSE(Card(*panel, 1).canClaimChallenge);
}

TEST_F(Challenges, ClaimedChallengesAreReplacedOnTheNextRunAndAllDoneShowsCompleted) {
  // The first and third cards lose their challenges and take the two waiting ones in order. The
  // second keeps its own, so replacements do not shift the other cards.
  for (const char* key : {"ChallengePlay1", "ChallengeRace1"}) QVPrefs::SetInt(key, 1);
  ChallengeSystem* panel = &OpenPanel();
  EXPECT_EQ(Card(*panel, 0).challengeText->text, "Play 3 matches");
  EXPECT_EQ(Card(*panel, 1).challengeText->text, "Win 2 matches");
  EXPECT_EQ(Card(*panel, 2).challengeText->text, "Play 5 matches");
  economy.runner.world().Destroy(&panel->gameObject());
  economy.runner.Step();
  // With these three the whole list is claimed, and no card has anything left to show.
  for (const char* key : {"ChallengeWin2", "ChallengePlay3", "ChallengePlay5"}) {
    QVPrefs::SetInt(key, 1);
  }
  panel = &OpenPanel();
  economy.runner.Step();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Card(*panel, i).challengeText->text, "Challenge Is Completed!");
    EXPECT_FALSE(Card(*panel, i).claimButton->interactable);
  }
}

}  // namespace
