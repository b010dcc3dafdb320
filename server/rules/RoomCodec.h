#pragma once

// The byte forms of a room's match (see RoomRules.h) and their checked reading.

#include <cstdint>
#include <optional>
#include <span>

#include "game/rules/EasyPlayer.h"
#include "game/rules/MatchState.h"

namespace room {

struct RoomMatch {
  game::rules::MatchState state;
  game::rules::EasyPlayer easy;
};

// Writes the public state (withMemory false) or the whole snapshot; returns the length.
int Encode(const RoomMatch& match, bool withMemory, std::span<std::uint8_t> out);
// A match from a snapshot, or nothing when any field is out of range.
std::optional<RoomMatch> Decode(std::span<const std::uint8_t> data);

}  // namespace room
