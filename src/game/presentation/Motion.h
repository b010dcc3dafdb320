#pragma once

#include "engine/core/WorldStatic.h"

namespace presentation {

// "Less motion" from the settings: the camera takes its place at once instead of easing, the
// camera does not shake, and decoration stands still (spins, pulses, floating paths, the
// celebration's fireworks and confetti, the rise of floating texts) or comes in with a short fade
// instead of a slide. Rules and timing never read it.
inline engine::WorldStatic<bool> lessMotion{false};

// Sets lessMotion, and the in-house library's floating texts to stand still with it.
void SetLessMotion(bool on);
// Sets lessMotion from the stored "LessMotion" setting (each scene reads it when it is built).
void ApplyStoredMotion();

}  // namespace presentation
