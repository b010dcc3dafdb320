// The sealed die's stream and rule: the pinned vector of the rule, the rejection and the forced
// six on bytes chosen to show them, and the digests against published values.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "game/record/SealedDice.h"
#include "platform/crypto/SealedDie.h"

namespace {

using game::record::SealedDie;
using game::rules::Die;

// Hands out the given bytes, then fails the test.
struct FixedBytes final : game::rules::DieBytes {
  explicit FixedBytes(std::vector<std::uint8_t> bytes) : left(bytes.begin(), bytes.end()) {}
  std::uint8_t Next() override {
    if (left.empty()) {
      ADD_FAILURE() << "the die drew more bytes than the test gave";
      return 0;
    }
    const std::uint8_t b = left.front();
    left.pop_front();
    return b;
  }
  std::deque<std::uint8_t> left;
};

TEST(SealedDie, SeedFortyTwoGivesThePinnedSecretSealAndRolls) {
  const crypto::DieSecret secret = crypto::DieSecretFromSeed(42);
  EXPECT_EQ(crypto::ToHex(secret),
            "7b3ef04cdef8b84f0fbb1a9d8196739acc784ca0245845c3fadf131a8f98c19e");
  EXPECT_EQ(crypto::DieSeal(secret),
            "9c65ea268d086abcc2f1d81691faa7efe55657748882ab374e2aea1f318431b7");
  Die die = SealedDie(secret);
  std::vector<int> rolls;
  for (int i = 0; i < 20; ++i) rolls.push_back(die.Roll());
  EXPECT_EQ(rolls, (std::vector<int>{1, 6, 1, 1, 1, 4, 1, 5, 6, 1, 4, 2, 6, 1, 6, 4, 6, 4, 2, 5}));
}

TEST(SealedDie, StreamIsTheHmacOfEachCounterInTurn) {
  const crypto::DieSecret secret = crypto::DieSecretFromSeed(7);
  crypto::DieByteStream stream(secret);
  for (std::uint64_t counter = 0; counter < 3; ++counter) {
    const std::array<std::uint8_t, 8> message{0, 0, 0, 0,
                                              0, 0, 0, static_cast<std::uint8_t>(counter)};
    for (const std::uint8_t expected : crypto::HmacSha256(secret, message)) {
      ASSERT_EQ(stream.Next(), expected) << "block " << counter;
    }
  }
}

TEST(SealedDie, RejectsTheBytesThatWouldBiasTheDraw) {
  struct Case {
    std::vector<std::uint8_t> bytes;  // the six limit's byte first
    int roll;
  };
  // Below(2) keeps every byte; Below(6) rejects 252 to 255 (256 % 6 = 4 of them).
  const Case cases[] = {
      {{0, 251}, 6},               // 251 % 6 = 5
      {{255, 252, 0}, 1},          // 252 rejected, 0 kept
      {{1, 255, 254, 253, 9}, 4},  // three rejected, 9 % 6 = 3
  };
  for (const Case& c : cases) {
    auto owned = std::make_unique<FixedBytes>(c.bytes);
    const FixedBytes& bytes = *owned;
    Die die(std::move(owned));
    EXPECT_EQ(die.Roll(), c.roll);
    EXPECT_TRUE(bytes.left.empty());
  }
}

TEST(SealedDie, ForcesASixWhenTheDryStreakReachesItsLimitAndDrawsANewOne) {
  for (const int limitByte : {0, 1}) {
    const int limit = 7 + limitByte;
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(limitByte)};
    bytes.insert(bytes.end(), limit, 0);  // every drawn number a one
    bytes.push_back(1);                   // the new limit: 8
    bytes.insert(bytes.end(), 8, 0);
    bytes.push_back(0);  // and the limit after it
    auto owned = std::make_unique<FixedBytes>(bytes);
    const FixedBytes& source = *owned;
    Die die(std::move(owned));
    for (int i = 1; i < limit; ++i) EXPECT_EQ(die.Roll(), 1) << "limit " << limit;
    EXPECT_EQ(die.Roll(), 6) << "the forced six at limit " << limit;
    for (int i = 1; i < 8; ++i) EXPECT_EQ(die.Roll(), 1) << "after the forced six";
    EXPECT_EQ(die.Roll(), 6) << "the next forced six, at the new limit";
    EXPECT_TRUE(source.left.empty());
  }
}

TEST(SealedDie, ARolledSixStartsTheDryStreakAgain) {
  // Limit 7: six ones, a drawn six, then six ones and the forced six.
  std::vector<std::uint8_t> bytes{0};
  bytes.insert(bytes.end(), 6, 0);
  bytes.push_back(5);
  bytes.insert(bytes.end(), 7, 0);
  bytes.push_back(0);  // the limit drawn after the forced six
  Die die(std::make_unique<FixedBytes>(bytes));
  std::vector<int> rolls;
  for (int i = 0; i < 14; ++i) rolls.push_back(die.Roll());
  EXPECT_EQ(rolls, (std::vector<int>{1, 1, 1, 1, 1, 1, 6, 1, 1, 1, 1, 1, 1, 6}));
}

TEST(Digests, MatchThePublishedValues) {
  EXPECT_EQ(crypto::ToHex(crypto::Sha256(crypto::AsBytes("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // RFC 4231, test case 2.
  EXPECT_EQ(crypto::ToHex(crypto::HmacSha256(crypto::AsBytes("Jefe"),
                                             crypto::AsBytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Digests, HexReadsBackAndRefusesWrongLengthsAndLetters) {
  const crypto::Bytes bytes{0x00, 0xab, 0xff};
  EXPECT_EQ(crypto::FromHex(crypto::ToHex(bytes), 3), bytes);
  EXPECT_EQ(crypto::FromHex("00ABff", 3), bytes);
  EXPECT_FALSE(crypto::FromHex("00abf", 3));
  EXPECT_FALSE(crypto::FromHex("00abff00", 3));
  EXPECT_FALSE(crypto::FromHex("00agff", 3));
}

TEST(SealedDie, RandomSecretsDiffer) {
  const auto a = crypto::RandomDieSecret();
  const auto b = crypto::RandomDieSecret();
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
}

}  // namespace
