#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {

// One thing the back key (Escape) can act on: a screen, a panel over it, a pop-up, an ad. In
// each frame the key goes down, the world gives it to the active handler of the highest
// layer (of equal layers, the one enabled last) and hides it from everyone else; with no
// handler the key stays visible to `Input::GetKeyDown`. A focused text field comes first of
// all: its Escape ends the edit and reaches no handler.
class BackKeyHandler : public Component {
 public:
  // Layers of the game, lowest first.
  static constexpr int kScreen = 0;    // a scene's own back step (the menu, the pause)
  static constexpr int kPopUp = 20;    // a dialogue box or loading panel
  static constexpr int kCard = 30;     // a card opened over everything (rating, update)
  static constexpr int kConsole = 40;  // the on-screen log
  static constexpr int kAd = 50;       // a full-screen ad

  int layer = kScreen;
  std::function<void()> onBack;

  // What one press does; by default `onBack`.
  virtual void OnBack() {
    if (onBack) onBack();
  }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
