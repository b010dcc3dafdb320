#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace look {

// The first match's hint: "Tap the die" on a pill at the bottom of the screen while a person's
// seat may roll, until that first roll; it is stored as shown ("TapTheDieHintShown") and
// never comes back. It sits on its own canvas, clear of the board's tokens.
class TapTheDieHint : public engine::Component {
 public:
  static constexpr const char* kText = "Tap the die";

  engine::Ref<engine::GameObject> pill;

  void Awake() override;
  void Update(float deltaTime) override;
};

// Builds the hint on a canvas of its own (above the board, under the pause panel).
void BuildTapTheDieHint(engine::World& world);

}  // namespace look
