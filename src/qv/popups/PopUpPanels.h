#pragma once

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "qv/popups/PopUps.h"

namespace VELKO::PopupSystem {

using Callback = std::function<void()>;

// The steps every pop-up system takes to show a panel, whatever it tracks as current.

// A copy of a pop-up template under `parent` (top level when absent); its PopUps has added
// its closing handlers. Null when the template carries no PopUps.
PopUps* SpawnPopUp(const engine::Prefab& popUpTemplate, engine::GameObject* parent);

// A floating text under `holder` at height `positionY`; the template's picture stays when
// `mainSprite` is absent.
void ShowFloatingText(const engine::Prefab& floatingTemplate, engine::GameObject* holder,
                      const ui::SpriteRef& mainSprite, const std::string& text, float positionY);

// Fill in a freshly copied dialogue box. The handlers run after the box's closing handlers; an
// absent callback is not run.
void FillQuestionBox(PopUps& box, const std::string& description, const ui::SpriteRef& sprite,
                     Callback yes, Callback no);
void FillWarningBox(PopUps& box, const std::string& description, const ui::SpriteRef& sprite,
                    Callback ok);
void FillRewardedBox(PopUps& box, const std::string& description, const ui::SpriteRef& sprite,
                     Callback ok, Callback wantMore);

}  // namespace VELKO::PopupSystem
