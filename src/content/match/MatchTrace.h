#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/match/MatchTypes.h"

namespace content::match {

// One line of a match trace. A trace lists, frame by frame, what a watcher of the match sees:
//
//   seats Red Green Yellow Blue   the turn order, once at the start
//   chance Green                  the chance (the turn) is now with this seat
//   roll  Red 6                   a roll settled while Red has the chance
//   out   Red#2                   token 2 of Red left its yard (it stands on point 0)
//   move  Red#2 0 -> 6            token 2 of Red set off from point 0 for point 6
//   capt  Blue#1 at cell 12       token 1 of Blue was captured; it walks back to its yard
//   home  Blue#1                  the captured token rests in its yard again
//   place 1 Red                   Red took first place
//
// Each line starts with the frame number, right-aligned in seven columns.
struct TraceEvent {
  enum class Kind { Seats, Chance, Roll, Out, Move, Capture, Home, Place };

  std::uint64_t frame = 0;
  Kind kind = Kind::Roll;
  game::match::GotiColor color = game::match::GotiColor::White;
  int token = 0;   // 1 to 4, for out, move, capt and home
  int number = 0;  // the roll's number, the cell of a capture, or the place
  int from = 0;    // path points of a move
  int to = 0;
  std::vector<game::match::GotiColor> seats;  // the turn order, for seats
};

std::string FormatTraceEvent(const TraceEvent& event);

// Reads a line written by FormatTraceEvent; nothing for any other text.
std::optional<TraceEvent> ParseTraceEvent(std::string_view line);

}  // namespace content::match
