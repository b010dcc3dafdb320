/*
 * Keeps one ad client and its game id per world, and drives the client from a coroutine on a
 * persistent object that pumps it after each frame.
 */
#include "game/ads/AdNetworkService.h"

#include "engine/core/Time.h"
#include "engine/core/WorldStatic.h"
#include "platform/ads/AdSettings.h"

namespace game::ads {

namespace {

struct Installed {
  std::shared_ptr<::ads::AdNetwork> network;
  // Filled from the settings' default, so DefaultGameId has an answer before any install.
  std::string gameId = ::ads::AdSettings{}.gameId;
};

engine::WorldStatic<Installed> installed{};

// Delivers the client's due callbacks after the frame's updates, routines and drawing.
class AdNetworkPump : public engine::Component {
 public:
  void Start() override { StartCoroutine(Pump()); }

 private:
  static engine::Routine Pump() {
    while (true) {
      co_await engine::WaitForEndOfFrame{};
      if (::ads::AdNetwork* network = Network()) network->Pump(engine::Time::unscaledTime());
    }
  }
};

}  // namespace

void InstallAdNetwork(engine::World& world, std::shared_ptr<::ads::AdNetwork> network,
                      std::string gameId) {
  Installed& slot = installed.Get();
  const bool firstInstall = !slot.network;
  slot.network = std::move(network);
  slot.gameId = std::move(gameId);
  // The pump made for the earlier client serves the new one too; a second would pump twice a
  // frame.
  if (!firstInstall) return;
  engine::GameObject& pump = world.CreateGameObject("Ad Network");
  pump.AddComponent<AdNetworkPump>();
  world.DontDestroyOnLoad(pump);
}

::ads::AdNetwork* Network() {
  return installed.Get().network.get();
}

const std::string& DefaultGameId() {
  return installed.Get().gameId;
}

}  // namespace game::ads
