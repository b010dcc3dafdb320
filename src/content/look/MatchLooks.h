#pragma once

#include "content/match/MatchScene.h"

namespace look {

// The front end's looks for the match scene: shaded tokens with their indicator, the cube die
// (and the orientations that show its faces), place medals, name tags and the effects. Every
// seat colour is drawn from the scene's palette (TokaviColor).
content::match::MatchLooks MatchLooks();

}  // namespace look
