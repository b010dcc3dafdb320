#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/match/MatchRecords.h"
#include "game/match/MatchTypes.h"

namespace game::match {

class Dice;
class Goti;
class StackingSystem;

// The match controller: reads the match configuration when it wakes, builds the seats in turn
// order, spawns their tokens and hands the chance (the turn) from seat to seat.
class GameManager : public engine::Component {
 public:
  static inline engine::WorldStatic<engine::Ref<GameManager>> instance{engine::Ref<GameManager>()};
  static GameManager* Instance() { return instance.Get().Get(); }

  LudoGameMode gameMode = LudoGameMode::NormalLudo;
  bool changingChance = false;
  float timeToChange = 0.0f;
  bool isAMission = false;
  bool blitZLudo = false;
  int currentChanceIndex = 0;  // a GotiColor value
  GotiColor currentGotiColor = GotiColor::White;
  float interpolationSpeed = 32.0f;
  std::vector<PlayingGotisFramework> playingGotis;
  int playingGotiIndex = 0;
  std::vector<ChancesFramework> chances;
  engine::Ref<engine::MeshRenderer> diceRenderer;
  engine::Ref<engine::GameObject> timeManager;
  engine::Ref<engine::GameObject> DiceObj;
  engine::Ref<engine::Camera> gameCamera;
  engine::Ref<Dice> RedDice, BlueDice, YellowDice, GreenDice;
  std::vector<GotiFramework> gotiFrameworks;
  std::vector<engine::Ref<StackingSystem>> stackingSystem;
  std::vector<engine::Ref<Goti>> gotis;
  std::vector<float> gotisAnimationSpeed;
  int chanceIndex = 0;  // a GotiColor value
  int initCurrentChanceIndex = 0;

  const std::vector<engine::Ref<Goti>>& Gotis() const { return gotis; }
  const std::vector<PlayingGotisFramework>& PlayingGotis() const { return playingGotis; }
  GotiColor CurrentGotiColor() const { return currentGotiColor; }
  int CurrentChanceIndex() const { return currentChanceIndex; }
  const std::vector<engine::Ref<StackingSystem>>& StackingSystems() const { return stackingSystem; }

  void Awake() override;
  void Start() override;
  void Update(float deltaTime) override;

  void SpawnGoti();
  // Hands the chance to a seat (the match driver's decision) after a delay in seconds.
  void HandChanceTo(GotiColor seat, float delay);
  void ChangeChance(int chanceIndex, float timeToChange);
  // Applies a change of chance once its delay is over (the die goes to the seat, the computer
  // players wake); ChangeChance with no delay then this applies it at once.
  void ApplyDueChanceChange(float deltaTime);
  void UpdateChance();
  // The cells find the tokens on them at once after a move, for their layout and cell numbers.
  void RefreshCellsAfterMove();
  // The chance changed: the cells that hold tokens lay them out again.
  void WakeCellsHoldingTokens();
  // Tokens at rest sleep; whatever changes what they read (the roll, the chance, the seats, a
  // finished seat's place) wakes them to look.
  void WakeTokens();
  // The same for a change of the roll, which only tokens on their path, the yard tokens of the
  // seat with the chance and that seat's computer players read.
  void WakeTokensReadingTheRoll();
  void removePlayingGoti(GotiColor color);
  static std::string getGotiNameFromColor(GotiColor color);
  Dice* getDiceFromColor(GotiColor color) const;
  void checkValidSpot(int index);

 private:
  // The computer players sleep while their seat waits and tokens while they rest; a change of
  // chance wakes the tokens and the players of the seat that has it to look.
  void WakeTokensAndComputerPlayers();
  // The Blitz clocks sleep while stopped: a change of chance wakes them.
  void WakeClocks();
  void ReadSeats();
};

}  // namespace game::match
