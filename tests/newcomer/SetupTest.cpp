#include "NewcomerWorld.h"
#include "game/match/GameManager.h"

namespace newcomer {
namespace {

// Four players, then a variant, then Start: the match has four seats of that variant, from
// the friends' panel and from the computer's.
TEST(Setup, FourPlayersThenAVariantStartsAFourPlayerMatch) {
  for (const char* panel : {"QuickGameMenu", "PlayWithComputerMenu"}) {
    SCOPED_TRACE(panel);
    MenuWorld m;
    m.Load();
    m.Tap(std::string(panel) == "QuickGameMenu" ? "QuickGameButton" : "ComputerButton");
    m.Tap(std::string(panel) + "/Players4");
    m.Tap(std::string(panel) + "/VariantButton");
    m.Tap("Atomic Ludo");
    ASSERT_TRUE(m.Shown(panel));
    m.Tap(std::string(panel) + "/StartButton");
    m.Step(2);
    ASSERT_EQ(ActiveScene(m), content::match::kMatchSceneIndex);
    auto* match = game::match::GameManager::Instance();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->PlayingGotis().size(), 4u);
    EXPECT_EQ(match->gameMode, game::match::LudoGameMode::AtomicLudo);
  }
}

}  // namespace
}  // namespace newcomer
