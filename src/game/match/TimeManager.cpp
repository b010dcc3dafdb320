/*
 * Counts down one seat's time in a Blitz match and shows it as minutes and seconds. Update takes
 * time off only while the seat's colour has the chance, and hands over to TimeUp once nothing is
 * left. The value from before the tick is kept until the end of the frame for LeftAtFrameStart.
 */
#include "game/match/TimeManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/match/GameManager.h"
#include "game/match/MatchDriver.h"

namespace game::match {

void TimeManager::Start() {
  StartCoroutine(ForgetTickAtFrameEnd());
  const GameManager* gm = GameManager::Instance();
  if (engine::TextMesh* label = timerText.Get()) {
    label->gameObject().SetActive(gm != nullptr && gm->blitZLudo);
  }
}

void TimeManager::Update(float deltaTime) {
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr || !gm->blitZLudo) return;
  const bool ticking = managerOf == gm->currentGotiColor;
  if (ticking) {
    leftAtFrameStart_ = timeToFinish;
    ticked_ = true;
    timeToFinish -= deltaTime;
  }
  const int whole = static_cast<int>(timeToFinish);
  // 75 seconds left shows as 1:15. Whole hours are dropped, so 3675 would show the same.
  minutes = (whole % 3600) / 60;
  seconds = whole % 60;
  if (timeToFinish > 0.0f) {
    // A stopped clock shows the same until its seat has the chance again (GameManager wakes
    // it) or its time is set (a continued match).
    if (!ticking) SetUpdateAsleep(true);
    if (minutes == shownMinutes_ && seconds == shownSeconds_) return;
    shownMinutes_ = minutes;
    shownSeconds_ = seconds;
    if (engine::TextMesh* label = timerText.Get()) {
      label->text.clear();
      fmt::format_to(std::back_inserter(label->text), "{}:{:02}", minutes, seconds);
    }
    return;
  }
  TimeUp();
}

float TimeManager::LeftAtFrameStart() const {
  return ticked_ ? leftAtFrameStart_ : timeToFinish;
}

engine::Routine TimeManager::ForgetTickAtFrameEnd() {
  for (;;) {
    co_await engine::WaitForEndOfFrame();
    ticked_ = false;
  }
}

void TimeManager::TimeUp() {
  if (engine::TextMesh* label = timerText.Get()) label->text = "Lose!";
  // The last tick may have gone below zero, so the time is set to exactly zero before the driver
  // is told.
  timeToFinish = 0.0f;
  if (MatchDriver* driver = MatchDriver::Instance()) {
    driver->Submit(MatchDriver::Command::ClockRanOut(managerOf));
  }
  world().Destroy(this);
}

}  // namespace game::match
