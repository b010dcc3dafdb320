#pragma once

#include <functional>
#include <memory>

#include "engine/core/WorldStatic.h"
#include "platform/store/StoreServices.h"

namespace game::services {

// Where the world's store clients come from. The front end installs the local store with its
// drawn card and update panel; tests install their own.
struct StoreAccess {
  std::function<std::shared_ptr<store::ReviewClient>()> createReviewClient;
  std::function<store::UpdateClientCreation()> createUpdateClient;
};

// The world's store access; by default the local store from the environment, drawing nothing
// (the card counts as dismissed, no update panel starts).
StoreAccess& Store();

}  // namespace game::services
