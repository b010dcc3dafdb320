/*
 * Each frame matches the banner's visibility to the online match's reconnecting state, switching
 * it only on a change; with no match it is hidden.
 */
#include "game/online/ReconnectingBanner.h"

#include "game/online/OnlineMatch.h"

namespace game::online {

void ReconnectingBanner::Update(float) {
  engine::GameObject* shown = banner.Get();
  if (shown == nullptr) return;
  const OnlineMatch* match = OnlineMatch::Instance();
  const bool reconnecting = match != nullptr && match->Reconnecting();
  if (shown->ActiveSelf() != reconnecting) shown->SetActive(reconnecting);
}

}  // namespace game::online
