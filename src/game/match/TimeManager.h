#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "game/match/MatchTypes.h"

namespace game::match {

// A seat's Blitz clock: runs while its seat has the chance; at zero the seat loses and every
// other seat still in the match is placed ahead of it.
class TimeManager : public engine::Component {
 public:
  GotiColor managerOf = GotiColor::White;
  float timeToFinish = 75.0f;
  engine::Ref<engine::TextMesh> timerText;
  int minutes = 0;
  int seconds = 0;

  void Start() override;
  void Update(float deltaTime) override;

 private:
  void TimeUp();
  // The label is rewritten only when the shown minutes or seconds change.
  int shownMinutes_ = -1;
  int shownSeconds_ = -1;
};

}  // namespace game::match
