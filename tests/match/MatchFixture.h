#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "SceneSnapshot.h"
#include "content/match/BoardLayout.h"
#include "content/match/MatchConfig.h"
#include "content/match/MatchScene.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/match/AutomaticMover.h"
#include "game/match/ComputerAI.h"
#include "game/match/ComputerAIHandler.h"
#include "game/match/Dice.h"
#include "game/match/DicePhysics.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/MatchDriver.h"
#include "game/match/StackingSystem.h"
#include "game/match/WinManager.h"
#include "game/pause/PauseMenu.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace matchtest {

using game::match::Dice;
using game::match::GameManager;
using game::match::Goti;
using game::match::GotiColor;
using game::match::LudoGameMode;
using game::match::WinManager;

inline content::match::MatchConfig Seats(std::vector<content::match::SeatConfig> seats,
                                         LudoGameMode mode = LudoGameMode::NormalLudo) {
  content::match::MatchConfig config;
  config.seats = std::move(seats);
  config.mode = mode;
  return config;
}

// Path point of a colour that lies on cell `number`.
inline int PointOn(GotiColor color, int number) {
  const auto cells = content::match::PathCellNumbers(color);
  return static_cast<int>(std::find(cells.begin(), cells.end(), number) - cells.begin());
}

// The real match scene in a headless world with a private in-memory store. The scene is built
// on construction and wakes; tokens spawn on the first Step.
class MatchWorld {
 public:
  explicit MatchWorld(
      const content::match::MatchConfig& config, float frameTime = 1.0f / 60.0f,
      std::uint32_t seed = 1,
      std::shared_ptr<files::FileOps> fileOps = std::make_shared<files::MemoryFileOps>())
      : runner_(std::make_unique<engine::HeadlessRunner>(frameTime, seed)) {
    qv::QVPrefs::UseFileOps(std::move(fileOps));
    content::match::WriteMatchConfiguration(config);
    content::match::RegisterMatchScene(runner_->world().scenes());
  }
  // For tests that write more of the store before the scene wakes.
  void Load() { runner_->LoadScene(content::match::kMatchSceneIndex); }

  engine::HeadlessRunner& runner() { return *runner_; }
  GameManager& gm() { return *GameManager::Instance(); }
  Dice& dice() { return *Dice::Instance(); }
  WinManager& results() { return *WinManager::Instance(); }
  game::match::MatchDriver& driver() { return *game::match::MatchDriver::Instance(); }
  game::match::ComputerAIHandler& computer() { return *game::match::ComputerAIHandler::Instance(); }
  void Step(int frames = 1) { runner_->Step(frames); }
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 6000) {
    return runner_->StepUntil(condition, maxFrames);
  }

  // The colour's tokens in spawning order.
  std::vector<Goti*> Tokens(GotiColor color) {
    std::vector<Goti*> out;
    for (const auto& ref : gm().gotis) {
      if (ref.Get() != nullptr && ref->gotiColor == color) out.push_back(ref.Get());
    }
    return out;
  }
  Goti& Token(GotiColor color, int index) { return *Tokens(color).at(static_cast<size_t>(index)); }

  // Puts a token at rest on path point `point` (out of the yard), as if it had walked there.
  void Place(Goti& goti, int point) {
    goti.transform().SetPosition(goti.node->PointPosition(point));
    goti.moveTo = point + 1;
    goti.initMove = point + 1;
    goti.isUnlocked = true;
    goti.isMoving = false;
    goti.resetMoves = true;
    goti.isWinned = point == 56;
    goti.NoteMoved();
    AdoptScene();
  }
  // Hands the position the scene now shows to the match driver, whose match every decision
  // reads: for tests that set a position up in the scene.
  void AdoptScene() {
    if (const auto position = SceneSnapshot(gm(), dice())) {
      game::match::MatchDriver::Instance()->Adopt(*position);
    }
  }
  // A settled roll, decided by the match driver as when a roll ends.
  void Settle(int number) { game::match::MatchDriver::Instance()->Settle(number); }
  // Plays the settled roll with a token at once, as the computer or the automatic mover does.
  bool Choose(Goti& token) {
    using game::match::MatchDriver;
    return MatchDriver::Instance()->Submit(
        MatchDriver::Command::Move(token, game::record::CommandSource::Mover));
  }
  // Gives the chance to a colour at once and lets the change apply.
  void GiveChance(GotiColor color) {
    auto& manager = gm();
    for (std::size_t i = 0; i < manager.playingGotis.size(); ++i) {
      if (manager.playingGotis[i].gotiColor == color) {
        manager.initCurrentChanceIndex = static_cast<int>(i);
      }
    }
    manager.currentChanceIndex = static_cast<int>(color);
    manager.ChangeChance(static_cast<int>(color), 0.0f);
    Step();
    AdoptScene();
  }
  bool Tap(engine::GameObject& object) { return runner_->TapObject(object); }
  // Brings all of a colour's tokens home: three finished, the last one walks its final point.
  void FinishSeat(GotiColor color) {
    GiveChance(color);
    for (int i = 0; i < 3; ++i) Place(Token(color, i), 56);
    Goti& last = Token(color, 3);
    Place(last, 55);
    Step();
    Settle(1);
    Step();
    Choose(last);
    ASSERT_TRUE(StepUntil([&] { return last.isWinned; }));
  }
  // Leaves every move to the test (the automatic mover would play single moves itself).
  void StopAutomaticMover() {
    gm().gameObject().GetComponent<game::match::AutomaticMover>()->SetEnabled(false);
  }

 private:
  std::unique_ptr<engine::HeadlessRunner> runner_;
};

}  // namespace matchtest
