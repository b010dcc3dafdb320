#include "app/Scenes.h"

#include "content/economy/EconomyScenes.h"
#include "content/look/BoardScene.h"
#include "content/look/MatchLooks.h"
#include "content/look/ShowcaseScene.h"
#include "content/popups/PopUpShowcase.h"

namespace app {

void RegisterGameScenes(engine::World& world, bool debug) {
  content::menu::RegisterMenuScene(world.scenes());
  look::RegisterDressedMatchScene(world.scenes());
  world.scenes().Register(kShowcaseScene, "Showcase", look::BuildShowcaseScene);
  world.scenes().Register(kBoardScene, "Board", look::BuildBoardScene);
  world.scenes().Register(kPopUpScene, "PopUps", content::popups::BuildPopUpShowcaseScene);
  world.scenes().Register(kShopScene, "Shop", content::economy::BuildShopScene);
  world.scenes().Register(kDailyRewardsScene, "DailyRewards", [debug](engine::World& w) {
    content::economy::BuildDailyRewardsScene(w, debug);
  });
  world.scenes().Register(kChallengesScene, "Challenges", content::economy::BuildChallengesScene);
  world.scenes().Register(kPrizeMachineScene, "PrizeMachine",
                          content::economy::BuildPrizeMachineScene);
}

std::optional<int> SceneIndexByName(const std::string& name) {
  if (name == "menu") return kMenuScene;
  if (name == "match") return kMatchScene;
  if (name == "showcase") return kShowcaseScene;
  if (name == "board") return kBoardScene;
  if (name == "popups") return kPopUpScene;
  if (name == "shop") return kShopScene;
  if (name == "rewards") return kDailyRewardsScene;
  if (name == "challenges") return kChallengesScene;
  if (name == "prizes") return kPrizeMachineScene;
  return std::nullopt;
}

}  // namespace app
