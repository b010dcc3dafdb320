#pragma once

#include "engine/core/Component.h"
#include "game/match/MatchTypes.h"

namespace game::match {

class Goti;

// Plays the obvious move for a person's seat: brings a token out of the yard when a six can be
// used in no other way, and moves the only token that can use the number.
class AutomaticMover : public engine::Component {
 public:
  // Read while a roll waits: true when the seat that has the chance has no unlocked, unfinished
  // token that can use the settled number.
  bool autoUnlocker = true;

  int getUnlockedValidGotis(GotiColor color) const;
  int getUnlockedInValidGotis(GotiColor color) const;
  int getUnlockedGotis(GotiColor color) const;
  Goti* getValidGoti(GotiColor color) const;
  Goti* getRandomGotiFrom4(GotiColor color) const;

  void Update(float deltaTime) override;
};

}  // namespace game::match
