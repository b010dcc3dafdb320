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
  // What the local store draws: the menu scene fills it with its review card and update panel.
  store::StorePresenter presenter;
};

// The world's store access; by default the local store from the environment, drawing through
// `presenter` (while that is empty the card counts as dismissed and no update panel starts).
StoreAccess& Store();

}  // namespace game::services
