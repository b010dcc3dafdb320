#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"
#include "game/match/MatchTypes.h"

namespace game::match {

class GameManager;

// The match's die as the players see it: takes roll requests to the match driver, shows the
// settled number and a third six being void. It updates before every component except its own
// animation (DicePhysics), so a void roll is shown before anything else in the frame acts on it,
// and sleeps while no roll waits.
class Dice : public engine::Component {
 public:
  static constexpr int kExecutionOrder = -100;

  static inline engine::WorldStatic<engine::Ref<Dice>> instance{engine::Ref<Dice>()};
  static inline engine::WorldStatic<bool> canRoll{true};
  static Dice* Instance() { return instance.Get().Get(); }

  std::string id = "Dice";
  bool isRolling = false;
  bool isRolled = false;
  int number = 0;
  // Roll requests this die has accepted in the match, and the rolls that have settled.
  int acceptedRolls = 0;
  int settledRolls = 0;

  int Number() const { return number; }

  // Asks the match driver for a roll (a tap on the die, the computer, a script).
  void Roll();
  // The driver has accepted a roll: the tumble starts.
  void StartTumble();
  // The driver has decided the settled roll: the die holds its number.
  void ShowSettled(int value);
  void SetDiceNumber(int value) { number = value; }
  // The settled roll waits (true) or has been used or passed on (false); resting tokens, which
  // read it, wake.
  void SetRolled(bool rolled);
  // Let a component with nothing to do until the die's next tumble, or until a roll waits,
  // sleep till then.
  void SleepUntilTumble(engine::Component& reader) { SleepIn(tumbleReaders_, reader); }
  void SleepUntilRolled(engine::Component& reader) { SleepIn(rollReaders_, reader); }

  void Awake() override;
  void Update(float deltaTime) override;
  void OnMouseDown() override { Roll(); }

 private:
  using Readers = std::vector<engine::Ref<engine::Component>>;
  static constexpr std::size_t kReadersKept = 8;
  static void SleepIn(Readers& readers, engine::Component& reader);
  static void Wake(Readers& readers);
  Readers tumbleReaders_;
  Readers rollReaders_;
};

}  // namespace game::match
