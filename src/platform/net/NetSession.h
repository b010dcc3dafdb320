#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace net {

// Where a host listens and where a client connects.
struct NetSettings {
  std::string hostAddress = "127.0.0.1";    // the address a host binds
  std::string serverAddress = "127.0.0.1";  // the address a client connects to
  std::uint16_t port = 7777;                // a host's port and the port a client dials
  std::size_t maxClients = 4;
};

// A started network role. Service() moves its traffic on without waiting; it is called once per
// frame.
class NetSession {
 public:
  virtual ~NetSession() = default;
  virtual void Service() = 0;
  // The number of peers connected right now.
  virtual std::size_t ConnectedPeers() const = 0;
  // The port this side is bound to (a host asked for port 0 learns its port here).
  virtual std::uint16_t LocalPort() const = 0;
};

struct NetStart {
  std::unique_ptr<NetSession> session;  // empty when the start failed
  std::string error;                    // why it failed, for the log
};

// False where this platform has no network play (the browser, until it gains one); the menu
// hides its network buttons there.
bool NetworkPlayAvailable();

NetStart StartHost(const NetSettings& settings);
NetStart StartClient(const NetSettings& settings);

}  // namespace net
