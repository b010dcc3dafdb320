#include "app/Scenes.h"

#include "content/look/BoardScene.h"
#include "content/look/MatchLooks.h"
#include "content/look/ShowcaseScene.h"

namespace app {

void RegisterGameScenes(engine::World& world) {
  content::menu::RegisterMenuScene(world.scenes());
  look::RegisterDressedMatchScene(world.scenes());
  world.scenes().Register(kShowcaseScene, "Showcase", look::BuildShowcaseScene);
  world.scenes().Register(kBoardScene, "Board", look::BuildBoardScene);
}

std::optional<int> SceneIndexByName(const std::string& name) {
  if (name == "menu") return kMenuScene;
  if (name == "match") return kMatchScene;
  if (name == "showcase") return kShowcaseScene;
  if (name == "board") return kBoardScene;
  return std::nullopt;
}

}  // namespace app
