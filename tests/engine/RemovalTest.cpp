/*
 * Checks that Destroy only marks its target and that the removal takes place by the end of the
 * next stepped frame. Refs show the moment: they read the target until then and null afterwards.
 * Counter reports updates through an int held by the test, and Probe logs the order of the removal
 * hooks.
 */
#include <gtest/gtest.h>

#include "EventLog.h"
#include "engine/runner/HeadlessRunner.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using enginetest::Events;
using enginetest::Probe;

class Counter : public Component {
 public:
  int updates = 0;
  int* external = nullptr;  // owned by the test, outlives the component
  void Update(float) override {
    ++updates;
    // This count can still be read after removal, when the component's own is gone.
    if (external) ++*external;
  }
};

// Removes a target during its own Update; the target must not update later in the same frame.
class Remover : public Component {
 public:
  Ref<GameObject> target;
  void Update(float) override { engine::Destroy(target.Get()); }
};

TEST(Removal, ReferencesStayValidUntilTheEndOfTheFrameThenReadEmpty) {
  engine::HeadlessRunner runner;
  GameObject& go = runner.world().CreateGameObject("doomed");
  auto& counter = go.AddComponent<Counter>();
  int updates = 0;
  counter.external = &updates;
  Ref<GameObject> objectRef(go);
  Ref<Counter> componentRef(counter);

  engine::Destroy(&go);
  EXPECT_TRUE(objectRef);  // still there within the frame
  EXPECT_TRUE(go.IsDestroyPending());
  // The update pass must skip the pending object, and the end of the frame empties both
  // references, since a component goes with its object.
  runner.Step(1);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(objectRef.Get(), nullptr);
  EXPECT_EQ(updates, 0) << "a removed object must not update";
}

TEST(Removal, RemovingTwiceOrThroughAStaleReferenceDoesNothing) {
  engine::HeadlessRunner runner;
  GameObject& first = runner.world().CreateGameObject("first");
  Ref<GameObject> stale(first);
  engine::Destroy(&first);
  // The object still exists but is already pending, so the repeated request must have no further
  // effect.
  engine::Destroy(&first);
  runner.Step(1);
  // A new object may reuse the slot; the stale reference must not reach it.
  GameObject& second = runner.world().CreateGameObject("second");
  EXPECT_EQ(stale.Get(), nullptr);
  // stale reads null here, so this passes a null pointer to Destroy; finding second after the step
  // shows that nothing else was removed.
  engine::Destroy(stale.Get());
  runner.Step(1);
  EXPECT_EQ(runner.world().Find("second"), &second);
}

TEST(Removal, ChildrenGoWithTheirParentAndHooksRun) {
  Events().clear();
  engine::HeadlessRunner runner;
  GameObject& parent = runner.world().CreateGameObject("parent");
  parent.AddComponent<Probe>("p");
  GameObject& child = runner.world().CreateGameObject("child", &parent.transform());
  child.AddComponent<Probe>("c");
  Ref<GameObject> childRef(child);
  runner.Step(1);
  // Drops the waking and first-frame entries so that only the removal hooks are compared.
  Events().clear();
  engine::Destroy(&parent);
  runner.Step(1);
  EXPECT_FALSE(childRef);
  // The child finishes both of its hooks before the parent's begin.
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_TRUE(runner.world().Objects().empty());
}

// Creation order matters: the remover comes first and so updates first. At that point the victim
// is only pending, not gone, and the same pass has to leave it out.
TEST(Removal, ObjectRemovedEarlierInTheUpdatePassIsSkipped) {
  engine::HeadlessRunner runner;
  auto& remover = runner.world().CreateGameObject("remover").AddComponent<Remover>();
  GameObject& victim = runner.world().CreateGameObject("victim");
  int updates = 0;
  victim.AddComponent<Counter>().external = &updates;
  remover.target = Ref<GameObject>(victim);
  runner.Step(1);
  EXPECT_EQ(updates, 0);
}

TEST(Removal, RemovingOneComponentKeepsTheObject) {
  engine::HeadlessRunner runner;
  GameObject& go = runner.world().CreateGameObject("keep");
  auto& counter = go.AddComponent<Counter>();
  Ref<Counter> ref(counter);
  runner.Step(1);
  // Only the component is marked; after the step its Ref is empty and lookup finds nothing, while
  // the object stays.
  engine::Destroy(&counter);
  runner.Step(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go.GetComponent<Counter>(), nullptr);
  EXPECT_EQ(runner.world().Find("keep"), &go);
}

}  // namespace
