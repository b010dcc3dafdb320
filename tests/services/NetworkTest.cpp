/*
 * Connects real network sessions over loopback through the host and client buttons. The world
 * under test plays one side, and a bare session made by the test plays the other. Neither side
 * advances by itself: the test must service its own session and step the runner until the peers
 * see each other. The last test needs no network and checks how settings are read from environment
 * values.
 */
#include <gtest/gtest.h>

#include "../support/WallClockWait.h"
#include "engine/log/Log.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/services/NetworkManager.h"
#include "game/services/NetworkUIManager.h"
#include "platform/net/NetSettings.h"

namespace {

using game::services::NetworkManager;
using game::services::NetworkUIManager;
namespace ui = engine::ui;

// A world with the network manager and the panel of the two buttons.
struct NetworkWorld {
  // The manager gets its settings before a button can be pressed, since the press is what starts a
  // session.
  explicit NetworkWorld(net::NetSettings settings) {
    manager = &runner.world().CreateGameObject("NetworkManager").AddComponent<NetworkManager>();
    manager->settings = std::move(settings);
    panel = &runner.world().CreateGameObject("NetworkUI");
    panel->AddComponent<ui::RectTransform>();
    host = &ui::CreateButton(*panel, "Host", "Host");
    client = &ui::CreateButton(*panel, "Client", "Client");
    auto& buttons = runner.world().CreateGameObject("Buttons").AddComponent<NetworkUIManager>();
    buttons.NetworkUI = engine::Ref<engine::GameObject>(*panel);
    buttons.hostButton = engine::Ref<ui::Button>(*host);
    buttons.clientButton = engine::Ref<ui::Button>(*client);
    // Called directly once the panel and both buttons are assigned, and before a test adds
    // listeners of its own.
    buttons.Awake();
  }

  // Owns the world that the raw pointers below point into; they are valid only as long as it
  // lives.
  engine::HeadlessRunner runner;
  engine::LogCapture log;
  NetworkManager* manager = nullptr;
  engine::GameObject* panel = nullptr;
  ui::Button* host = nullptr;
  ui::Button* client = nullptr;
};

// Port 0 asks the system for a free port, so the tests do not depend on a fixed one. The port
// really bound is read back with LocalPort().
net::NetSettings AnyLoopbackPort() {
  net::NetSettings settings;
  settings.port = 0;
  return settings;
}

TEST(Network, HostButtonHidesThePanelAndAClientConnectsOnLoopback) {
  NetworkWorld w(AnyLoopbackPort());
  bool panelHiddenAtStart = false;
  // A listener added after the component's runs after it: the start has happened by then.
  w.host->onClick.AddListener([&] { panelHiddenAtStart = !w.panel->ActiveSelf(); });
  w.host->Press();
  EXPECT_TRUE(panelHiddenAtStart);
  ASSERT_NE(w.manager->session(), nullptr);
  EXPECT_FALSE(w.client->gameObject().ActiveInHierarchy()) << "hidden with the panel";

  net::NetSettings dial;
  // The host was started on port 0, so the number to dial exists only after its session has
  // started.
  dial.port = w.manager->session()->LocalPort();
  net::NetStart client = net::StartClient(dial);
  ASSERT_TRUE(client.session) << client.error;
  // Both ends are driven in the same loop: the test's client by Service(), the manager's host by
  // the runner's frame. Leaving one out would stall the handshake.
  testsupport::StepUntilAnswered(
      [&] {
        client.session->Service();
        w.runner.Step();
      },
      [&] {
        // The two ends may notice the connection in different rounds, so the wait ends only when
        // both count a peer.
        return w.manager->session()->ConnectedPeers() > 0 && client.session->ConnectedPeers() > 0;
      });
  EXPECT_EQ(w.manager->session()->ConnectedPeers(), 1u);
  EXPECT_EQ(client.session->ConnectedPeers(), 1u);
}

// The roles are swapped here: the test holds the bare host, and the world dials it from the button
// press.
TEST(Network, ClientButtonConnectsToAHostAtTheAddressSetting) {
  net::NetStart host = net::StartHost(AnyLoopbackPort());
  ASSERT_TRUE(host.session) << host.error;
  net::NetSettings dial;
  dial.serverAddress = "127.0.0.1";
  dial.port = host.session->LocalPort();
  NetworkWorld w(dial);
  w.client->Press();
  EXPECT_FALSE(w.panel->ActiveSelf());
  ASSERT_NE(w.manager->session(), nullptr);
  testsupport::StepUntilAnswered(
      [&] {
        host.session->Service();
        w.runner.Step();
      },
      [&] { return host.session->ConnectedPeers() > 0; });
  EXPECT_EQ(host.session->ConnectedPeers(), 1u);
}

TEST(Network, AFailedStartIsLoggedAndThePanelStaysHidden) {
  // Held until the test ends, so that its port stays occupied for the cases below.
  net::NetStart taken = net::StartHost(AnyLoopbackPort());
  ASSERT_TRUE(taken.session);
  net::NetSettings busy;
  busy.port = taken.session->LocalPort();
  struct Case {
    const char* name;
    std::string address;
  };
  // Each case builds a new world, so the log line found belongs to that case's own failed start.
  for (const Case& c : {Case{"port in use", "127.0.0.1"}, Case{"bad address", "no such host."}}) {
    SCOPED_TRACE(c.name);
    net::NetSettings settings = busy;
    settings.hostAddress = c.address;
    NetworkWorld w(settings);
    w.host->Press();
    // The panel is hidden even though no session came up: hiding does not depend on the start's
    // success.
    EXPECT_FALSE(w.panel->ActiveSelf());
    EXPECT_EQ(w.manager->session(), nullptr);
    EXPECT_TRUE(w.log.Contains("Cannot start as host"));
  }
}

TEST(NetworkSettings, EnvironmentOverridesAndABadPortKeepsTheDefault) {
  // Builds a lookup function in place of the real environment. The port is captured by value
  // because the returned function outlives the parameter, and other names count as unset.
  const auto env = [](std::string port) {
    return [port](const std::string& name) -> std::optional<std::string> {
      if (name == "LUDO_NET_PORT") return port;
      if (name == "LUDO_NET_HOST_ADDRESS") return std::string("0.0.0.0");
      return std::nullopt;
    };
  };
  const net::NetSettingsResult good = net::LoadNetSettings(env("9000"));
  EXPECT_EQ(good.settings.port, 9000);
  EXPECT_EQ(good.settings.hostAddress, "0.0.0.0");
  // The lookup has no value for the server address, so the default must remain.
  EXPECT_EQ(good.settings.serverAddress, "127.0.0.1");
  EXPECT_TRUE(good.problems.empty());
  // 70000 is above 65535, the largest port; "12ab" begins with digits but is not a number as a
  // whole; "-1" is negative. Each must leave the default port and report exactly one problem, so
  // the valid host address beside it adds none.
  for (const char* bad : {"70000", "12ab", "-1"}) {
    const net::NetSettingsResult result = net::LoadNetSettings(env(bad));
    EXPECT_EQ(result.settings.port, net::NetSettings{}.port) << bad;
    EXPECT_EQ(result.problems.size(), 1u) << bad;
  }
}

}  // namespace
