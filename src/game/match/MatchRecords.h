#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "game/match/MatchTypes.h"
#include "game/match/Node.h"

namespace game::match {

// How one colour's tokens are spawned.
struct GotiFramework {
  std::string name;
  game::match::GotiColor GotiColor = game::match::GotiColor::White;
  engine::Prefab gotiPrefab;
  std::vector<engine::Ref<engine::GameObject>> gotiSpawningPositions;  // the yard spots
  std::string Icon;
  engine::Ref<Node> node;
  engine::Ref<engine::GameObject> diceHolder;
  engine::Ref<engine::TextMesh> playerNameTag;
  engine::Material gotiMaterial;
  int spawningAmount = 0;
  std::vector<int> customSpawningPositionIndex;  // mission set-up: start on these path points
};

// Where the die sits, and what it wears, while a colour has the chance.
struct ChancesFramework {
  game::match::GotiColor GotiColor = game::match::GotiColor::White;
  glm::vec3 cameraRotation{0.0f};
  engine::Ref<engine::GameObject> diceChanceTransform;
  engine::Material diceColor;
};

// A seat of the match.
struct PlayingGotisFramework {
  PlayingGotisFramework(std::string name, GotiColor color)
      : playerName(std::move(name)), gotiColor(color) {}
  bool isWin = false;
  std::string playerName;
  GotiColor gotiColor;
  std::string Icon;
};

}  // namespace game::match
