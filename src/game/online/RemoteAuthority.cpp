/*
 * Forwards the match scene's commands and questions to the online match through a reference looked
 * up on each call. Once that object is gone, commands are dropped and the answers fall back to
 * White, an empty seal and Pending.
 */
#include "game/online/RemoteAuthority.h"

#include "game/online/OnlineMatch.h"

namespace game::online {

void RemoteAuthority::Ask(int colour, int token) {
  if (OnlineMatch* match = match_.Get()) match->Ask(colour, token);
}

int RemoteAuthority::LocalColour() const {
  const OnlineMatch* match = match_.Get();
  return static_cast<int>(match != nullptr ? match->LocalColour() : match::GotiColor::White);
}

std::string RemoteAuthority::Seal() const {
  const OnlineMatch* match = match_.Get();
  return match != nullptr ? match->Seal() : std::string();
}

match::MatchAuthority::Verdict RemoteAuthority::Dice() const {
  const OnlineMatch* match = match_.Get();
  return match != nullptr ? match->DiceVerdict() : Verdict::Pending;
}

}  // namespace game::online
