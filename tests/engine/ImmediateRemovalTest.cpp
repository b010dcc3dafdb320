/*
 * Checks that DestroyImmediate finishes a removal before it returns: hooks run, references empty
 * and the object leaves the world's list. Probe components write their hooks to a shared static
 * log, which the tests clear after setup so that it holds just the removal's entries.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EventLog.h"
#include "engine/runner/HeadlessRunner.h"

namespace {

using engine::GameObject;
using engine::Ref;
using enginetest::Events;
using enginetest::Probe;

// Compares addresses without following the pointer, so it can be asked about an object that is
// already gone.
bool Listed(const engine::World& world, const GameObject* object) {
  const auto& all = world.Objects();
  return std::any_of(all.begin(), all.end(), [&](const auto& o) { return o.get() == object; });
}

TEST(ImmediateRemoval, RunsTheHooksAndEmptiesReferencesBeforeReturning) {
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  GameObject& parent = world.CreateGameObject("parent");
  parent.AddComponent<Probe>("parent");
  GameObject& child = world.CreateGameObject("child", &parent.transform());
  child.AddComponent<Probe>("child");
  GameObject& bystander = world.CreateGameObject("bystander");
  runner.Step(1);
  Events().clear();
  Ref<GameObject> parentRef(parent);
  Ref<GameObject> childRef(child);
  // Taken beforehand, because the parent reference must not be used once the object is destroyed.
  GameObject* const parentAddress = &parent;

  engine::DestroyImmediate(&parent);

  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(Listed(world, parentAddress));
  EXPECT_TRUE(Listed(world, &bystander));
  // Children go before their parent, and each object is disabled before it is destroyed.
  const std::vector<std::string> expected = {"child.OnDisable", "child.OnDestroy",
                                             "parent.OnDisable", "parent.OnDestroy"};
  EXPECT_EQ(Events(), expected);
  Events().clear();
  runner.Step(1);  // the end-of-frame flush finds nothing left to do
  // The bystander carries no Probe, so an entry here would have to come from a removed object.
  EXPECT_TRUE(Events().empty());
}

TEST(ImmediateRemoval, AnObjectAlreadyMarkedForRemovalGoesAtOnceAndOnlyOnce) {
  engine::HeadlessRunner runner;
  GameObject& doomed = runner.world().CreateGameObject("doomed");
  doomed.AddComponent<Probe>("doomed");
  Ref<GameObject> ref(doomed);
  Events().clear();
  // Destroy leaves the object waiting for the end of the frame; the immediate call completes that
  // removal, and the later flush must not run the hooks again.
  engine::Destroy(&doomed);
  engine::DestroyImmediate(&doomed);
  EXPECT_FALSE(ref);
  engine::DestroyImmediate(ref.Get());  // empty reference: nothing happens
  runner.Step(1);
  const std::vector<std::string> expected = {"doomed.OnDisable", "doomed.OnDestroy"};
  EXPECT_EQ(Events(), expected);
}

// Removes another object at once from its Update; the removed one must not update afterwards.
class ImmediateRemover : public engine::Component {
 public:
  // Held as a Ref so that it empties with the target; later updates then pass null, which does
  // nothing.
  Ref<GameObject> target;
  void Update(float) override { engine::DestroyImmediate(target.Get()); }
};

TEST(ImmediateRemoval, DuringTheUpdatePassTheRemovedObjectIsSkipped) {
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  // Created before the target because equal execution orders update in start order; the other way
  // round, the target would update once.
  auto& remover = world.CreateGameObject("remover").AddComponent<ImmediateRemover>();
  GameObject& target = world.CreateGameObject("target");
  target.AddComponent<Probe>("target");
  remover.target = Ref<GameObject>(target);
  runner.Step(1);  // both start; the remover updates first and removes the target
  // Counts one entry instead of comparing the whole log, which also holds the target's startup and
  // removal hooks.
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "target.Update"), 0);
  runner.Step(2);
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "target.Update"), 0);
  // The log outlives the test, so it is emptied for the next one.
  Events().clear();
}

}  // namespace
