/*
 * Keeps the matches in a table and offers them to a C caller by handle. A turn goes through
 * RoomRoll, which may leave a roll pending, then RoomLegal or RoomChoose to find a token, then
 * RoomMove to use it. All matches share the one io buffer, so a caller must copy a state or
 * snapshot out before the next call that writes there.
 */
#include "RoomRules.h"

#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoomCodec.h"
#include "RoomLayout.h"
#include "game/rules/HardPlayer.h"

namespace {
using game::rules::MatchState;

// Built on the first call and kept, so later calls only return the same board.
const game::rules::Board& RoomBoard() {
  static const game::rules::Board board = [] {
    std::string error;
    auto built = game::rules::Board::Build(RoomLayout(), error);
    // The layout is generated from the game's own data: a failure is a fault in the build.
    if (!built) throw std::logic_error("room board: " + error);
    return *built;
  }();
  return board;
}

std::array<std::uint8_t, kRoomIoBytes> io{};

// Matches by handle - 1; a freed slot is reused by the next new match.
std::vector<std::unique_ptr<room::RoomMatch>> matches;

// Takes the first free slot: after handle 1 of 3 is freed, the next match gets handle 1 again. A
// caller must therefore forget a handle once it has freed it.
int Keep(room::RoomMatch match) {
  for (std::size_t i = 0; i < matches.size(); ++i) {
    if (!matches[i]) {
      matches[i] = std::make_unique<room::RoomMatch>(match);
      return static_cast<int>(i + 1);
    }
  }
  matches.push_back(std::make_unique<room::RoomMatch>(match));
  return static_cast<int>(matches.size());
}

// Gives null for a freed slot as well as for a handle out of range. The pointer survives growth of
// the table, because each match has its own allocation.
room::RoomMatch* Find(int handle) {
  if (handle < 1 || static_cast<std::size_t>(handle) > matches.size()) return nullptr;
  return matches[static_cast<std::size_t>(handle - 1)].get();
}
}  // namespace

extern "C" {

int RoomFormat() {
  return kRoomFormat;
}

std::uint8_t* RoomIo() {
  return io.data();
}

int RoomNew(int variant, int seatCount) {
  if (variant < 0 || variant > 3 || seatCount < 2 || seatCount > game::rules::kMaxSeats) return 0;
  int used = 0;
  for (int s = 0; s < seatCount; ++s) {
    const int colour = io[static_cast<std::size_t>(s)];
    // One bit per colour already taken: after 1 and 3 the mask is 0b1010, so a second 1 is
    // refused.
    if (colour < 1 || colour > 4 || (used >> colour & 1) != 0) return 0;
    used |= 1 << colour;
  }
  room::RoomMatch match;
  match.state = MatchState::Start(static_cast<game::rules::Variant>(variant),
                                  std::span(io.data(), static_cast<std::size_t>(seatCount)));
  return Keep(match);
}

void RoomFree(int handle) {
  if (Find(handle) != nullptr) matches[static_cast<std::size_t>(handle - 1)].reset();
}

int RoomRoll(int handle, int number) {
  room::RoomMatch* match = Find(handle);
  // A pending roll must be used by RoomMove before the next one is accepted.
  if (match == nullptr || match->state.Over() || match->state.pending != 0 || number < 1 ||
      number > 6) {
    return -1;
  }
  return static_cast<int>(match->state.Roll(number));
}

int RoomLegal(int handle) {
  const room::RoomMatch* match = Find(handle);
  if (match == nullptr || match->state.pending == 0) return 0;
  return match->state.LegalActions();
}

int RoomMove(int handle, int token) {
  room::RoomMatch* match = Find(handle);
  // RoomLegal gives 0 for an unknown handle, so match is not null past this test. The token's
  // range is checked first because it is used as a shift count.
  if (token < 0 || token >= game::rules::kTokensPerSeat || (RoomLegal(handle) >> token & 1) == 0)
    return -1;
  const game::rules::ActionResult result = match->state.Apply(RoomBoard(), token);
  // Capturing token 1 of seat 1 (bit 5), placing seat 0 and finishing the token gives 0x01010020.
  return result.captured | result.placed << 16 | (result.finished ? 1 : 0) << 24;
}

int RoomChoose(int handle, int level) {
  room::RoomMatch* match = Find(handle);
  if (RoomLegal(handle) == 0 || level < 0 || level > 1) return -1;
  // The Hard player is made afresh for each call, while the Easy one lives in the match and its
  // scores travel in the snapshot.
  if (level == 1) return game::rules::HardPlayer(RoomBoard()).Choose(match->state);
  return match->easy.Choose(match->state, RoomBoard());
}

int RoomState(int handle) {
  const room::RoomMatch* match = Find(handle);
  return match == nullptr ? -1 : room::Encode(*match, false, io);
}

int RoomSnapshot(int handle) {
  const room::RoomMatch* match = Find(handle);
  return match == nullptr ? -1 : room::Encode(*match, true, io);
}

// The restored match gets a handle of its own; the match the snapshot came from is left as it was.
int RoomRestore(int length) {
  if (length < 0 || length > kRoomIoBytes) return 0;
  auto match = room::Decode(std::span(io.data(), static_cast<std::size_t>(length)));
  return match ? Keep(*match) : 0;
}
}
