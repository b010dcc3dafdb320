// Plays seeded matches through the room's rules interface and prints one line per match: the
// variant, the seat count, the seed, the rolls made and a hash of the public state after every
// step. The server's copy of this loop (server/test/agreement.mjs) drives the WebAssembly build
// the same way; the two outputs must be identical.
//
// Usage: room-agreement MATCHES_PER_VARIANT_AND_SEAT_COUNT

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "RoomRules.h"

namespace {
// The test's own roll source (not the game's die): a 32-bit xorshift.
class Rolls {
 public:
  explicit Rolls(std::uint32_t seed) : x_(seed * 2654435761u + 1u) {}
  int Next() {
    x_ ^= x_ << 13;
    x_ ^= x_ >> 17;
    x_ ^= x_ << 5;
    return 1 + static_cast<int>(x_ % 6u);
  }

 private:
  std::uint32_t x_;
};

// FNV-1a over bytes, 32 bits.
std::uint32_t Fold(std::uint32_t hash, const std::uint8_t* bytes, int length) {
  for (int i = 0; i < length; ++i) {
    hash ^= bytes[i];
    hash *= 16777619u;
  }
  return hash;
}

constexpr int kMaxRolls = 3000;
}  // namespace

int main(int argc, char** argv) {
  const int perGroup = argc > 1 ? std::atoi(argv[1]) : 25;
  if (perGroup <= 0) {
    std::fprintf(stderr, "room-agreement: the match count must be a positive number\n");
    return 2;
  }
  for (int variant = 0; variant < 4; ++variant) {
    for (int seats = 2; seats <= 4; ++seats) {
      for (int seed = 1; seed <= perGroup; ++seed) {
        static constexpr std::uint8_t kColours[] = {1, 3, 2, 4};
        for (int s = 0; s < seats; ++s) RoomIo()[s] = kColours[(s + seed) % 4];
        const int match = RoomNew(variant, seats);
        Rolls rolls(static_cast<std::uint32_t>(seed * 7 + variant));
        std::uint32_t hash = 2166136261u;
        int made = 0;
        while (made < kMaxRolls) {
          const int state = RoomState(match);
          hash = Fold(hash, RoomIo(), state);
          if (RoomIo()[76] >= seats) break;
          ++made;
          if (RoomRoll(match, rolls.Next()) != 0) continue;
          const int seat = RoomIo()[71];
          const int token = RoomChoose(match, (seat + seed) % 2);
          const int result = RoomMove(match, token);
          const auto bytes = static_cast<std::uint32_t>(result);
          std::uint8_t packed[4] = {
              static_cast<std::uint8_t>(bytes), static_cast<std::uint8_t>(bytes >> 8),
              static_cast<std::uint8_t>(bytes >> 16), static_cast<std::uint8_t>(bytes >> 24)};
          hash = Fold(hash, packed, 4);
        }
        // The snapshot must give back the same match.
        const int length = RoomSnapshot(match);
        const std::vector<std::uint8_t> before(RoomIo(), RoomIo() + length);
        const int restored = RoomRestore(length);
        const bool same =
            RoomSnapshot(restored) == length && std::equal(before.begin(), before.end(), RoomIo());
        std::printf("%d %d %d %d %08x %s\n", variant, seats, seed, made, hash,
                    same ? "restores" : "differs");
        RoomFree(match);
        RoomFree(restored);
      }
    }
  }
  return 0;
}
