#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "platform/store/StoreServices.h"

namespace game::services {

// Asks the store at start whether a newer version is out and, when an immediate update is
// allowed, starts the store's immediate update flow.
class InAppUpdateSystem : public engine::Component {
 public:
  std::shared_ptr<store::UpdateClient> appUpdateManager;
  engine::Ref<engine::ui::Button> inAppUpdateButton;

  // For `inAppUpdateButton`: checks again while the update client exists.
  void RequestToCheckUpdate();
  engine::Routine CheckForUpdate();
  engine::Routine StartImmediateUpdate(store::AppUpdateInfo appUpdateInfo_i,
                                       store::AppUpdateOptions appUpdateOptions_i);

  void Start() override;

 private:
  void DisableButton();
};

}  // namespace game::services
