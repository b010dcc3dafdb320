/*
 * Checks that a WorldStatic variable keeps a separate value for each world, starting from its
 * initial value, and that access goes to the world current on the calling thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/World.h"

namespace {

engine::WorldStatic<int> gCounter{10};

TEST(WorldStatic, EachWorldStartsFromTheInitialValue) {
  {
    engine::World first;
    EXPECT_EQ(gCounter.Get(), 10);
    gCounter = 99;
    EXPECT_EQ(gCounter.Get(), 99);
  }
  engine::World second;
  EXPECT_EQ(gCounter.Get(), 10) << "a world must not see the previous world's value";
}

TEST(WorldStatic, WorldsOnOtherThreadsAreIndependent) {
  engine::World mine;
  gCounter = 1;
  int seenOnThread = 0;
  std::thread t([&] {
    engine::World theirs;
    gCounter = 2;
    seenOnThread = gCounter.Get();
  });
  // Joining first orders the thread's write before the read below.
  t.join();
  EXPECT_EQ(seenOnThread, 2);
  EXPECT_EQ(gCounter.Get(), 1);
}

}  // namespace
