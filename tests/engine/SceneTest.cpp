/*
 * Checks that a scene load requested during a frame is carried out at that frame's end, replacing
 * the old scene's objects but not the kept ones. Scenes are builder functions registered under a
 * build index, and loading one runs its builder on the world. The tests load scene 0 directly
 * before any frame; its Loader then asks for scene 1 from inside Update.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/runner/HeadlessRunner.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::World;

// Asks for a scene load in its Update and records what it saw afterwards in the same frame.
class Loader : public Component {
 public:
  int target = 1;
  int* activeAfterRequest = nullptr;  // owned by the test; outlives the scene
  void Update(float) override {
    engine::SceneManager::LoadScene(target);
    // Read straight after the request, so it still gives the old index if the switch is put off.
    if (activeAfterRequest) *activeAfterRequest = engine::SceneManager::GetActiveScene().buildIndex;
  }
};

// Reads a reference set by the scene builder in Awake: the batch must wake after building.
class NeedsNeighbour : public Component {
 public:
  Ref<GameObject> neighbour;
  bool sawNeighbour = false;
  void Awake() override { sawNeighbour = static_cast<bool>(neighbour); }
};

void MenuScene(World& w) {
  w.CreateGameObject("menu object").AddComponent<Loader>();
}
void MatchScene(World& w) {
  GameObject& other = w.CreateGameObject("match object");
  // The reference is assigned after AddComponent returns. If the reader woke inside AddComponent,
  // its Awake would find the reference empty.
  w.CreateGameObject("reader").AddComponent<NeedsNeighbour>().neighbour = Ref<GameObject>(other);
}

TEST(Scenes, LoadTakesEffectAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  engine::HeadlessRunner runner;
  runner.RegisterScene(0, "Menu", MenuScene);
  runner.RegisterScene(1, "Match", MatchScene);
  ASSERT_TRUE(runner.LoadScene(0));
  GameObject& clock = runner.world().CreateGameObject("clock");
  // Marks the clock to survive the switch that the Loader triggers in the next step.
  runner.world().DontDestroyOnLoad(clock);
  Ref<GameObject> clockRef(clock);
  // A Ref instead of a pointer, because the Loader is destroyed during the step and the test asks
  // about it afterwards.
  Ref<Loader> loader(runner.world().Find("menu object")->GetComponent<Loader>());

  runner.Step(1);
  EXPECT_FALSE(loader) << "the menu scene's objects are gone after the frame";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Match");
  EXPECT_TRUE(clockRef) << "a kept object survives the load";
  ASSERT_NE(runner.world().Find("reader"), nullptr);
  EXPECT_TRUE(runner.world().Find("reader")->GetComponent<NeedsNeighbour>()->sawNeighbour);
}

TEST(Scenes, TheRequestingFrameStillRunsInTheOldScene) {
  engine::HeadlessRunner runner;
  runner.RegisterScene(0, "Menu", MenuScene);
  runner.RegisterScene(1, "Match", MatchScene);
  runner.LoadScene(0);
  // No scene is registered under -1, so an Update that never ran would not pass for scene 0.
  int activeAfterRequest = -1;
  runner.world().Find("menu object")->GetComponent<Loader>()->activeAfterRequest =
      &activeAfterRequest;
  runner.Step(1);
  EXPECT_EQ(activeAfterRequest, 0);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
}

TEST(Scenes, UnknownIndexIsAnErrorAndChangesNothing) {
  // Has to exist before the failing request for its error to be captured.
  engine::LogCapture log;
  engine::HeadlessRunner runner;
  runner.RegisterScene(0, "Menu", MenuScene);
  runner.LoadScene(0);
  EXPECT_FALSE(engine::SceneManager::LoadScene(7));
  // The menu's Loader asks for index 1 in this step, which is not registered here either, so the
  // check below looks for index 7 in particular.
  runner.Step(1);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "build index 7"));
}

}  // namespace
