/*
 * Creates the store's update client at start and checks for an update in a coroutine, which can
 * start a second coroutine for the immediate update. The button repeats the check. It is disabled
 * when there is no client, when a check fails, or once an update is started.
 */
#include "game/services/InAppUpdateSystem.h"

#include "engine/log/Log.h"
#include "game/services/StepUntilDone.h"
#include "game/services/StoreAccess.h"

namespace game::services {

void InAppUpdateSystem::Start() {
  store::UpdateClientCreation created = Store().createUpdateClient();
  if (!created.client) engine::Debug::LogError("{}", created.error);
  appUpdateManager = std::move(created.client);
  if (appUpdateManager) {
    StartCoroutine(CheckForUpdate());
  } else {
    DisableButton();
  }
}

void InAppUpdateSystem::RequestToCheckUpdate() {
  // Without a client the click does nothing, which spares CheckForUpdate a null client.
  if (appUpdateManager) StartCoroutine(CheckForUpdate());
}

engine::Routine InAppUpdateSystem::CheckForUpdate() {
  // Held locally so the client survives the wait even if the member is reset.
  const std::shared_ptr<store::UpdateClient> client = appUpdateManager;
  const auto operation = client->GetAppUpdateInfo();
  std::function<bool()> doneOperation = StepUntilDone(client, operation);
  co_await engine::WaitUntil(std::move(doneOperation));
  // A reference into the operation, valid because the routine holds the operation until it ends.
  const store::UpdateInfoResult& result = operation->result();
  if (result.error == store::UpdateErrorCode::ErrorUnknown) {
    engine::Debug::Log("there is some errors");
  }
  // `succeeded` decides whether to go on; the error test above only logs.
  if (!result.succeeded) {
    DisableButton();
    engine::Debug::Log("Update Unavailable");
    co_return;
  }
  // When either condition fails, the button stays as it is, so the player can check again.
  if (result.info.availability == store::UpdateAvailability::UpdateAvailable &&
      result.info.IsUpdateTypeAllowed(store::AppUpdateType::Immediate)) {
    engine::Debug::Log("Update Available");
    StartCoroutine(
        StartImmediateUpdate(result.info, store::AppUpdateOptions::ImmediateAppUpdateOptions()));
  }
}

// Both arguments are taken by value: CheckForUpdate and its operation may be gone while this
// routine still waits.
engine::Routine InAppUpdateSystem::StartImmediateUpdate(
    store::AppUpdateInfo appUpdateInfo_i, store::AppUpdateOptions appUpdateOptions_i) {
  const std::shared_ptr<store::UpdateClient> client = appUpdateManager;
  const auto operation = client->StartUpdate(appUpdateInfo_i, appUpdateOptions_i);
  // Disabled before the wait, so the button cannot start another check while the update runs.
  DisableButton();
  std::function<bool()> doneOperation = StepUntilDone(client, operation);
  co_await engine::WaitUntil(std::move(doneOperation));
}

void InAppUpdateSystem::DisableButton() {
  if (auto* button = inAppUpdateButton.Get()) button->interactable = false;
}

}  // namespace game::services
