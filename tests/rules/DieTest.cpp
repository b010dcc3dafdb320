#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>

#include "game/rules/Die.h"
#include "game/rules/Mt19937.h"

namespace {

using game::rules::Die;

TEST(RulesDie, FairFacesAndNoMoreThanEightRollsWithoutASix) {
  Die die = Die::Seeded(7);
  std::array<int, 7> counts{};
  int dry = 0;
  int longest = 0;
  for (int i = 0; i < 120000; ++i) {
    const int n = die.Roll();
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 6);
    ++counts[static_cast<std::size_t>(n)];
    dry = n == 6 ? 0 : dry + 1;
    longest = std::max(longest, dry);
  }
  EXPECT_LE(longest, 7) << "the seventh or eighth dry roll is a six";
  EXPECT_GE(longest, 6);
  for (int face = 1; face <= 5; ++face) EXPECT_NEAR(counts[face] / 120000.0, 0.158, 0.01);
  EXPECT_GT(counts[6] / 120000.0, 1.0 / 6.0) << "forced sixes come on top of fair ones";
}

TEST(RulesDie, ASeedRepeatsItsRolls) {
  Die a = Die::Seeded(42), b = Die::Seeded(42), c = Die::Seeded(43);
  bool differs = false;
  for (int i = 0; i < 200; ++i) {
    const int n = a.Roll();
    EXPECT_EQ(n, b.Roll());
    differs = differs || n != c.Roll();
  }
  EXPECT_TRUE(differs);
}

// The die's generator twists each word as it is drawn; the words are still the standard
// generator's, through the first twist and the second (words 624 and 1248 on).
TEST(RulesDie, TheGeneratorGivesTheStandardTwistersWords) {
  for (const std::uint32_t seed : {0u, 1u, 5489u, 0x9E3779B9u, 0xFFFFFFFFu}) {
    game::rules::Mt19937 ours(seed);
    std::mt19937 standard(seed);
    for (int i = 0; i < 2000; ++i) {
      ASSERT_EQ(ours(), standard()) << "seed " << seed << ", word " << i;
    }
  }
}

// The seeded stream by its definition: each word of the standard generator gives four bytes,
// lowest first, handed to the die through its byte interface.
struct StandardWordBytes final : game::rules::DieBytes {
  explicit StandardWordBytes(std::uint32_t seed) : engine(seed) {}
  std::uint8_t Next() override {
    if (left == 0) {
      word = static_cast<std::uint32_t>(engine());
      left = 4;
    }
    const auto byte = static_cast<std::uint8_t>(word & 0xFFu);
    word >>= 8;
    --left;
    return byte;
  }
  std::mt19937 engine;
  std::uint32_t word = 0;
  int left = 0;
};

TEST(RulesDie, ASeededDieRollsItsStreamsDefinition) {
  for (const std::uint32_t seed : {1u, 11u, 5489u}) {
    Die seeded = Die::Seeded(seed);
    Die defined(std::make_unique<StandardWordBytes>(seed));
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(seeded.Roll(), defined.Roll()) << "roll " << i;
  }
}

}  // namespace
