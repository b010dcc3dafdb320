/*
 * Checks that RandomGenerator repeats its sequence for a given seed and keeps its results in
 * range. Draw collects a mixed sequence for comparing seeds, while the other tests pin exact first
 * values and sample the ranges many times.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/math/Random.h"

namespace {

std::vector<float> Draw(std::uint32_t seed) {
  engine::RandomGenerator g(seed);
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(static_cast<float>(g.Range(0, 55)));
    out.push_back(g.Range(-2.0f, 3.0f));
    out.push_back(g.Value());
    const glm::quat q = g.RotationUniform();
    out.push_back(q.w);
    out.push_back(g.InsideUnitSphere().x);
  }
  return out;
}

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
  EXPECT_EQ(Draw(42), Draw(42));
  EXPECT_NE(Draw(42), Draw(43));
}

TEST(Random, KnownFirstValuesPinTheMappingAcrossPlatforms) {
  // mt19937's output is fixed by the standard; these pin our own mapping to ranges.
  engine::RandomGenerator g(5489u);
  EXPECT_EQ(g.NextUInt(), 3499211612u);  // the standard's first value for the default seed
  engine::RandomGenerator h(5489u);
  // The 32-bit draw is scaled by multiply and shift: 3499211612 * 55 / 2^32 is about 44.8, which
  // gives 44. The product needs 64 bits.
  EXPECT_EQ(h.Range(0, 55), static_cast<int>((3499211612ull * 55u) >> 32));
}

TEST(Random, RangesStayInBoundsAndHitEveryValue) {
  engine::RandomGenerator g(7);
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 6000; ++i) {
    const int v = g.Range(1, 7);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 7);
    ++seen[static_cast<std::size_t>(v - 1)];
    const float f = g.Range(0.25f, 0.5f);
    ASSERT_GE(f, 0.25f);
    // The float check accepts the upper bound itself, unlike the integer range above.
    ASSERT_LE(f, 0.5f);
    ASSERT_LE(glm::length(g.InsideUnitSphere()), 1.0f + 1e-6f);
    ASSERT_NEAR(glm::length(g.RotationUniform()), 1.0f, 1e-4f);
  }
  // Each value is expected about 1000 times in 6000 draws, so 800 tolerates chance but catches a
  // missing or clearly skewed value.
  for (int count : seen) EXPECT_GT(count, 800);
  EXPECT_EQ(g.Range(5, 5), 5) << "an empty range gives its lower bound";
}

}  // namespace
