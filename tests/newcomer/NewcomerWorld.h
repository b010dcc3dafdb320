#pragma once

#include <cctype>
#include <string>

#include "../menu/MenuFixture.h"
#include "content/economy/EconomyScenes.h"
#include "content/popups/HouseAdPresenter.h"

namespace newcomer {

using menutest::MenuWorld;
using qv::QVPrefs;

// The menu world with the economy's screens too, so their back arrows and Escape lead
// somewhere; `ads` installs the house network with a short fill delay and countdown.
inline void AddEconomyScenes(MenuWorld& m) {
  using namespace content::economy;
  for (Shelf shelf : kShelves) {
    m.world().scenes().Register(ShopSceneIndex(shelf), ShelfTitle(shelf),
                                [shelf](engine::World& w) { BuildShopScene(w, shelf); });
  }
  m.world().scenes().Register(kDailyRewardsSceneIndex, "DailyRewards",
                              [](engine::World& w) { BuildDailyRewardsScene(w, false); });
  m.world().scenes().Register(kChallengesSceneIndex, "Challenges", BuildChallengesScene);
  m.world().scenes().Register(kPrizeMachineSceneIndex, "PrizeMachine", BuildPrizeMachineScene);
}

inline void InstallAds(MenuWorld& m) {
  ads::AdSettingsResult settings;
  settings.settings.fillDelaySeconds = 0.5;
  settings.settings.countdownSeconds = 1.0;
  content::popups::InstallHouseAds(m.world(), settings);
}

// Types as a keyboard does: each letter's key goes down, then its character arrives.
inline void TypeWithKeys(MenuWorld& m, const std::string& text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u) != 0) {
      m.runner().PressKey(
          static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (std::tolower(u) - 'a')));
    } else if (c == ' ') {
      m.runner().PressKey(engine::Key::Space);
    }
    m.runner().TypeText(std::string(1, c));
    m.Step(3);
  }
}

inline void PressBack(MenuWorld& m) {
  m.runner().PressKey(engine::Key::Escape);
  m.Step(2);
}

inline int ActiveScene(MenuWorld& m) {
  return m.world().ActiveScene().buildIndex;
}

}  // namespace newcomer
