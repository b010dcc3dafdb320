/*
 * Opens an ENet host as a listener or as a client and wraps it in a session that owns it. Both
 * starts go through the same steps: initialise the library, resolve the address, create the host.
 * A failing step returns an empty session with the error filled in. Connections then advance only
 * through Service.
 */
#include <enet/enet.h>

#include <memory>

#include "platform/net/NetSession.h"

namespace net {
namespace {

// ENet is initialised once for the process and left running until it ends.
bool InitialiseOnce() {
  // The static keeps the first outcome, so a failed initialisation is not tried again.
  static const bool ok = enet_initialize() == 0;
  return ok;
}

struct HostDeleter {
  void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using HostPtr = std::unique_ptr<ENetHost, HostDeleter>;

class EnetSession : public NetSession {
 public:
  explicit EnetSession(HostPtr host) : host_(std::move(host)) {}
  ~EnetSession() override {
    // This body runs before host_ is destroyed, so the peer array is still valid here.
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
      if (host_->peers[i].state == ENET_PEER_STATE_CONNECTED) enet_peer_reset(&host_->peers[i]);
    }
  }

  void Service() override {
    ENetEvent event;
    // A timeout of 0 polls without waiting. Connects and disconnects need no branch, because ENet
    // updates the peer states that ConnectedPeers counts.
    while (enet_host_service(host_.get(), &event, 0) > 0) {
      // A received packet belongs to the receiver and would leak if it were not destroyed.
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
  }
  std::size_t ConnectedPeers() const override {
    std::size_t count = 0;
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
      if (host_->peers[i].state == ENET_PEER_STATE_CONNECTED) ++count;
    }
    return count;
  }
  std::uint16_t LocalPort() const override { return host_->address.port; }

 private:
  HostPtr host_;
};

bool Resolve(const std::string& name, std::uint16_t port, ENetAddress& address,
             std::string& error) {
  address.port = port;
  if (enet_address_set_host(&address, name.c_str()) != 0) {
    error = "cannot resolve the address \"" + name + "\"";
    return false;
  }
  return true;
}

}  // namespace

bool NetworkPlayAvailable() {
  return true;
}

NetStart StartHost(const NetSettings& settings) {
  NetStart start;
  if (!InitialiseOnce()) {
    start.error = "the network library could not be initialised";
    return start;
  }
  ENetAddress address{};
  if (!Resolve(settings.hostAddress, settings.port, address, start.error)) return start;
  // Two channels, as the client asks for, and 0 for no bandwidth limit either way.
  HostPtr host(enet_host_create(&address, settings.maxClients, 2, 0, 0));
  if (!host) {
    start.error = "cannot listen on " + settings.hostAddress + ":" + std::to_string(settings.port);
    return start;
  }
  start.session = std::make_unique<EnetSession>(std::move(host));
  return start;
}

NetStart StartClient(const NetSettings& settings) {
  NetStart start;
  if (!InitialiseOnce()) {
    start.error = "the network library could not be initialised";
    return start;
  }
  ENetAddress address{};
  if (!Resolve(settings.serverAddress, settings.port, address, start.error)) return start;
  // A null address makes a host that accepts no incoming connections; its one peer slot is for the
  // server.
  HostPtr host(enet_host_create(nullptr, 1, 2, 0, 0));
  if (!host) {
    start.error = "cannot open a client socket";
    return start;
  }
  // This only begins the handshake, which later Service calls complete, so a new client session
  // still counts 0 connected peers.
  if (!enet_host_connect(host.get(), &address, 2, 0)) {
    start.error =
        "cannot connect to " + settings.serverAddress + ":" + std::to_string(settings.port);
    return start;
  }
  start.session = std::make_unique<EnetSession>(std::move(host));
  return start;
}

}  // namespace net
