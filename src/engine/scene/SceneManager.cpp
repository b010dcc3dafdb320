/*
 * Keeps scene names and builders in a map by build index, and forwards static load and
 * active-scene calls to the current world.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

void SceneRegistry::Register(int buildIndex, std::string name, SceneBuilder builder) {
  // Registering an index again replaces its name and builder.
  scenes_[buildIndex] = Entry{std::move(name), std::move(builder)};
}

const SceneBuilder* SceneRegistry::Builder(int buildIndex) const {
  const auto it = scenes_.find(buildIndex);
  // Points into the map, so adding other scenes leaves it valid.
  return it == scenes_.end() ? nullptr : &it->second.builder;
}

std::string SceneRegistry::NameOf(int buildIndex) const {
  const auto it = scenes_.find(buildIndex);
  return it == scenes_.end() ? std::string() : it->second.name;
}

bool SceneManager::LoadScene(int buildIndex) {
  return World::Current().RequestSceneLoad(buildIndex);
}

SceneInfo SceneManager::GetActiveScene() {
  return World::Current().ActiveScene();
}

}  // namespace engine
