#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "game/match/Goti.h"

namespace game::match {

// Plays the match from the keyboard through the same calls a tap makes: Space or Enter rolls
// when the die is ready; once it has settled, Tab, the arrow keys or Enter pick among the
// tokens of the seat with the chance that this roll can move (the first is picked at once),
// and Enter moves the picked one. The keys act, and a pick is shown, only while a person's seat
// has the chance and is not passing it: never on the computer's turn. The pick clears while a
// token moves and when the turn passes. Nothing here decides a rule: the die and the tokens do.
// In a match of computer seats only it sleeps from the first frame.
class KeyboardPlay : public engine::Component {
 public:
  static inline engine::WorldStatic<engine::Ref<KeyboardPlay>> instance{
      engine::Ref<KeyboardPlay>()};
  static KeyboardPlay* Instance() { return instance.Get().Get(); }

  // The token Enter would move, empty while none is picked.
  const engine::Ref<Goti>& picked() const { return picked_; }
  // The tokens the settled roll can move, in spawning order.
  static std::vector<Goti*> MovableTokens();
  // The same into a list the caller keeps, so a frame that looks allocates nothing.
  static void CollectMovableTokens(std::vector<Goti*>& tokens);

  void Awake() override;
  void Update(float deltaTime) override;

 private:
  // Whether a token of the match is on its way (a step, a hop out of the yard).
  static bool ATokenMoves();
  // Whether the seat with the chance is a person's and the chance is not passing.
  static bool APersonMayAct();
  // Whether the match's tokens have spawned and the computer plays every one of them.
  static bool OnlyComputerSeats();
  void Pick(int step);
  engine::Ref<Goti> picked_;
  std::vector<Goti*> movable_;  // filled and emptied within each pick: its capacity is kept
};

}  // namespace game::match
