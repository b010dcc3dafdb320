#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::World;

TEST(Worlds, ARefReadsEmptyInAnyWorldButItsOwn) {
  auto first = std::make_unique<World>();
  GameObject& board = first->CreateGameObject("Board");
  const Ref<GameObject> fromFirst(board);
  ASSERT_EQ(fromFirst.Get(), &board);

  // The second world's first object takes the same slot and generation as the first's.
  auto second = std::make_unique<World>();
  GameObject& other = second->CreateGameObject("Other");
  const Ref<GameObject> fromSecond(other);
  ASSERT_EQ(other.GetHandle().index, board.GetHandle().index);
  ASSERT_EQ(other.GetHandle().generation, board.GetHandle().generation);
  EXPECT_EQ(fromFirst.Get(), nullptr);
  EXPECT_FALSE(fromFirst);
  EXPECT_EQ(fromSecond.Get(), &other);
  EXPECT_NE(fromFirst, fromSecond);

  // Back in the first world its Ref reads its object again, and the other one reads empty.
  second.reset();
  ASSERT_EQ(World::CurrentOrNull(), first.get());
  EXPECT_EQ(fromFirst.Get(), &board);
  EXPECT_EQ(fromSecond.Get(), nullptr);
}

TEST(Worlds, AWorldGoneWhileCurrentLeavesOnlyALiveWorldCurrent) {
  ASSERT_EQ(World::CurrentOrNull(), nullptr);
  {
    // The one before comes back while it lives.
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    second.reset();
    EXPECT_EQ(World::CurrentOrNull(), first.get());
  }
  EXPECT_EQ(World::CurrentOrNull(), nullptr);
  {
    // Gone before it: no world is current afterwards.
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    first.reset();
    EXPECT_EQ(World::CurrentOrNull(), second.get());
    second.reset();
    EXPECT_EQ(World::CurrentOrNull(), nullptr);
  }
  {
    // A world that is not current goes without changing which one is.
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    auto third = std::make_unique<World>();
    second.reset();
    EXPECT_EQ(World::CurrentOrNull(), third.get());
    third.reset();  // the one before it is gone
    EXPECT_EQ(World::CurrentOrNull(), nullptr);
    EXPECT_NE(first, nullptr);
  }
}

}  // namespace
