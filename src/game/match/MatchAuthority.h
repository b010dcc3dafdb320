#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/WorldStatic.h"

namespace game::match {

// Where a match is decided when it is not decided here: an online room. The driver hands it the
// commands the scene is ready for (a seat's roll, the token chosen for a settled roll) instead
// of applying them; the decided actions come back through MatchDriver::ApplyRoomRoll and
// ApplyRoomMove, with the room's numbers. Without one the driver decides with its own sealed die.
class MatchAuthority {
 public:
  enum class Verdict { Pending, Verified, Failed };

  virtual ~MatchAuthority() = default;
  // A roll (token < 0) or a move of the token (its place among the seat's tokens) for the seat
  // of the colour (a GotiColor value) that has the chance.
  virtual void Ask(int colour, int token) = 0;
  // The seat this device plays (a GotiColor value; 0, White, when it plays none): the others are
  // played elsewhere, by people or the room's computer.
  virtual int LocalColour() const = 0;
  // The SHA-256 of the room's die secret (64 hex characters), shown before the first roll.
  virtual std::string Seal() const = 0;
  // Whether every roll of the match was drawn from the secret the room revealed at the end.
  virtual Verdict Dice() const = 0;

  // Makes the authority of the next match scene of this world; empty: the driver decides.
  static inline engine::WorldStatic<std::function<std::unique_ptr<MatchAuthority>()>> next{};
  // Whether the next match scene is decided elsewhere; read while that scene is built, before
  // its driver wakes and takes the authority.
  static bool NextIsSet() { return static_cast<bool>(next.Get()); }
};

}  // namespace game::match
