#pragma once

#include "engine/core/World.h"

namespace content::popups {

// A scene that opens each pop-up, toast, console and house ad on a key, for looking at them
// and for screenshots: Q question, W warning, R rewarded offer, F floating text, T loading
// panel, A interstitial, G rewarded ad for 250 coins, B banner, O toast, C console (K adds a
// line). The ads come from the network the front end installed.
void BuildPopUpShowcaseScene(engine::World& world);

}  // namespace content::popups
