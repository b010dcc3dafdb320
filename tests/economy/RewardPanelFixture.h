#pragma once

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/TimeZoneManager.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace economytest {

using game::economy::DateTime;

inline DateTime At(int y, int mo, int d, int h, int mi, int s) {
  return DateTime::FromFields(y, mo, d, h, mi, s).value();
}

// A world with an in-memory save file, a trusted clock the test sets to any moment, a coin
// account and a canvas for panels.
class EconomyWorld {
 public:
  explicit EconomyWorld(float frameTime = 1.0f / 60.0f) : runner(frameTime) {
    qv::QVPrefs::UseFileOps(files);
    clock = runner.world().CreateGameObject("clock").AddComponent<game::economy::TimeZoneManager>();
    coins = runner.world().CreateGameObject("coins").AddComponent<game::economy::CurrencyManager>(
        money);
    canvas = engine::ui::CreateCanvas(runner.world(), "Canvas", 0).gameObject();
  }

  // The clock reads `now` from this moment on, moving with the frames.
  void SetNow(DateTime now) {
    clock->_currentDateTime = DateTime{now.seconds - engine::Time::realtimeSinceStartup()};
  }
  DateTime Now() const { return clock->GetCurrentDateTime(); }
  double Balance() const { return coins->Amount(); }

  std::shared_ptr<files::MemoryFileOps> files = std::make_shared<files::MemoryFileOps>();
  std::shared_ptr<game::economy::CurrencyScriptableObject> money =
      std::make_shared<game::economy::CurrencyScriptableObject>();
  engine::HeadlessRunner runner;
  engine::Ref<game::economy::TimeZoneManager> clock;
  engine::Ref<game::economy::CurrencyManager> coins;
  engine::Ref<engine::GameObject> canvas;
};

}  // namespace economytest
