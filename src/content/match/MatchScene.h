#pragma once

#include <functional>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/match/MatchTypes.h"

namespace content::match {

// Build index of the match scene (the menu scene is 0).
inline constexpr int kMatchSceneIndex = 1;
inline constexpr const char* kMatchSceneName = "Match";
// Layer of the tokens' detection colliders, which the cells query; taps never land on it.
inline constexpr int kTokenDetectionLayer = 8;

// Looks the front end adds to the scene's objects. Every hook is optional: without them the
// scene holds the same objects, with their data and plain colours only (headless).
struct MatchLooks {
  std::function<void(engine::GameObject& token, game::match::GotiColor color)> token;
  std::function<void(engine::GameObject& die)> die;
  std::function<void(engine::GameObject& marker, int place)> placeMarker;
  std::function<void(engine::GameObject& tag)> nameTag;
  // Effect templates (each is removed by whoever spawns it).
  std::function<engine::Prefab(game::match::GotiColor color)> stepEffect;
  std::function<engine::Prefab(game::match::GotiColor color)> finishEffect;
  engine::Prefab explosion;
  engine::Prefab confetti;
  // Adds the end-of-match fireworks to an object; they wait for the results to play them.
  std::function<void(engine::GameObject& fireworks)> fireworks;
};

// Builds the match scene into the world: board, cells, paths, yards, die, controller, computer
// player, results, Blitz clocks, coin account and pause menu.
void BuildMatchScene(engine::World& world, const MatchLooks& looks = {});

// Registers the scene under kMatchSceneIndex.
void RegisterMatchScene(engine::SceneRegistry& scenes, MatchLooks looks = {});

}  // namespace content::match
