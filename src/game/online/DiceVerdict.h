#pragma once

#include <string>
#include <vector>

#include "game/match/MatchAuthority.h"

namespace game::online {

// Whether the rolls a client saw are the revealed secret's rolls, and the secret is the one
// whose seal was shown before the first roll.
match::MatchAuthority::Verdict CheckDice(const std::string& seal, const std::string& secretHex,
                                         const std::vector<int>& seen,
                                         const std::vector<int>& revealed);

}  // namespace game::online
