#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/match/MatchTypes.h"

namespace look {

// Makes a capture read as one: when a token is sent home, a burst in its seat's colour where
// it stood, a "Captured!" tag that rises and goes, and the explosion's sound. It watches the
// tokens from outside, so every variant's captures get it.
class CaptureCue : public engine::Component {
 public:
  static constexpr float kSeconds = 1.2f;
  static constexpr const char* kTagName = "CapturedTag";

  void Update(float deltaTime) override;

 private:
  std::vector<bool> killed_;  // per token of the match, in spawn order
};

}  // namespace look
