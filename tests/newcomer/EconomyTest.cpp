#include <string>

#include "NewcomerWorld.h"
#include "engine/ui/Text.h"
#include "game/rewards/ChallengeSystem.h"
#include "game/rewards/PrizeMachineSystem.h"

namespace newcomer {
namespace {

std::string TextOf(MenuWorld& m, const std::string& path) {
  engine::GameObject* o = m.Find(path);
  return o != nullptr ? o->GetComponent<engine::ui::Text>()->shownText() : "(not shown)";
}

void Open(MenuWorld& m, int screen) {
  AddEconomyScenes(m);
  QVPrefs::SetInt(content::economy::kStartGiftKey, 1);
  m.Load();
  ASSERT_TRUE(m.world().RequestSceneLoad(screen));
  m.Step(3);
}

// A challenge that takes a card already reached ("Play 5 matches" after five matches, once
// the first challenge was claimed) can be claimed at once, with no ad.
TEST(Challenges, AReplacementAlreadyReachedIsClaimableWithoutAnAd) {
  MenuWorld m;
  QVPrefs::SetInt("ChallengePlay1", 1);
  QVPrefs::SetInt(keys::PlayedGame.text, 5);
  Open(m, content::economy::kChallengesSceneIndex);
  auto* panel = m.world().FindObjectOfType<game::rewards::ChallengeSystem>();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->challengeProperties[0].challengeMessage, "Play 5 matches");
  EXPECT_TRUE(panel->views[0]->canClaimChallenge);
  m.Tap(panel->views[0]->claimButton->gameObject());
  EXPECT_EQ(QVPrefs::GetInt("ChallengePlay5", 0), 1) << "claimed by one tap";
  EXPECT_FALSE(m.Shown("LoadingPanel")) << "no ad was asked for";
}

// A new player's machine has one key: a chest opens without an ad; then a chest pressed
// without a key says what to do, and the offers show.
TEST(PrizeMachine, ANewPlayerGetsAFirstKeyAndAChestWithoutAKeySaysSo) {
  MenuWorld m;
  Open(m, content::economy::kPrizeMachineSceneIndex);
  auto* machine = m.world().FindObjectOfType<game::rewards::PrizeMachineSystem>();
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(machine->attempts(), 1);
  EXPECT_EQ(TextOf(m, "PrizeHint"), "Tap a chest to open it with a key");
  EXPECT_FALSE(m.Shown("AddMoreAttempts"));
  m.Tap(machine->Chests[0].chest->gameObject());
  EXPECT_EQ(machine->attempts(), 0);
  EXPECT_EQ(QVPrefs::GetInt(keys::Attempts.text, -1), 0);
  EXPECT_EQ(TextOf(m, "PrizeHint"), "No keys left: watch an ad for 3 more");
  EXPECT_TRUE(m.Shown("AddMoreAttempts"));
  m.Tap(machine->Chests[1].chest->gameObject());
  EXPECT_EQ(TextOf(m, "PrizeHint"), "You need a key to open a chest");

  // The gift comes once: the next visit starts with the stored keys.
  ASSERT_TRUE(m.world().RequestSceneLoad(content::economy::kPrizeMachineSceneIndex));
  m.Step(3);
  EXPECT_EQ(m.world().FindObjectOfType<game::rewards::PrizeMachineSystem>()->attempts(), 0);
}

}  // namespace
}  // namespace newcomer
