#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runner/HeadlessRunner.h"

namespace {

std::vector<std::string>& Order() {
  static std::vector<std::string> order;
  return order;
}

// Logs its label on every update; the order value comes from the type.
template <int Order_>
class Ordered : public engine::Component {
 public:
  static constexpr int kExecutionOrder = Order_;
  explicit Ordered(std::string label) : label_(std::move(label)) {}
  void Update(float) override { Order().push_back(label_); }

 private:
  std::string label_;
};

class Unordered : public engine::Component {
 public:
  explicit Unordered(std::string label) : label_(std::move(label)) {}
  void Update(float) override { Order().push_back(label_); }

 private:
  std::string label_;
};

TEST(ExecutionOrder, LowerOrdersUpdateFirstAndEqualOrdersKeepStartOrder) {
  Order().clear();
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  world.CreateGameObject("a").AddComponent<Unordered>("plain1");
  world.CreateGameObject("b").AddComponent<Ordered<-100>>("early1");
  world.CreateGameObject("c").AddComponent<Ordered<50>>("late");
  world.CreateGameObject("d").AddComponent<Ordered<-200>>("earliest");
  world.CreateGameObject("e").AddComponent<Unordered>("plain2");
  world.CreateGameObject("f").AddComponent<Ordered<-100>>("early2");
  runner.Step();
  const std::vector<std::string> expected{"earliest", "early1", "early2",
                                          "plain1",   "plain2", "late"};
  EXPECT_EQ(Order(), expected);

  // A component started later still takes its place by order, not at the end.
  Order().clear();
  world.CreateGameObject("g").AddComponent<Ordered<-300>>("newFirst");
  runner.Step();
  ASSERT_FALSE(Order().empty());
  EXPECT_EQ(Order().front(), "newFirst");
  EXPECT_EQ(Order().back(), "late");
}

// A sleeping component is skipped until it is woken, and then updates in its old place.
TEST(ExecutionOrder, ASleepingComponentKeepsItsPlaceInTheOrder) {
  Order().clear();
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  world.CreateGameObject("a").AddComponent<Unordered>("first");
  auto& sleeper = world.CreateGameObject("b").AddComponent<Unordered>("sleeper");
  world.CreateGameObject("c").AddComponent<Unordered>("last");
  runner.Step();
  sleeper.SetUpdateAsleep(true);
  Order().clear();
  runner.Step();
  EXPECT_EQ(Order(), (std::vector<std::string>{"first", "last"}));
  sleeper.SetUpdateAsleep(false);
  Order().clear();
  runner.Step();
  EXPECT_EQ(Order(), (std::vector<std::string>{"first", "sleeper", "last"}));
}

// Wakes or puts to sleep another component from its own Update, as a board cell woken by a
// token's move is.
class Waker : public engine::Component {
 public:
  Waker(std::string label, bool asleep) : label_(std::move(label)), asleep_(asleep) {}
  void Update(float) override {
    Order().push_back(label_);
    if (engine::Component* t = target.Get()) t->SetUpdateAsleep(asleep_);
  }
  engine::Ref<engine::Component> target;

 private:
  std::string label_;
  bool asleep_;
};

// A change of sleep during the pass counts from the changed component's own place on: later in
// the order it applies in this frame, earlier it applies from the next one.
TEST(ExecutionOrder, SleepChangedDuringThePassAppliesAtTheComponentsOwnPlace) {
  Order().clear();
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  auto& wakeLater = world.CreateGameObject("a").AddComponent<Waker>("wakeLater", false);
  auto& later = world.CreateGameObject("b").AddComponent<Unordered>("later");
  auto& sleepLast = world.CreateGameObject("c").AddComponent<Waker>("sleepLast", true);
  auto& last = world.CreateGameObject("d").AddComponent<Unordered>("last");
  auto& wakeEarlier = world.CreateGameObject("e").AddComponent<Waker>("wakeEarlier", false);
  runner.Step();
  later.SetUpdateAsleep(true);
  Order().clear();
  wakeLater.target = engine::Ref<engine::Component>(later);
  sleepLast.target = engine::Ref<engine::Component>(last);
  runner.Step();
  EXPECT_EQ(Order(), (std::vector<std::string>{"wakeLater", "later", "sleepLast", "wakeEarlier"}));

  // "wakeEarlier" wakes "last" after its turn: it updates again from the next frame on.
  wakeLater.target = {};
  sleepLast.target = {};
  wakeEarlier.target = engine::Ref<engine::Component>(last);
  Order().clear();
  runner.Step();
  EXPECT_EQ(Order(), (std::vector<std::string>{"wakeLater", "later", "sleepLast", "wakeEarlier"}));
  Order().clear();
  runner.Step();
  EXPECT_EQ(Order(),
            (std::vector<std::string>{"wakeLater", "later", "sleepLast", "last", "wakeEarlier"}));
}

// A component removed at once by an earlier one in the same pass is not updated.
TEST(ExecutionOrder, AComponentRemovedDuringThePassIsSkipped) {
  Order().clear();
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  engine::GameObject& victim = world.CreateGameObject("v");
  struct Remover : engine::Component {
    engine::Ref<engine::GameObject> victim;
    void Update(float) override {
      Order().push_back("remover");
      engine::DestroyImmediate(victim.Get());
    }
  };
  auto& remover = world.CreateGameObject("r").AddComponent<Remover>();
  victim.AddComponent<Unordered>("removed");
  world.CreateGameObject("l").AddComponent<Unordered>("last");
  runner.Step();
  EXPECT_EQ(Order(), (std::vector<std::string>{"remover", "removed", "last"}));
  Order().clear();
  remover.victim = engine::Ref<engine::GameObject>(victim);
  runner.Step();
  EXPECT_EQ(Order(), (std::vector<std::string>{"remover", "last"}));
}

}  // namespace

namespace {
std::vector<std::string> Labels(const std::string& prefix, int from, int to, int step = 1) {
  std::vector<std::string> labels;
  for (int i = from; i < to; i += step) labels.push_back(prefix + std::to_string(i));
  return labels;
}
}  // namespace

// Many components of one order (more than one word of the schedule's awake bits), some asleep,
// many removed (the schedule packs its places again), and a new execution order started between
// two known ones: order, sleep and wake stay right throughout.
TEST(ExecutionOrder, OrderAndSleepSurviveManyComponentsRemovalsAndANewOrder) {
  Order().clear();
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  std::vector<engine::GameObject*> objects;
  std::vector<Unordered*> plain;
  for (int i = 0; i < 150; ++i) {
    objects.push_back(&world.CreateGameObject("p"));
    plain.push_back(&objects.back()->AddComponent<Unordered>("p" + std::to_string(i)));
  }
  auto& late = world.CreateGameObject("late").AddComponent<Ordered<50>>("late");
  runner.Step();
  for (int i = 1; i < 150; i += 2) plain[static_cast<std::size_t>(i)]->SetUpdateAsleep(true);
  for (int i = 0; i < 100; i += 2) engine::Destroy(objects[static_cast<std::size_t>(i)]);
  runner.Step();  // the removals are flushed at the end of this frame
  Order().clear();
  runner.Step();
  std::vector<std::string> expected = Labels("p", 100, 150, 2);
  expected.push_back("late");
  EXPECT_EQ(Order(), expected);

  // The sleepers woken come back at their places; a new order between 0 and 50 goes between.
  for (int i = 1; i < 150; i += 2) plain[static_cast<std::size_t>(i)]->SetUpdateAsleep(false);
  world.CreateGameObject("middle").AddComponent<Ordered<10>>("middle");
  late.SetUpdateAsleep(true);
  runner.Step();
  late.SetUpdateAsleep(false);
  Order().clear();
  runner.Step();
  expected = Labels("p", 1, 100, 2);
  for (const std::string& label : Labels("p", 100, 150)) expected.push_back(label);
  expected.push_back("middle");
  expected.push_back("late");
  EXPECT_EQ(Order(), expected);
}
