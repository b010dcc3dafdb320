#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/NetSession.h"

namespace net {

using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

struct NetSettingsResult {
  NetSettings settings;
  std::vector<std::string> problems;  // one line per ignored value, for the log
};

// $LUDO_NET_HOST_ADDRESS, $LUDO_NET_SERVER_ADDRESS and $LUDO_NET_PORT over the defaults; a bad
// port keeps the default and is reported.
NetSettingsResult LoadNetSettings(const EnvironmentLookup& env);

}  // namespace net
