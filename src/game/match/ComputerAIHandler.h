#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"
#include "game/match/MatchTypes.h"

namespace game::match {

class Goti;

// One candidate of the computer's choice.
struct EvaluatedAIValues {
  EvaluatedAIValues(Goti& token, float r, float a) : goti(token), risk(r), advantage(a) {}
  engine::Ref<Goti> goti;
  float risk;
  float advantage;
};

// Plays the computer seats: rolls after a short wait, brings a token out on a six and otherwise
// moves the token whose scores are best.
class ComputerAIHandler : public engine::Component {
 public:
  static inline engine::WorldStatic<engine::Ref<ComputerAIHandler>> instance{
      engine::Ref<ComputerAIHandler>()};
  static ComputerAIHandler* Instance() { return instance.Get().Get(); }

  bool On = false;
  bool rollDice = false;
  std::vector<EvaluatedAIValues> evaluatedAIValues;
  UniversalTiming rollingTime{0.25f};
  std::vector<int> safePointsIndex;

  Goti* bestTokenToMove();
  Goti* getUnlockedToken() const;
  bool isAllTokenUnlocked() const;
  // Some computer-controlled token of the seat that has the chance has not finished.
  bool hasTokenToPlay() const;

  void Awake() override;
  void Update(float deltaTime) override;
};

}  // namespace game::match
