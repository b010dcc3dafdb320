#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "engine/core/WorldStatic.h"

namespace game::match {

// The sounds of a match. The match only names them; whoever plays sound installs a player for
// the world (none is installed headless).
enum class MatchSound { DiceRoll, Step, Checkpoint, Finish, Explosion };

struct MatchSounds {
  using Player = std::function<void(MatchSound, glm::vec3)>;
  static inline engine::WorldStatic<Player> player{Player()};
  static void Play(MatchSound sound, glm::vec3 at) {
    if (const auto& play = player.Get()) play(sound, at);
  }
};

}  // namespace game::match
