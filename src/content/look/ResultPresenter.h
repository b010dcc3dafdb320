#pragma once

#include "engine/core/Component.h"

namespace look {

// What the match's end shows beyond the results' own texts: the celebration (confetti and
// fireworks) only when a person's seat took first place, and in a lost Blitz match the stake
// it took ("-250") where the results write "+0". Runs after the results in each frame.
class ResultPresenter : public engine::Component {
 public:
  static constexpr int kExecutionOrder = 50;

  void Update(float deltaTime) override;

 private:
  bool quietened_ = false;
  bool amountShown_ = false;
};

}  // namespace look
