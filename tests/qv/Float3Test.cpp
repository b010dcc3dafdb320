/*
 * Pins down how float3 compares, calculates and prints, along with the Guid hash and one
 * Locomotion_Vec4 constructor. Operators such as == and < look at the coordinates alone, while
 * Equals and GetHashCode follow RecommendationId, so two values can be equal in one sense and
 * different in the other. Results of arithmetic come out with an empty id.
 */
#include <gtest/gtest.h>

#include <optional>

#include "qv/types/Locomotion_Vec4.h"
#include "qv/types/float3.h"

namespace {

using qv::float3;

// Equals takes a float3 or nothing; a value of another type does not compile.
template <typename T>
concept EqualsAccepts = requires(const float3& a, T other) {
  a.Equals(other);
};
static_assert(EqualsAccepts<float3>);
static_assert(EqualsAccepts<std::nullopt_t>);
static_assert(!EqualsAccepts<int>);
// A glm::vec3 is refused although it can be added to a float3, because it has no id to compare.
static_assert(!EqualsAccepts<glm::vec3>);

TEST(Float3, CoordinateComparisonsHoldOnlyWhenTrueForAllThreeCoordinates) {
  struct Case {
    float3 a, b;
    bool eq, ne, lt, le, gt, ge;
  };
  // One tied coordinate defeats <, > and !=, as the 2 does in (1, 2, 3) against (2, 2, 4). That is
  // why <= is not the negation of >: for (5, 5, 5) against (4, 5, 4) both are false.
  const Case cases[] = {
      {{1, 2, 3}, {1, 2, 3}, true, false, false, true, false, true},
      // Neither == nor !=: != asks for every coordinate to differ.
      {{1, 2, 3}, {1, 5, 6}, false, false, false, true, false, false},
      {{1, 2, 3}, {4, 5, 6}, false, true, true, true, false, false},
      {{1, 2, 3}, {2, 3, 4}, false, true, true, true, false, false},
      {{1, 2, 3}, {2, 2, 4}, false, false, false, true, false, false},
      {{5, 5, 5}, {4, 5, 4}, false, false, false, false, false, true},
      {{5, 6, 7}, {4, 5, 6}, false, true, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a.ToString() + " vs " + c.b.ToString());
    EXPECT_EQ(c.a == c.b, c.eq);
    EXPECT_EQ(c.a != c.b, c.ne);
    EXPECT_EQ(c.a < c.b, c.lt);
    EXPECT_EQ(c.a <= c.b, c.le);
    EXPECT_EQ(c.a > c.b, c.gt);
    EXPECT_EQ(c.a >= c.b, c.ge);
  }
}

TEST(Float3, EqualsComparesTheIdentityNotTheCoordinates) {
  float3 a(1, 2, 3);
  const float3 b(7, 8, 9);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_FALSE(a.Equals(std::nullopt));

  a.RecommendationId = engine::Guid::FromWords(0x0123456789abcdefULL, 0x1122334455667788ULL);
  EXPECT_FALSE(a.Equals(b));
  EXPECT_FALSE(b.Equals(a));
  // Different ids can share a hash in general, so this inequality holds for the chosen words and
  // is not a rule.
  EXPECT_NE(a.GetHashCode(), b.GetHashCode());
  float3 c(7, 8, 9);
  c.RecommendationId = a.RecommendationId;
  EXPECT_TRUE(a.Equals(c));
  EXPECT_FALSE(a == c);  // the coordinates still differ
  EXPECT_EQ(a.GetHashCode(), c.GetHashCode());
}

TEST(Float3, ArithmeticIsPerComponentAndDropsTheIdentity) {
  float3 a(6, 8, 10);
  // An id on the left operand gives the arithmetic something to drop; with both ids empty the
  // check in the loop would prove nothing.
  a.RecommendationId = engine::Guid::FromWords(1, 2);
  const float3 b(2, 4, 5);
  const glm::vec3 v(0.5f, 1.0f, -1.0f);
  struct Case {
    float3 result;
    glm::vec3 expected;
  };
  const Case cases[] = {
      {a + b, {8, 12, 15}}, {a - b, {4, 4, 5}},    {a * b, {12, 32, 50}},
      {a / b, {3, 2, 2}},   {a + v, {6.5f, 9, 9}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<glm::vec3>(c.result), c.expected);
    EXPECT_TRUE(c.result.RecommendationId.IsEmpty());
  }
  const glm::vec3 converted = a;
  EXPECT_EQ(converted, glm::vec3(6, 8, 10));
}

TEST(Float3, ToStringWritesTheShortestFloatText) {
  EXPECT_EQ(float3(1.5f, 2, 3).ToString(), "(1.5, 2, 3)");
  // The last value needs eight significant digits, so a fixed six-digit format would lose its
  // fraction.
  EXPECT_EQ(float3(-0.1f, 1e-7f, 123456.75f).ToString(), "(-0.1, 1e-07, 123456.75)");
  EXPECT_EQ(float3().ToString(), "(0, 0, 0)");
}

TEST(Float3, GuidHashIsTheExclusiveOrOfItsFourWords) {
  EXPECT_EQ(engine::Guid{}.HashCode(), 0);
  // Words (little-endian) 0x04030201 ^ 0x08070605 ^ 0x0c0b0a09 ^ 0x100f0e0d.
  engine::Guid g;
  // Bytes 1 to 16 make four distinct words, whose exclusive or is 0x10000000.
  for (std::size_t i = 0; i < 16; ++i) g.bytes[i] = static_cast<std::uint8_t>(i + 1);
  EXPECT_EQ(g.HashCode(), 0x04030201 ^ 0x08070605 ^ 0x0c0b0a09 ^ 0x100f0e0d);
  EXPECT_FALSE(g.IsEmpty());
}

TEST(LocomotionVec4, TakesTheForwardSpeedAsAWholeNumber) {
  const qv::Locomotion_Vec4 speeds(3, 1.5f, 2.0f, 2.25f);
  EXPECT_EQ(speeds.forwardSpeed(), 3.0f);
  EXPECT_EQ(speeds.backwardSpeed(), 1.5f);
  EXPECT_EQ(speeds.rightSpeed(), 2.0f);
  EXPECT_EQ(speeds.leftSpeed(), 2.25f);
}

}  // namespace
