/*
 * Holds the one network session and services it on each update. Both start calls pass their result
 * to Begin, which either takes over the session or logs why not.
 */
#include "game/services/NetworkManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace game::services {

void NetworkManager::Awake() {
  // A second manager leaves before it touches Singleton, so the first stays registered.
  if (Singleton.Get() && Singleton.Get().Get() != this) {
    world().Destroy(&gameObject());
    return;
  }
  Singleton = engine::Ref<NetworkManager>(*this);
  world().DontDestroyOnLoad(gameObject());
}

void NetworkManager::OnDestroy() {
  // A duplicate is destroyed too, and must not clear the reference to the manager that stays.
  if (Singleton.Get().Get() == this) Singleton = engine::Ref<NetworkManager>();
}

bool NetworkManager::StartHost() {
  return Begin(net::StartHost(settings), "host");
}

bool NetworkManager::StartClient() {
  return Begin(net::StartClient(settings), "client");
}

// Takes ownership of the started session. A refused start returns false and leaves a running
// session in place.
bool NetworkManager::Begin(net::NetStart start, const char* role) {
  if (session_) {
    engine::Debug::LogWarning("Cannot start as {}: the network is already running", role);
    return false;
  }
  if (!start.session) {
    engine::Debug::LogWarning("Cannot start as {}: {}", role, start.error);
    return false;
  }
  session_ = std::move(start.session);
  engine::Debug::Log("Network started as {} on port {}", role, session_->LocalPort());
  return true;
}

void NetworkManager::Update(float) {
  if (session_) session_->Service();
}

}  // namespace game::services
