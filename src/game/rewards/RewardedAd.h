#pragma once

#include <functional>

namespace game::rewards {

// How a panel asks for a rewarded ad: the function shows one and runs `onCompleted` only once
// the ad has been watched to the end. Empty when no ad service is present: then nothing
// happens, as with an ad that does not complete.
using RewardedAd = std::function<void(std::function<void()> onCompleted)>;

}  // namespace game::rewards
