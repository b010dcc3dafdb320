#pragma once

#include "content/match/MatchScene.h"

namespace look {

// The front end's looks for the match scene: shaded tokens with their indicator, the cube die
// (and the orientations that show its faces), place medals, name tags and the effects. Every
// seat colour is drawn from the scene's palette (TokaviColor).
content::match::MatchLooks MatchLooks();

// Finishes a built match scene for the window: the palette, the board art on "Board", the
// camera that fits it to the screen (with the scene's audio listener), the frame pacing, the
// pause and result widgets and the music loop.
void DressMatchScene(engine::World& world);

// The match scene with every look, under the scene's build index.
void RegisterDressedMatchScene(engine::SceneRegistry& scenes);

}  // namespace look
