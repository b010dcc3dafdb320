#pragma once

#include "content/menu/MenuPanels.h"

namespace content::menu {

// The menu's pop-ups, console and ads, on the built panels: the pop-up system with the
// rewarded-ad component behind it, a tap on the start panel's coin balance that plays a
// rewarded ad for 250 coins (a floating "+250" on success), the periodic interstitial, the
// interstitial on the third match's return, the banner at the bottom of the start panel, the
// console opened from the settings panel, the feedback menu holding the interstitial back,
// and the save file's notice.
void BuildMenuNoticesAndAds(MenuContext& context);

}  // namespace content::menu
