#pragma once

#include "engine/core/World.h"

namespace content::popups {

// The pop-up templates in the menu's look: a dim over the screen and a rounded card. With
// `richText` the labels understand style tags (the library's copy); the game's copy uses
// plain labels.
engine::Prefab FloatingTextTemplate(bool richText = false);
engine::Prefab LoadingPanelTemplate(bool richText = false);
engine::Prefab QuestionBoxTemplate(bool richText = false);
engine::Prefab WarningBoxTemplate(bool richText = false);
engine::Prefab RewardedOfferTemplate(bool richText = false);

// Seconds a floating text takes to fade: the icon is gone after half of it.
inline constexpr float kFloatingFadeSeconds = 2.4f;

}  // namespace content::popups
