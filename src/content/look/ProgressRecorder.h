#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace look {

// Watches the match from outside and, once its result panel opens, adds it to the player's
// experience, level and statistics (when a person's seat played). Captures count for the
// person when a token is sent home while a person's seat has the chance.
class ProgressRecorder : public engine::Component {
 public:
  void Update(float deltaTime) override;

 private:
  std::vector<bool> killed_;  // per token of the match, in spawn order
  int personCaptures_ = 0;
  bool recorded_ = false;
};

}  // namespace look
