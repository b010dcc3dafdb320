#include "app/Scenes.h"

#include "content/look/BoardScene.h"
#include "content/look/MatchLooks.h"
#include "content/look/ShowcaseScene.h"
#include "content/popups/PopUpShowcase.h"

namespace app {

void RegisterGameScenes(engine::World& world) {
  content::menu::RegisterMenuScene(world.scenes());
  look::RegisterDressedMatchScene(world.scenes());
  world.scenes().Register(kShowcaseScene, "Showcase", look::BuildShowcaseScene);
  world.scenes().Register(kBoardScene, "Board", look::BuildBoardScene);
  world.scenes().Register(kPopUpScene, "PopUps", content::popups::BuildPopUpShowcaseScene);
}

std::optional<int> SceneIndexByName(const std::string& name) {
  if (name == "menu") return kMenuScene;
  if (name == "match") return kMatchScene;
  if (name == "showcase") return kShowcaseScene;
  if (name == "board") return kBoardScene;
  if (name == "popups") return kPopUpScene;
  return std::nullopt;
}

}  // namespace app
