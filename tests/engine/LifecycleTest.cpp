/*
 * Checks the exact order in which components receive Awake, OnEnable, Start, Update, OnDisable and
 * OnDestroy. Probe components append their calls to the shared Events() list under the label they
 * were given, Spawner injects an action into the middle of a frame, and the tests compare the list
 * with a literal one. Events() outlives any world, so a test that reads it clears it first. The
 * table cases read it after the runner is destroyed, so teardown calls count; the stand-alone
 * tests read it while the runner still lives.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EventLog.h"
#include "engine/runner/HeadlessRunner.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::World;
using enginetest::Events;
using enginetest::Probe;
using Strings = std::vector<std::string>;

// Spawns a probe from inside another component's Update, once.
class Spawner : public Component {
 public:
  std::function<void(World&)> action;
  void Update(float) override {
    if (action) {
      Events().push_back("spawner.Update");
      // The closure runs from a local, so its captures live for the whole call whatever the call
      // does to the member.
      auto act = std::move(action);
      act(world());
    }
  }
};

struct LifecycleCase {
  const char* name;
  std::function<void(World&)> setUp;  // runs before any frame
  // Zero is allowed and leaves only what creation and teardown log.
  int frames;
  Strings expected;
  // googletest finds PrintTo by argument-dependent lookup; without it a failing case would be
  // shown as raw bytes.
  friend void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }
};

// The parameterised cases are registered as Situations/Lifecycle, so the plain TESTs below that
// reuse the name form a separate suite with the default fixture.
class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, ProducesExactlyTheDocumentedCalls) {
  const LifecycleCase& c = GetParam();
  Events().clear();
  {
    // The inner block ends the runner before the comparison, so that OnDisable and OnDestroy from
    // the world's teardown are already in the list.
    engine::HeadlessRunner runner;
    c.setUp(runner.world());
    runner.Step(c.frames);
  }
  EXPECT_EQ(Events(), c.expected);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Situations, Lifecycle,
    ::testing::Values(
        LifecycleCase{"CreatedBeforeFirstFrame",
                      [](World& w) { w.CreateGameObject("a").AddComponent<Probe>("a"); },
                      2,
                      {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update", "a.OnDisable",
                       "a.OnDestroy"}},
        LifecycleCase{"CreatedDuringAnUpdateStartsNextFrame",
                      [](World& w) {
                        // Frame 1 is spent on spawner.Update. Three frames therefore leave b two
                        // updates: it starts in frame 2 instead of joining the pass that created
                        // it.
                        w.CreateGameObject("s").AddComponent<Spawner>().action = [](World& in) {
                          in.CreateGameObject("b").AddComponent<Probe>("b");
                        };
                      },
                      3,
                      {"spawner.Update", "b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.Update",
                       "b.OnDisable", "b.OnDestroy"}},
        LifecycleCase{"InactiveObjectDoesNotWakeUntilActivated",
                      [](World& w) {
                        GameObject& go = w.CreateGameObject("c");
                        go.SetActive(false);
                        go.AddComponent<Probe>("c");
                        // A marker in the list: c.Awake has to come after it, which shows that
                        // adding a component to an inactive object wakes nothing.
                        Events().push_back("added");
                        go.SetActive(true);
                      },
                      1,
                      {"added", "c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.OnDisable",
                       "c.OnDestroy"}},
        LifecycleCase{"DisabledComponentWakesButNeitherEnablesNorStarts",
                      [](World& w) {
                        // The batch holds back waking until the probe is disabled. Without it
                        // AddComponent would wake the probe at once and log d.OnEnable. As it was
                        // never enabled, teardown gives OnDestroy without OnDisable.
                        w.BeginBatch();
                        w.CreateGameObject("d").AddComponent<Probe>("d").SetEnabled(false);
                        w.EndBatch();
                      },
                      2,
                      {"d.Awake", "d.OnDestroy"}},
        LifecycleCase{"DeactivatedDuringAFrameStopsUpdating",
                      [](World& w) {
                        GameObject& target = w.CreateGameObject("e");
                        target.AddComponent<Probe>("e");
                        engine::Ref<GameObject> ref(target);
                        // The spawner is created after the target and so updates after it: e gets
                        // its one Update in frame 1 and none in frame 2. OnDisable is logged on
                        // deactivation and is not repeated at teardown.
                        w.CreateGameObject("s").AddComponent<Spawner>().action = [ref](World&) {
                          ref->SetActive(false);
                        };
                      },
                      2,
                      {"e.Awake", "e.OnEnable", "e.Start", "e.Update", "spawner.Update",
                       "e.OnDisable", "e.OnDestroy"}},
        LifecycleCase{"BatchWakesAfterTheWholeBatchIsBuilt",
                      [](World& w) {
                        w.BeginBatch();
                        w.CreateGameObject("f").AddComponent<Probe>("f");
                        Events().push_back("built f");
                        w.CreateGameObject("g").AddComponent<Probe>("g");
                        Events().push_back("built g");
                        // Nothing wakes before this point. Waking then goes in creation order,
                        // with both of f's calls before g's. With zero frames there is no Start,
                        // yet teardown still gives OnDisable and OnDestroy.
                        w.EndBatch();
                      },
                      0,
                      {"built f", "built g", "f.Awake", "f.OnEnable", "g.Awake", "g.OnEnable",
                       "f.OnDisable", "f.OnDestroy", "g.OnDisable", "g.OnDestroy"}}),
    [](const auto& param) { return std::string(param.param.name); });

// The disabled second frame logs no Update, and the third logs OnEnable and Update without a
// second Start. The runner is still alive at the comparison, so no teardown calls appear.
TEST(Lifecycle, ReEnablingDoesNotStartAgain) {
  Events().clear();
  engine::HeadlessRunner runner;
  auto& probe = runner.world().CreateGameObject("h").AddComponent<Probe>("h");
  runner.Step(1);
  probe.SetEnabled(false);
  runner.Step(1);
  probe.SetEnabled(true);
  runner.Step(1);
  EXPECT_EQ(Events(), (Strings{"h.Awake", "h.OnEnable", "h.Start", "h.Update", "h.OnDisable",
                               "h.OnEnable", "h.Update"}));
}

// AddComponent wakes and enables the probe at once, so the disabling comes after OnEnable but
// before the first frame. The Start still owed is kept through two disabled frames and delivered
// just before the first Update.
TEST(Lifecycle, ComponentDisabledBeforeStartStartsWhenEnabled) {
  Events().clear();
  engine::HeadlessRunner runner;
  auto& probe = runner.world().CreateGameObject("i").AddComponent<Probe>("i");
  probe.SetEnabled(false);
  runner.Step(2);
  probe.SetEnabled(true);
  runner.Step(1);
  EXPECT_EQ(Events(),
            (Strings{"i.Awake", "i.OnEnable", "i.OnDisable", "i.OnEnable", "i.Start", "i.Update"}));
}

TEST(Lifecycle, ChildrenFollowTheirParentsActivity) {
  engine::HeadlessRunner runner;
  World& w = runner.world();
  GameObject& parent = w.CreateGameObject("parent");
  GameObject& child = w.CreateGameObject("child", &parent.transform());
  parent.SetActive(false);
  // ActiveSelf is the object's own flag and ignores the parent; ActiveInHierarchy also needs the
  // parent to be active.
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  EXPECT_TRUE(child.ActiveInHierarchy());
  // Once detached, the child no longer depends on the parent, so the next SetActive(false) must
  // not reach it.
  child.transform().SetParent(nullptr);
  parent.SetActive(false);
  EXPECT_TRUE(child.ActiveInHierarchy());
}

}  // namespace

namespace {

// Reads its sibling in Awake: a template's components wake only once the whole copy is built.
class SeesSibling : public engine::Component {
 public:
  bool sawChild = false;
  void Awake() override { sawChild = transform().Find("child") != nullptr; }
};

TEST(Templates, CopyIsBuiltWholeThenWokenAtItsPositionAndParent) {
  engine::HeadlessRunner runner;
  World& w = runner.world();
  GameObject& holder = w.CreateGameObject("holder");
  holder.transform().SetPosition({10.0f, 0.0f, 0.0f});
  // SeesSibling is added before the child exists, so it would record false if AddComponent woke
  // it. Instantiate has to hold back waking until this builder returns.
  const engine::Prefab token = [](GameObject& root) {
    root.SetName("token");
    root.AddComponent<SeesSibling>();
    root.world().CreateGameObject("child", &root.transform()).AddComponent<Probe>("child");
  };
  Events().clear();
  GameObject& copy = w.Instantiate(token, {1.0f, 2.0f, 0.0f},
                                   glm::angleAxis(1.0f, glm::vec3(0, 0, 1)), &holder.transform());
  EXPECT_TRUE(copy.GetComponent<SeesSibling>()->sawChild);
  EXPECT_EQ(Events(), (Strings{"child.Awake", "child.OnEnable"}));
  EXPECT_EQ(copy.transform().Parent(), &holder.transform());
  EXPECT_NEAR(copy.transform().Position().x, 1.0f, 1e-5f) << "position is in world space";
  // The holder sits at x = 10 without rotation or scaling, so world x = 1 becomes local 1 - 10 =
  // -9.
  EXPECT_NEAR(copy.transform().LocalPosition().x, -9.0f, 1e-5f);
  GameObject& second = w.Instantiate(token);
  EXPECT_NE(&second, &copy) << "every copy is a new object";
}

}  // namespace
