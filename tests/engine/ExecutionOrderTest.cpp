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

}  // namespace
