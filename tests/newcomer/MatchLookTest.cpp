#include <set>
#include <string>

#include "NewcomerWorld.h"
#include "content/look/CaptureCue.h"
#include "content/look/Effects.h"
#include "content/look/MatchLooks.h"
#include "content/look/PlayerPlates.h"
#include "content/match/PersonBot.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/MatchAuthority.h"
#include "game/match/WinManager.h"

namespace newcomer {
namespace {

using game::match::GotiColor;

// The computer panel with `seats` seats (seat 1 the person, the others the computer), started.
void StartComputerMatch(MenuWorld& m, int seats) {
  look::RegisterDressedMatchScene(m.world().scenes());
  QVPrefs::SetInt(keys::TapTheDieHintShown.text, 1);
  m.Load();
  m.Tap("ComputerButton");
  m.Tap("PlayWithComputerMenu/Players" + std::to_string(seats));
  m.Tap("PlayWithComputerMenu/StartButton");
  m.Step(3);
  ASSERT_EQ(ActiveScene(m), content::match::kMatchSceneIndex);
}

int CountNamed(MenuWorld& m, const std::string& name) {
  int n = 0;
  for (const auto& o : m.world().Objects())
    n += o->Name() == name && !o->IsDestroyPending() ? 1 : 0;
  return n;
}

// In every seat count, exactly the plate of the seat with the chance carries the turn mark,
// frame after frame as the turn goes round.
TEST(MatchLook, ThePlatesMarkTheSeatWithTheChanceInEverySeatCount) {
  for (int seats = 2; seats <= 4; ++seats) {
    SCOPED_TRACE(seats);
    MenuWorld m;
    StartComputerMatch(m, seats);
    auto* plates = m.world().FindObjectOfType<look::PlayerPlates>();
    ASSERT_NE(plates, nullptr);
    ASSERT_EQ(plates->plates.size(), static_cast<std::size_t>(seats));
    // The person's seat is played by taps, as a person would; the turn goes round.
    game::match::GameManager* gm = game::match::GameManager::Instance();
    content::match::PersonBot person(7);
    std::set<GotiColor> marked;
    for (int frame = 0; frame < 1800; ++frame) {
      person.Act(m.runner());
      m.Step();
      if (frame % 10 != 0) continue;
      for (const look::SeatPlate& plate : plates->plates) {
        const bool mark = plate.turnMark && plate.turnMark->ActiveSelf();
        const bool notice = plate.notice && plate.notice->gameObject().ActiveSelf();
        if (plate.seat == gm->currentGotiColor) {
          EXPECT_TRUE(mark || notice) << "frame " << frame;
          if (mark) marked.insert(plate.seat);
        } else {
          EXPECT_FALSE(mark) << "frame " << frame;
        }
      }
    }
    EXPECT_EQ(marked.size(), static_cast<std::size_t>(seats)) << "every seat had its turn";
  }
}

// A match decided elsewhere (an online room) with its second seat played on this device.
class SecondSeatHere final : public game::match::MatchAuthority {
 public:
  explicit SecondSeatHere(GotiColor here) : here_(here) {}
  void Ask(int, int) override {}
  int LocalColour() const override { return static_cast<int>(here_); }
  std::string Seal() const override { return std::string(64, '0'); }
  Verdict Dice() const override { return Verdict::Pending; }

 private:
  GotiColor here_;
};

// In a match decided elsewhere only the seat played on this device wears the player's avatar
// and "Your turn"; the others' plates say they are thinking, as the computer's do.
TEST(MatchLook, OnlyTheSeatPlayedHereWearsTheAvatarAndYourTurn) {
  MenuWorld m;
  look::RegisterDressedMatchScene(m.world().scenes());
  QVPrefs::SetInt(keys::TapTheDieHintShown.text, 1);
  m.Load();
  m.Tap("QuickGameButton");
  m.Step();
  game::match::MatchAuthority::next = [] {
    return std::make_unique<SecondSeatHere>(GotiColor::Yellow);
  };
  m.Tap("QuickGameMenu/StartButton");
  m.Step(3);
  ASSERT_EQ(ActiveScene(m), content::match::kMatchSceneIndex);
  auto* plates = m.world().FindObjectOfType<look::PlayerPlates>();
  ASSERT_NE(plates, nullptr);
  int here = 0;
  for (const look::SeatPlate& plate : plates->plates) {
    SCOPED_TRACE(static_cast<int>(plate.seat));
    const bool mine = plate.seat == GotiColor::Yellow;
    here += mine ? 1 : 0;
    ASSERT_NE(plate.turnMark, nullptr);
    EXPECT_EQ(plate.turnMark->GetComponent<engine::ui::Text>()->text,
              mine ? "Your turn" : "Thinking...");
    EXPECT_EQ(plate.plate->transform().Find("Face")->Find("Badge")->Find("Avatar") != nullptr,
              mine);
  }
  EXPECT_EQ(here, 1) << "the seat played here is one of the match's";
}

// Computer seats are named by level on their plates and in the results; the computer's win
// is not celebrated, the person's is.
TEST(MatchLook, ComputerSeatsAreNamedByLevelAndOnlyAPersonsWinIsCelebrated) {
  for (const bool personFirst : {false, true}) {
    MenuWorld m;
    QVPrefs::SetInt(keys::ComputerLevel.text, 1);  // the computer panel's level: Hard
    StartComputerMatch(m, 2);
    auto* plates = m.world().FindObjectOfType<look::PlayerPlates>();
    ASSERT_NE(plates, nullptr);
    ASSERT_EQ(plates->plates.size(), 2u);
    const look::SeatPlate* computer = &plates->plates[1];
    QVPrefs::SetInt(std::string(game::match::getGotiNameFromColor(computer->seat)) + "TokenLevel",
                    1);
    auto* name = computer->plate->transform().Find("Face")->Find("Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->gameObject().GetComponent<engine::ui::Text>()->text, "Computer (Hard)");
    game::match::WinManager::Instance()->AddWinner(personFirst ? plates->plates[0].seat
                                                               : computer->seat);
    ASSERT_TRUE(m.runner().StepUntil(
        [] { return game::match::WinManager::Instance()->completeTheGame; }, 600));
    EXPECT_EQ(CountNamed(m, look::kConfettiName) > 0, personFirst);
  }
}

// A roll no token can use (not a six with every token in the yard) shows on its seat's plate,
// and when the chance passes without a move the plate says "No move".
TEST(MatchLook, AnUnusableRollIsShownAndSaysNoMove) {
  MenuWorld m;
  StartComputerMatch(m, 2);
  game::match::GameManager* gm = game::match::GameManager::Instance();
  auto* plates = m.world().FindObjectOfType<look::PlayerPlates>();
  content::match::PersonBot person(3);
  const auto allInYard = [&](GotiColor seat) {
    for (const auto& token : gm->Gotis()) {
      if (token && token->gotiColor == seat && !token->IsInYard()) return false;
    }
    return true;
  };
  int seen = game::match::Dice::Instance()->settledRolls;
  for (int frame = 0; frame < 3000; ++frame) {
    person.Act(m.runner());
    m.Step();
    const game::match::Dice* die = game::match::Dice::Instance();
    if (die->settledRolls == seen) continue;
    seen = die->settledRolls;
    const GotiColor roller = gm->currentGotiColor;
    if (die->Number() == 6 || !allInYard(roller)) continue;
    const look::SeatPlate* plate = plates->PlateOf(roller);
    ASSERT_NE(plate, nullptr);
    m.Step();
    EXPECT_TRUE(plate->lastRoll->gameObject().ActiveSelf()) << "the roll shows on its plate";
    ASSERT_TRUE(m.runner().StepUntil([&] { return gm->currentGotiColor != roller; }, 120));
    m.Step();
    EXPECT_TRUE(plate->notice->gameObject().ActiveSelf());
    EXPECT_EQ(plate->notice->text, "No move");
    return;
  }
  FAIL() << "no unusable roll came";
}

// Each plate's last roll is drawn whole on a phone's narrow screen, in a portrait window and
// in landscape.
TEST(MatchLook, ThePlatesLastRollsStayOnTheScreen) {
  MenuWorld m;
  StartComputerMatch(m, 4);
  auto* plates = m.world().FindObjectOfType<look::PlayerPlates>();
  for (const glm::ivec2 screen :
       {glm::ivec2(390, 844), glm::ivec2(450, 800), glm::ivec2(1280, 720)}) {
    m.world().input().screenSize = screen;
    m.Step();
    for (const look::SeatPlate& plate : plates->plates)
      plate.lastRoll->gameObject().SetActive(true);
    m.LayOut();
    for (const look::SeatPlate& plate : plates->plates) {
      const engine::Rect roll =
          plate.lastRoll->GetComponent<engine::ui::RectTransform>()->ScreenRect();
      EXPECT_GE(roll.x, 0.0f) << screen.x << " x " << screen.y;
      EXPECT_LE(roll.x + roll.w, static_cast<float>(screen.x)) << screen.x << " x " << screen.y;
      EXPECT_GE(roll.y, 0.0f) << screen.x << " x " << screen.y;
    }
  }
}

// A token sent home gets the capture's cue: a burst and a "Captured!" tag that go again.
TEST(MatchLook, ACaptureReadsAsOne) {
  MenuWorld m;
  StartComputerMatch(m, 2);
  game::match::GameManager* gm = game::match::GameManager::Instance();
  ASSERT_FALSE(gm->gotis.empty());
  m.Step(2);
  EXPECT_EQ(CountNamed(m, look::CaptureCue::kTagName), 0);
  gm->gotis.back()->isKilled = true;  // as a capture leaves it
  m.Step();
  EXPECT_EQ(CountNamed(m, look::CaptureCue::kTagName), 1);
  EXPECT_EQ(CountNamed(m, "CaptureBurst"), 1);
  m.Step(static_cast<int>(look::CaptureCue::kSeconds * 60.0f) + 10);
  EXPECT_EQ(CountNamed(m, look::CaptureCue::kTagName), 0);
}

}  // namespace
}  // namespace newcomer
