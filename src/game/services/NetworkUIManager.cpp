/*
 * Connects the two buttons to the network manager at wake. The manager is looked up at the click,
 * so it need not exist when the listeners are added.
 */
#include "game/services/NetworkUIManager.h"

#include "engine/log/Log.h"
#include "game/services/NetworkManager.h"

namespace game::services {
namespace {

NetworkManager* Manager() {
  NetworkManager* manager = NetworkManager::Singleton.Get().Get();
  if (!manager) engine::Debug::LogWarning("There is no network manager to start");
  return manager;
}

}  // namespace

void NetworkUIManager::Awake() {
  // The listeners capture a Ref instead of `this`: if this component is gone when a button is
  // clicked, Get gives null and hiding is skipped.
  const engine::Ref<NetworkUIManager> self(*this);
  if (auto* host = hostButton.Get()) {
    host->onClick.AddListener([self] {
      if (auto* ui = self.Get()) ui->HidePanel();
      if (auto* manager = Manager()) manager->StartHost();
    });
  }
  if (auto* client = clientButton.Get()) {
    client->onClick.AddListener([self] {
      if (auto* ui = self.Get()) ui->HidePanel();
      if (auto* manager = Manager()) manager->StartClient();
    });
  }
}

void NetworkUIManager::HidePanel() {
  if (auto* panel = NetworkUI.Get()) panel->SetActive(false);
}

}  // namespace game::services
