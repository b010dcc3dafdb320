// The die's and the tokens' looks paint with the style of the carrier switched on last that is
// still on, so the shop's manager can switch a shelf's objects in any order.
#include <gtest/gtest.h>

#include "content/look/DieLook.h"
#include "content/look/TokenLook.h"
#include "engine/runner/HeadlessRunner.h"

namespace {

using look::DieStyleCarrier;
using styles::DieStyle;

TEST(StyleCarrier, TheLastCarrierSwitchedOnThatIsStillOnWins) {
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  EXPECT_EQ(DieStyleCarrier::Active(), DieStyle::Classic) << "no carrier: the classic style";
  engine::GameObject& classic = world.CreateGameObject("ClassicDie");
  classic.AddComponent<DieStyleCarrier>(DieStyle::Classic);
  engine::GameObject& gold = world.CreateGameObject("GoldDie");
  gold.SetActive(false);
  gold.AddComponent<DieStyleCarrier>(DieStyle::Gold);
  engine::GameObject& marble = world.CreateGameObject("MarbleDie");
  marble.SetActive(false);
  marble.AddComponent<DieStyleCarrier>(DieStyle::Marble);
  runner.Step();
  EXPECT_EQ(DieStyleCarrier::Active(), DieStyle::Classic);

  gold.SetActive(true);  // a selected item switches its object on, then the classic one off
  classic.SetActive(false);
  EXPECT_EQ(DieStyleCarrier::Active(), DieStyle::Gold);
  marble.SetActive(true);  // two selected (one that cannot be deselected): the later one shows
  EXPECT_EQ(DieStyleCarrier::Active(), DieStyle::Marble);
  marble.SetActive(false);
  EXPECT_EQ(DieStyleCarrier::Active(), DieStyle::Gold);
  world.Destroy(&gold);
  runner.Step();
  EXPECT_EQ(DieStyleCarrier::Active(), DieStyle::Classic) << "a removed carrier counts no more";
  EXPECT_EQ(look::TokenStyleCarrier::Active(), styles::TokenStyle::Classic)
      << "the tokens' carriers are apart from the die's";
}

}  // namespace
