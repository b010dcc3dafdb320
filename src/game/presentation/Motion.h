#pragma once

#include "engine/core/WorldStatic.h"

namespace presentation {

// "Less motion" from the settings: the camera takes its place at once instead of easing, the
// camera does not shake and decorative spins stand still. Rules and timing never read it.
inline engine::WorldStatic<bool> lessMotion{false};

}  // namespace presentation
