#pragma once

#include <memory>
#include <string>

#include "platform/store/StoreServices.h"

namespace store {

// How the local store behaves.
struct LocalStoreSettings {
  std::string manifestUrl;         // empty: no update is ever available
  std::string currentVersion;      // this build's version
  bool updateClientFails = false;  // client creation fails, as on a phone without the store
  int frames = 3;                  // frames an operation takes at the least
};

// $LUDO_UPDATE_MANIFEST_URL and $LUDO_STORE_UNAVAILABLE (any value but empty or "0").
LocalStoreSettings LocalStoreSettingsFromEnvironment(std::string currentVersion);

std::unique_ptr<ReviewClient> CreateLocalReviewClient(StorePresenter presenter, int frames = 3);
UpdateClientCreation CreateLocalUpdateClient(const LocalStoreSettings& settings,
                                             StorePresenter presenter);

}  // namespace store
