/*
 * Holds the world's store access and fills it with factories for the local store.
 */
#include "game/services/StoreAccess.h"

#include "engine/app/Application.h"
#include "platform/store/LocalStore.h"

namespace game::services {
namespace {

StoreAccess LocalStore() {
  StoreAccess access;
  access.createReviewClient = [] {
    // Store() is called when a client is created, not while the access is being built. A presenter
    // installed later is therefore picked up by the next client.
    return std::shared_ptr<store::ReviewClient>(store::CreateLocalReviewClient(Store().presenter));
  };
  access.createUpdateClient = [] {
    return store::CreateLocalUpdateClient(
        store::LocalStoreSettingsFromEnvironment(engine::Application::version()),
        Store().presenter);
  };
  return access;
}

engine::WorldStatic<StoreAccess> access{LocalStore()};

}  // namespace

StoreAccess& Store() {
  return access.Get();
}

}  // namespace game::services
