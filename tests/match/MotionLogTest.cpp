#include <gtest/gtest.h>

#include "engine/runner/HeadlessRunner.h"
#include "game/match/TokenMotionLog.h"

namespace {

using game::match::TokenMotionLog;

class Sleeper : public engine::Component {
 public:
  void Update(float) override {}
};

// A recorded move wakes exactly the sleepers whose reach it touches (its own reach included),
// however far apart the sleepers lie; a sleeper woken once is not woken again until it sleeps.
TEST(MotionLog, AMoveWakesOnlyTheSleepersWithinItsReach) {
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  TokenMotionLog log;
  auto& near = world.CreateGameObject("near").AddComponent<Sleeper>();
  auto& far = world.CreateGameObject("far").AddComponent<Sleeper>();
  const std::uint32_t nearWatch = log.SleepUntilMotion(near, TokenMotionLog::kNoWatch, {0, 0}, 1);
  const std::uint32_t farWatch = log.SleepUntilMotion(far, TokenMotionLog::kNoWatch, {9, -4}, 1);
  EXPECT_TRUE(near.UpdateAsleep());
  EXPECT_TRUE(far.UpdateAsleep());

  const engine::Handle token{};
  log.Record(token, {1.7f, 0.0f}, 0.6f);  // 1.7 from near: beyond 1 + 0.6
  EXPECT_TRUE(near.UpdateAsleep());
  log.Record(token, {1.5f, 0.0f}, 0.6f);
  EXPECT_FALSE(near.UpdateAsleep());
  EXPECT_TRUE(far.UpdateAsleep());

  log.Record(token, {9.5f, -4.5f}, 0.2f);
  EXPECT_FALSE(far.UpdateAsleep());

  // Asleep again at the same watches; a move between them wakes neither.
  EXPECT_EQ(log.SleepUntilMotion(near, nearWatch, {0, 0}, 1), nearWatch);
  EXPECT_EQ(log.SleepUntilMotion(far, farWatch, {9, -4}, 1), farWatch);
  log.Record(token, {4.5f, -2.0f}, 0.6f);
  EXPECT_TRUE(near.UpdateAsleep());
  EXPECT_TRUE(far.UpdateAsleep());
}

}  // namespace
