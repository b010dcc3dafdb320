#pragma once

#include "engine/core/Ref.h"
#include "game/match/MatchAuthority.h"

namespace game::online {

class OnlineMatch;

// The match driver's authority in an online match: commands go to the room through the online
// match, which also holds the seal and the dice's verdict. Once the online match is gone the
// commands go nowhere and the verdict stays pending.
class RemoteAuthority final : public match::MatchAuthority {
 public:
  explicit RemoteAuthority(engine::Ref<OnlineMatch> match) : match_(match) {}
  void Ask(int colour, int token) override;
  int LocalColour() const override;
  std::string Seal() const override;
  Verdict Dice() const override;

 private:
  engine::Ref<OnlineMatch> match_;
};

}  // namespace game::online
