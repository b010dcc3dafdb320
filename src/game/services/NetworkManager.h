#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"
#include "platform/net/NetSession.h"

namespace game::services {

// The world's one network manager: it starts this device as a host or a client and moves the
// started session's traffic on once per frame. A start that fails is logged and leaves no
// session. It is kept across scene loads; a second one removes itself.
class NetworkManager : public engine::Component {
 public:
  static inline engine::WorldStatic<engine::Ref<NetworkManager>> Singleton{
      engine::Ref<NetworkManager>()};

  net::NetSettings settings;

  bool StartHost();
  bool StartClient();
  // The running session, or none.
  const net::NetSession* session() const { return session_.get(); }

  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  bool Begin(net::NetStart start, const char* role);

  std::unique_ptr<net::NetSession> session_;
};

}  // namespace game::services
