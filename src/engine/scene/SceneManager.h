#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class World;

// Builds the objects of one scene into the world.
using SceneBuilder = std::function<void(World&)>;

struct SceneInfo {
  int buildIndex = -1;
  std::string name;
};

// Scenes registered by build index. A load asked for during a frame takes effect at the end of
// that frame: every object not kept across loads is removed, then the new scene is built.
class SceneRegistry {
 public:
  void Register(int buildIndex, std::string name, SceneBuilder builder);
  bool Has(int buildIndex) const { return scenes_.count(buildIndex) != 0; }
  const SceneBuilder* Builder(int buildIndex) const;
  std::string NameOf(int buildIndex) const;

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  std::map<int, Entry> scenes_;
};

// Static access in the game's vocabulary.
struct SceneManager {
  // Returns false (and logs an error) for an index that is not registered.
  static bool LoadScene(int buildIndex);
  static SceneInfo GetActiveScene();
};

}  // namespace engine
