#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"
#include "game/match/MatchTypes.h"
#include "game/rules/HardPlayer.h"
#include "game/rules/Level.h"

namespace game::match {

class Dice;
class GameManager;
class Goti;

// One candidate of the computer's choice.
struct EvaluatedAIValues {
  EvaluatedAIValues(Goti& token, float r, float a) : goti(token), risk(r), advantage(a) {}
  engine::Ref<Goti> goti;
  float risk;
  float advantage;
};

// Plays the computer seats: rolls after a short wait, brings a token out on a six and otherwise
// moves the token whose scores are best (Easy, the default). A Hard seat instead searches the
// next rolls on the rules model and plays the best action in the frame its roll settles. It
// sleeps while no roll waits and it has nothing to roll for.
class ComputerAIHandler : public engine::Component {
 public:
  static inline engine::WorldStatic<engine::Ref<ComputerAIHandler>> instance{
      engine::Ref<ComputerAIHandler>()};
  static ComputerAIHandler* Instance() { return instance.Get().Get(); }

  bool On = false;
  bool rollDice = false;  // the seat with the chance has rolled (cleared by ClearRoll)
  std::vector<EvaluatedAIValues> evaluatedAIValues;
  UniversalTiming rollingTime{0.25f};
  std::vector<int> safePointsIndex;
  // Each colour's level (index = GotiColor value), from the match configuration when waking.
  std::array<rules::Level, 5> levels{};

  Goti* bestTokenToMove();
  Goti* getUnlockedToken() const;
  bool isAllTokenUnlocked() const;
  // Some computer-controlled token of the seat that has the chance has not finished.
  bool hasTokenToPlay() const;
  // The seat with the chance may roll again (a new chance, a roll kept after a move): the
  // handler, asleep while there was nothing to roll for, looks again.
  void ClearRoll();

  void Awake() override;
  void Update(float deltaTime) override;

 private:
  bool IsHardSeat(const GameManager& gm) const;
  void PlayHard(const GameManager& gm);

  // Built from the scene on the first Hard decision; the player searches on it.
  std::unique_ptr<rules::HardPlayer> hard_;
};

}  // namespace game::match
