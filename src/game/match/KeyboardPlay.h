#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/match/Goti.h"

namespace game::match {

// Plays the match from the keyboard through the same calls a tap makes: Space or Enter rolls
// when the die is ready; once it has settled, Tab, the arrow keys or Enter pick among the
// tokens of the seat with the chance that this roll can move (the first is picked at once),
// and Enter moves the picked one. Nothing here decides a rule: the die and the tokens do.
class KeyboardPlay : public engine::Component {
 public:
  // The token Enter would move, empty while none is picked.
  const engine::Ref<Goti>& picked() const { return picked_; }
  // The tokens the settled roll can move, in spawning order.
  static std::vector<Goti*> MovableTokens();

  void Update(float deltaTime) override;

 private:
  void Pick(int step);
  engine::Ref<Goti> picked_;
};

}  // namespace game::match
