// The die turns its byte stream into rolls by the published rule: fed the sealed stream of a
// known secret it gives the rolls every verifier computes, and it uses no randomness but its
// stream.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "game/rules/Die.h"

namespace {

using game::rules::Die;
using game::rules::DieBytes;

// Bytes given in hex, and a count of the bytes taken; running out is a test failure.
class HexBytes final : public DieBytes {
 public:
  HexBytes(std::string_view hex, int& taken) : taken_(taken) {
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
      bytes_.push_back(
          static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
  }
  std::uint8_t Next() override {
    if (static_cast<std::size_t>(taken_) >= bytes_.size())
      throw std::out_of_range("stream used up");
    return bytes_[static_cast<std::size_t>(taken_++)];
  }

 private:
  std::vector<std::uint8_t> bytes_;
  int& taken_;
};

// HMAC-SHA256 blocks 0 and 1 of secret = SHA-256("ludo-match-seed:42").
constexpr std::string_view kSealedStream42 =
    "ac06efd24e3c2d06b20c2118ed2595cc83ed11ed4fa6a46609bfa4ec3712649c"
    "7e9e35ed79d24b15f65aea88f0ba4d839ca0ad5e3a8bde817f039bf82668b4bc";

TEST(DieStream, TheSealedStreamOfSeed42GivesThePublishedRolls) {
  int taken = 0;
  Die die(std::make_unique<HexBytes>(kSealedStream42, taken));
  const std::vector<int> expected{1, 6, 1, 1, 1, 4, 1, 5, 6, 1, 4, 2, 6, 1, 6, 4, 6, 4, 2, 5};
  std::vector<int> rolls;
  for (std::size_t i = 0; i < expected.size(); ++i) rolls.push_back(die.Roll());
  EXPECT_EQ(rolls, expected);
  EXPECT_EQ(taken, 22) << "one byte for the six limit, one per roll, one skipped";
}

TEST(DieStream, RejectedBytesAndTheForcedSixFollowTheRule) {
  // Limit byte 0x00: limit 7. Bytes >= 252 are skipped for a roll; 0x00 is a one; seven dry
  // rolls in a row make the seventh a six, and the next byte draws a new limit.
  int taken = 0;
  Die die(
      std::make_unique<HexBytes>("00"
                                 "fcfdfeff00"
                                 "000000000000"
                                 "01"
                                 "05",
                                 taken));
  EXPECT_EQ(die.Roll(), 1);
  EXPECT_EQ(taken, 6) << "four bytes skipped, one used";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(die.Roll(), 1);
  EXPECT_EQ(die.Roll(), 6) << "the seventh dry roll";
  EXPECT_EQ(taken, 13) << "the new limit is drawn with the forced six";
  EXPECT_EQ(die.Roll(), 6) << "0x05 is a fair six";
}

}  // namespace
