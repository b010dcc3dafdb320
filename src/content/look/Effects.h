#pragma once

#include <glm/vec4.hpp>

#include "engine/core/World.h"

namespace look {

// Effect templates. Each is a ParticleSystem object (the explosion also carries a CameraShake,
// whose `cameras` list the caller fills); whoever spawns one removes it when it is done.
engine::Prefab StepPuff(glm::vec4 color);
engine::Prefab FinishSparkle(glm::vec4 color);
engine::Prefab Explosion();
// A capture's burst: a fast ring of sparks in the captured seat's colour.
engine::Prefab CaptureBurst(glm::vec4 color);
// The name of each confetti burst's object.
inline constexpr const char* kConfettiName = "Confetti";
engine::Prefab Confetti();
// Shells bursting one after another over the board, all from one particle system; waits for
// Play() when `autoPlay` is false (the end-of-match fireworks are played by the results).
engine::Prefab Fireworks(bool autoPlay = true);

}  // namespace look
