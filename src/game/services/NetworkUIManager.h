#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game::services {

// The host and client buttons: each hides the panel that holds them, then starts the network
// manager in its role. A failed start is only logged; the panel stays hidden.
class NetworkUIManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> NetworkUI;
  engine::Ref<engine::ui::Button> hostButton;
  engine::Ref<engine::ui::Button> clientButton;

  void Awake() override;

 private:
  void HidePanel();
};

}  // namespace game::services
