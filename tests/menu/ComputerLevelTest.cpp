/*
 * Starts matches from the menu by taps and checks which level each colour gets in the match, and
 * which level pill the computer panel lights. The match test runs a table: each row may seed the
 * preference store with old Hard values, taps its way to the start button, then compares the
 * computer handler's levels with the stored keys. The store is replaced when a MenuWorld is
 * constructed, so seeding has to come after that and before Load.
 */
#include <array>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/Image.h"
#include "game/match/ComputerAIHandler.h"
#include "game/match/Goti.h"
#include "game/match/MatchTypes.h"
#include "game/rules/Level.h"

namespace menutest {
namespace {

using game::match::ComputerAIHandler;
using game::match::GotiColor;
using game::rules::Level;

// LevelCase::expected follows this order. The check below pairs the two by position but indexes
// the handler's levels by the colour's own value, so reordering this list means reordering every
// row.
constexpr std::array<GotiColor, 4> kColours{GotiColor::Red, GotiColor::Green, GotiColor::Yellow,
                                            GotiColor::Blue};

// A key that was never written reads as -1, so a check for 0 also demands that Easy was really
// stored.
int LevelKey(GotiColor colour) {
  return Int(keys::TokenLevelKey(game::match::getGotiNameFromColor(colour)).text);
}

// A level left in the store by an earlier match started from the command line.
void LeaveStaleHardLevels() {
  QVPrefs::SetInt(keys::ComputerLevel.text, 1);
  // The colour keys are seeded too, so a row that expects Easy passes only if starting the match
  // overwrites them.
  for (GotiColor colour : kColours) {
    QVPrefs::SetInt(keys::TokenLevelKey(game::match::getGotiNameFromColor(colour)).text, 1);
  }
}

struct LevelCase {
  const char* name;
  bool staleHard;
  std::vector<std::string> taps;  // from the start panel to the start button
  int storedLevel;                // "ComputerLevel" once the match is loaded
  std::array<Level, 4> expected;  // Red, Green, Yellow, Blue as the match reads them
};

TEST(ComputerLevel, TheMenuChoiceReachesTheComputerSeatsAndOnlyThem) {
  const LevelCase cases[] = {
      {"hard chosen: both computers play Hard, the player's seat stays Easy",
       false,
       {"ComputerButton", "PlayWithComputerMenu/Players3", "PlayWithComputerMenu/Hard",
        "PlayWithComputerMenu/StartButton"},
       1,
       {Level::Easy, Level::Hard, Level::Hard, Level::Easy}},
      {"easy chosen after a stale Hard: every seat Easy",
       true,
       {"ComputerButton", "PlayWithComputerMenu/Players3", "PlayWithComputerMenu/Easy",
        "PlayWithComputerMenu/StartButton"},
       0,
       {Level::Easy, Level::Easy, Level::Easy, Level::Easy}},
      {"the stored Hard choice holds for the next computer match without a tap",
       true,
       {"ComputerButton", "PlayWithComputerMenu/Players3", "PlayWithComputerMenu/StartButton"},
       1,
       {Level::Easy, Level::Hard, Level::Hard, Level::Easy}},
      {"a friends match is Easy for every seat whatever is stored",
       true,
       {"QuickGameButton", "QuickGameMenu/Players4", "QuickGameMenu/StartButton"},
       1,
       {Level::Easy, Level::Easy, Level::Easy, Level::Easy}},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWorld m;
    if (c.staleHard) LeaveStaleHardLevels();
    m.Load();
    for (const std::string& tap : c.taps) m.Tap(tap);
    m.Step();
    ASSERT_EQ(m.world().ActiveScene().buildIndex, content::match::kMatchSceneIndex);
    EXPECT_EQ(Int(keys::ComputerLevel.text), c.storedLevel);
    const ComputerAIHandler* ai = ComputerAIHandler::Instance();
    // The pointer is dereferenced below, so a null one ends the test here and the remaining rows
    // do not run.
    ASSERT_NE(ai, nullptr);
    for (std::size_t i = 0; i < kColours.size(); ++i) {
      const auto colour = kColours[i];
      const std::string name(game::match::getGotiNameFromColor(colour));
      EXPECT_EQ(ai->levels[static_cast<std::size_t>(colour)], c.expected[i]) << name;
      EXPECT_EQ(LevelKey(colour), c.expected[i] == Level::Hard ? 1 : 0) << name;
    }
  }
}

// The pill of the stored level is lit, the other one is not, and a tap moves the light.
TEST(ComputerLevel, ThePillOfTheStoredLevelIsLit) {
  MenuWorld m;
  m.Load();
  m.Tap("ComputerButton");
  m.Step();
  // Looks the pill up under the open panel on each call; Find returns null while the panel is
  // hidden.
  auto face = [&m](const char* pill) {
    return m.Find(std::string("PlayWithComputerMenu/") + pill)
        ->GetComponent<engine::ui::Image>()
        ->color;
  };
  EXPECT_EQ(Int(keys::ComputerLevel.text), -1) << "nothing stored before a choice";
  EXPECT_NE(face("Easy"), face("Hard"));
  // With nothing stored, Easy is the lit pill. Its colour serves as the reference, so the test
  // holds whatever colours the pills use.
  const auto lit = face("Easy");
  m.Tap("PlayWithComputerMenu/Hard");
  m.Step();
  EXPECT_EQ(Int(keys::ComputerLevel.text), 1);
  EXPECT_EQ(face("Hard"), lit);
  EXPECT_NE(face("Easy"), lit);
}

}  // namespace
}  // namespace menutest
