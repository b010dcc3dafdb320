/*
 * Turns a room's match into a fixed run of bytes and back. Encode and Decode visit the fields in
 * one shared order, so a field added to one needs the same place in the other and in the size
 * constants. Decode refuses bad header and token values as it reads them, then has SoundTurn
 * compare the turn and place fields with each other. The Easy player's scores come last, so the
 * public state is simply the front part of a snapshot.
 */
#include "RoomCodec.h"

#include <bit>
#include <cstring>

#include "RoomRules.h"

namespace room {

namespace {
using game::rules::kMaxSeats;
using game::rules::kTokensPerSeat;

// Seven bytes come first: format, variant, seat count and four colours.
constexpr int kTokensAt = 7;
// A token takes 4 bytes, so with 4 seats of 4 tokens the turn starts at 7 + 64 = 71. Ten bytes
// follow it, six turn fields and four places, which makes 81.
constexpr int kTurnAt = kTokensAt + kMaxSeats * kTokensPerSeat * 4;
static_assert(kTurnAt + 10 == kRoomStateBytes);

// Does not check for room: the span given to Encode must hold the whole form being written.
class Writer {
 public:
  explicit Writer(std::span<std::uint8_t> out) : out_(out) {}
  void Byte(int value) { out_[at_++] = static_cast<std::uint8_t>(value); }
  // Low byte first: 0x01020304 goes out as 04 03 02 01, whatever the machine's own byte order.
  void Word(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<int>(value >> (8 * i) & 0xFF));
  }
  int Length() const { return static_cast<int>(at_); }

 private:
  std::span<std::uint8_t> out_;
  std::size_t at_ = 0;
};

// Does not check for the end of the data; Decode's length test has to come before the first read.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}
  int Byte() { return in_[at_++]; }
  std::uint32_t Word() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return value;
  }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t at_ = 0;
};

// Float bits by copy: the module's library has no std::bit_cast.
std::uint32_t Bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float FromBits(std::uint32_t bits) {
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Checks fields that are only valid together. With 2 seats, a placedMask of 0b100 names a third
// seat and is refused.
bool SoundTurn(const game::rules::MatchState& s) {
  if (s.current >= s.seatCount || s.pending > 6 || s.sixStreak > game::rules::kSixesVoid ||
      s.placeCount > s.seatCount || std::popcount(s.placedMask) != s.placeCount ||
      (s.placedMask >> s.seatCount) != 0) {
    return false;
  }
  // Rebuilding the mask from the list catches a repeated seat: places 1, 1 with mask 0b11 pass the
  // count test, but list only 0b10.
  std::uint8_t listed = 0;
  for (int p = 0; p < s.placeCount; ++p) {
    if (s.places[p] >= s.seatCount) return false;
    listed = static_cast<std::uint8_t>(listed | 1 << s.places[p]);
  }
  return listed == s.placedMask;
}
}  // namespace

int Encode(const RoomMatch& match, bool withMemory, std::span<std::uint8_t> out) {
  const game::rules::MatchState& s = match.state;
  Writer w(out);
  w.Byte(kRoomFormat);
  w.Byte(static_cast<int>(s.variant));
  w.Byte(s.seatCount);
  for (std::uint8_t c : s.colour) w.Byte(c);
  for (const auto& seat : s.tokens) {
    for (const game::rules::TokenState& t : seat) {
      w.Byte(t.moveTo);
      w.Byte(t.fresh ? 1 : 0);
      // Going through uint16 keeps a negative cell intact: -1 is written as FF FF, and Decode's
      // cast to int16 gives -1 again.
      const auto cell = static_cast<std::uint16_t>(t.lastCell);
      w.Byte(cell & 0xFF);
      w.Byte(cell >> 8);
    }
  }
  w.Byte(s.current);
  w.Byte(s.pending);
  w.Byte(s.sixStreak);
  w.Byte(s.extraChance ? 1 : 0);
  w.Byte(s.placedMask);
  w.Byte(s.placeCount);
  for (std::uint8_t p : s.places) w.Byte(p);
  if (withMemory) {
    for (int seat = 0; seat < kMaxSeats; ++seat) {
      for (int k = 0; k < kTokensPerSeat; ++k) {
        const auto& score = match.easy.ScoreOf(seat, k);
        w.Word(Bits(score.risk));
        w.Word(Bits(score.advantage));
      }
    }
  }
  return w.Length();
}

std::optional<RoomMatch> Decode(std::span<const std::uint8_t> data) {
  // The length must match exactly, since the reads below consume precisely that many bytes.
  if (data.size() != static_cast<std::size_t>(kRoomSnapshotBytes)) return std::nullopt;
  Reader r(data);
  if (r.Byte() != kRoomFormat) return std::nullopt;
  RoomMatch match;
  game::rules::MatchState& s = match.state;
  const int variant = r.Byte();
  const int seats = r.Byte();
  if (variant > 3 || seats < 2 || seats > kMaxSeats) return std::nullopt;
  s.variant = static_cast<game::rules::Variant>(variant);
  s.seatCount = static_cast<std::uint8_t>(seats);
  int used = 0;
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    const int colour = r.Byte();
    // An unused seat must have colour 0, and a used one a colour from 1 to 4 that no earlier seat
    // took. Bit 0, set by unused seats, is never tested.
    if (seat >= seats ? colour != 0 : colour < 1 || colour > 4 || (used >> colour & 1) != 0)
      return std::nullopt;
    used |= 1 << colour;
    s.colour[seat] = static_cast<std::uint8_t>(colour);
  }
  for (auto& seat : s.tokens) {
    for (game::rules::TokenState& t : seat) {
      const int moveTo = r.Byte();
      const int fresh = r.Byte();
      const int low = r.Byte();
      const int high = r.Byte();
      // A byte read is never negative, so the upper bounds are enough.
      if (moveTo > game::rules::kFinished || fresh > 1) return std::nullopt;
      t.moveTo = static_cast<std::uint8_t>(moveTo);
      t.fresh = fresh == 1;
      t.lastCell = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
    }
  }
  s.current = static_cast<std::uint8_t>(r.Byte());
  s.pending = static_cast<std::uint8_t>(r.Byte());
  s.sixStreak = static_cast<std::uint8_t>(r.Byte());
  const int extra = r.Byte();
  if (extra > 1) return std::nullopt;
  s.extraChance = extra == 1;
  s.placedMask = static_cast<std::uint8_t>(r.Byte());
  s.placeCount = static_cast<std::uint8_t>(r.Byte());
  for (std::uint8_t& p : s.places) p = static_cast<std::uint8_t>(r.Byte());
  if (!SoundTurn(s)) return std::nullopt;
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    for (int k = 0; k < kTokensPerSeat; ++k) {
      const float risk = FromBits(r.Word());
      const float advantage = FromBits(r.Word());
      match.easy.RestoreScore(seat, k, {risk, advantage});
    }
  }
  return match;
}

}  // namespace room
