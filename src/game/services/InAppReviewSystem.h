#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "platform/store/StoreServices.h"

namespace game::services {

// Counts its wakes in "PlayedGames" and asks the store for its review card on the 5th and the
// 8th.
class InAppReviewSystem : public engine::Component {
 public:
  int playedGames = 0;
  std::shared_ptr<store::ReviewClient> _reviewManager;
  std::optional<store::ReviewTicket> _playReviewInfo;

  // For a button: asks for the card now.
  void RequestTheReview();

  void Awake() override;

 private:
  engine::Routine ReviewRequest();
};

}  // namespace game::services
