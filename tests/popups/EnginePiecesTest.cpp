/*
 * Checks three engine helpers on their own: the text form of an object, copies made from a
 * template, and removal after a delay in game time. The copy test uses Marker, whose child
 * reference reveals whether two copies share a child and whose counter reveals when a component
 * wakes.
 */
#include <gtest/gtest.h>

#include "engine/core/Blueprint.h"
#include "engine/core/ObjectText.h"
#include "engine/core/TimedRemoval.h"
#include "engine/runner/HeadlessRunner.h"

namespace {

using engine::GameObject;
using engine::Ref;

class Marker : public engine::Component {
 public:
  Ref<GameObject> child;  // set by the builder: must name the copy's own child
  int awakes = 0;
  void Awake() override { ++awakes; }
};

namespace inner {
class Nested : public engine::Component {};
}  // namespace inner

TEST(ObjectText, NameThenKindWithoutNamespaces) {
  engine::HeadlessRunner runner;
  GameObject& object = runner.world().CreateGameObject("Panel");
  // Nested sits in both the unnamed namespace and inner, so the expected text holds only if both
  // qualifiers are dropped.
  auto& nested = object.AddComponent<inner::Nested>();
  EXPECT_EQ(engine::ObjectText(object), "Panel (GameObject)");
  EXPECT_EQ(engine::ObjectText(nested), " (Nested)") << "a component has its own (empty) name";
}

engine::Prefab MarkedWithChild() {
  // The child is created inside the returned function, so each run of the builder makes a new one
  // and points that root's Marker at it.
  return [](GameObject& root) {
    GameObject& child = root.world().CreateGameObject("Child", &root.transform());
    root.AddComponent<Marker>().child = Ref<GameObject>(child);
  };
}

TEST(Blueprint, CopiesOfAnInactiveTemplateKeepItsActivityAndOwnTheirChildren) {
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  GameObject& parent = world.CreateGameObject("Parent");
  GameObject& original =
      engine::CreateTemplateObject(world, "Line", MarkedWithChild(), nullptr, false);
  // Moved after building. The builder sets no position, so the copy can match only by taking over
  // the original's present state.
  original.transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
  EXPECT_EQ(original.GetComponent<Marker>()->awakes, 0) << "an inactive template does not wake";

  GameObject* copy = engine::InstantiateCopy(original, &parent.transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Line");
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(copy->transform().Parent(), &parent.transform());
  EXPECT_EQ(copy->transform().LocalPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
  Marker* marker = copy->GetComponent<Marker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_NE(marker->child.Get(), original.GetComponent<Marker>()->child.Get());
  EXPECT_EQ(&marker->child->transform().Parent()->gameObject(), copy);

  copy->SetActive(true);
  EXPECT_EQ(marker->awakes, 1) << "activating the copy wakes it once";
  // A copy can be copied in turn, and activity follows the source at that moment: this source is
  // active, so the new object wakes at once.
  GameObject* copyOfCopy = engine::InstantiateCopy(*copy, nullptr);
  ASSERT_NE(copyOfCopy, nullptr);
  EXPECT_TRUE(copyOfCopy->ActiveSelf());
  EXPECT_EQ(copyOfCopy->GetComponent<Marker>()->awakes, 1);

  GameObject& plain = world.CreateGameObject("Plain");
  EXPECT_EQ(engine::InstantiateCopy(plain, nullptr), nullptr) << "no builder, no copy";
}

TEST(TimedRemoval, RemovesAfterTheDelayOfGameTime) {
  for (const float dt : {1.0f / 60.0f, 1.0f / 15.0f}) {
    engine::HeadlessRunner runner(dt);
    Ref<GameObject> timed(runner.world().CreateGameObject("Timed"));
    Ref<GameObject> now(runner.world().CreateGameObject("Now"));
    engine::Destroy(timed.Get(), 0.5f);
    engine::Destroy(now.Get(), 0.0f);
    runner.Step(1);
    EXPECT_FALSE(now) << "no delay: gone at the end of the frame";
    runner.world().time().timeScale = 0.0f;
    // Sixty frames are 1 s or 4 s at the two rates, both longer than the 0.5 s delay, so a timer
    // that ignored the time scale would have fired.
    runner.Step(60);
    EXPECT_TRUE(timed) << "paused time does not count";
    runner.world().time().timeScale = 1.0f;
    // Starts at 1 for the frame stepped before the pause. The limit of 100 ends the loop if the
    // object never goes; even at 1/60 s that is about 1.67 s, which fails the check below.
    int frames = 1;
    while (timed && frames < 100) {
      runner.Step(1);
      ++frames;
    }
    // Removal falls on whole frames, and 0.5 s is 7.5 frames at 1/15 s, so one frame of tolerance
    // is needed.
    EXPECT_NEAR(static_cast<float>(frames) * dt, 0.5f, dt + 1e-4f);
  }
}

}  // namespace
