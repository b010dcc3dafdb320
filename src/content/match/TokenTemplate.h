#pragma once

#include "content/match/MatchScene.h"

namespace content::match {

// How far a token's explosion reaches: the neighbouring squares, diagonals included.
inline constexpr float kTokenExplosionRadius = 1.5f;

// The token template of a colour: the token with its computer evaluator and tap target, its
// mesh (with the image and the displayer), its indicator and its detection collider on the
// cells' layer.
engine::Prefab TokenTemplate(game::match::GotiColor color, const MatchLooks& looks);

}  // namespace content::match
