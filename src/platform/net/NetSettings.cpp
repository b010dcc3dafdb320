/*
 * Starts from the default network settings and replaces those for which the given lookup returns
 * non-empty text. Addresses are copied as they are, while the port has to parse as a number.
 */
#include "platform/net/NetSettings.h"

#include <charconv>

namespace net {

NetSettingsResult LoadNetSettings(const EnvironmentLookup& env) {
  NetSettingsResult result;
  if (auto host = env("LUDO_NET_HOST_ADDRESS"); host && !host->empty()) {
    result.settings.hostAddress = *host;
  }
  if (auto server = env("LUDO_NET_SERVER_ADDRESS"); server && !server->empty()) {
    result.settings.serverAddress = *server;
  }
  if (auto port = env("LUDO_NET_PORT"); port && !port->empty()) {
    unsigned value = 0;
    const char* end = port->data() + port->size();
    const auto [at, error] = std::from_chars(port->data(), end, value);
    // Comparing at with end rejects trailing text: "80x" parses as 80 but stops at the x. 70000
    // fits an unsigned, so the range test must come before the cast.
    if (error != std::errc() || at != end || value > 65535) {
      result.problems.push_back("LUDO_NET_PORT \"" + *port +
                                "\" is not a port from 0 to 65535; using " +
                                std::to_string(result.settings.port));
    } else {
      result.settings.port = static_cast<std::uint16_t>(value);
    }
  }
  return result;
}

}  // namespace net
