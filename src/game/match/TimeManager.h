#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "game/match/MatchTypes.h"

namespace game::match {

// A seat's Blitz clock: runs while its seat has the chance; at zero the seat loses and every
// other seat still in the match is placed ahead of it. Stopped, it sleeps.
class TimeManager : public engine::Component {
 public:
  GotiColor managerOf = GotiColor::White;
  float timeToFinish = 75.0f;
  engine::Ref<engine::TextMesh> timerText;
  int minutes = 0;
  int seconds = 0;

  void Start() override;
  void Update(float deltaTime) override;
  // The seconds left before this frame's tick (between frames: as they are): what a record
  // keeps, so that a resumed clock that ticks in its first frame reads as the uninterrupted one.
  float LeftAtFrameStart() const;

 private:
  void TimeUp();
  // Forgets this frame's tick once the frame is over: between frames the clock reads as it is.
  engine::Routine ForgetTickAtFrameEnd();
  float leftAtFrameStart_ = 0.0f;
  bool ticked_ = false;  // this frame's tick has been taken
  // The label is rewritten only when the shown minutes or seconds change.
  int shownMinutes_ = -1;
  int shownSeconds_ = -1;
};

}  // namespace game::match
