/*
 * Registers the game's scenes with a world and translates command-line scene names into build
 * indices. Registration gives the world a builder for each index, and the name table below is a
 * separate list that refers to the same indices. A new scene that should be reachable by name
 * therefore needs an entry in both places.
 */
#include "app/Scenes.h"

#include "content/economy/EconomyScenes.h"
#include "content/look/BoardScene.h"
#include "content/look/MatchLooks.h"
#include "content/look/ShowcaseScene.h"
#include "content/popups/PopUpShowcase.h"
#include "game/language/GameLanguage.h"

namespace app {

namespace {

// A screen opened on its own (screenshots) shows the stored language, as the menu does.
engine::SceneBuilder InStoredLanguage(engine::SceneBuilder build) {
  // The language is applied each time the scene is built, not once at registration, so a language
  // stored in between is picked up.
  return [build = std::move(build)](engine::World& w) {
    game::language::ApplyStoredLanguage();
    build(w);
  };
}

}  // namespace

void RegisterGameScenes(engine::World& world, bool debug) {
  content::menu::RegisterMenuScene(world.scenes(), debug);
  look::RegisterDressedMatchScene(world.scenes());
  world.scenes().Register(kShowcaseScene, "Showcase", look::BuildShowcaseScene);
  world.scenes().Register(kBoardScene, "Board", look::BuildBoardScene);
  world.scenes().Register(kPopUpScene, "PopUps",
                          InStoredLanguage(content::popups::BuildPopUpShowcaseScene));
  // One scene for each shelf, named "Shop" plus the shelf's title. The builder captures shelf by
  // value because it is called after this loop has moved on.
  for (content::economy::Shelf shelf : content::economy::kShelves) {
    world.scenes().Register(content::economy::ShopSceneIndex(shelf),
                            std::string("Shop") + content::economy::ShelfTitle(shelf),
                            InStoredLanguage([shelf](engine::World& w) {
                              content::economy::BuildShopScene(w, shelf);
                            }));
  }
  world.scenes().Register(kDailyRewardsScene, "DailyRewards",
                          InStoredLanguage([debug](engine::World& w) {
                            content::economy::BuildDailyRewardsScene(w, debug);
                          }));
  world.scenes().Register(kChallengesScene, "Challenges",
                          InStoredLanguage(content::economy::BuildChallengesScene));
  world.scenes().Register(kPrizeMachineScene, "PrizeMachine",
                          InStoredLanguage(content::economy::BuildPrizeMachineScene));
}

namespace {

struct NamedScene {
  const char* name;
  int index;
};

// SceneNames lists these in this order. Names must differ, because the lookup stops at the first
// match.
constexpr NamedScene kNamedScenes[] = {
    {"menu", kMenuScene},
    {"match", kMatchScene},
    {"board", kBoardScene},
    {"showcase", kShowcaseScene},
    {"popups", kPopUpScene},
    {"shop", kShopScene},
    {"shop-dice", content::economy::ShopSceneIndex(content::economy::Shelf::Dice)},
    {"shop-tokens", content::economy::ShopSceneIndex(content::economy::Shelf::Tokens)},
    {"rewards", kDailyRewardsScene},
    {"challenges", kChallengesScene},
    {"prizes", kPrizeMachineScene},
};

}  // namespace

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const NamedScene& scene : kNamedScenes) names.emplace_back(scene.name);
  return names;
}

// The comparison is exact and case-sensitive: "shop-dice" gives the Dice shelf's index, while
// "Shop" gives nullopt.
std::optional<int> SceneIndexByName(const std::string& name) {
  for (const NamedScene& scene : kNamedScenes) {
    if (name == scene.name) return scene.index;
  }
  return std::nullopt;
}

}  // namespace app
