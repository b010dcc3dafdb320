#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/match/MatchScene.h"
#include "content/menu/MenuScene.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/keys/PreferenceKeys.h"
#include "game/menu/MainMenuManager.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace menutest {

using qv::QVPrefs;

inline int Int(const std::string& key) {
  return QVPrefs::GetInt(key, -1);
}

// A headless world with a private in-memory store and the game's two scenes (the match scene
// without its looks). Widgets are pressed by tapping the screen at their centre, as a player
// would, through the canvas and the pointer path.
class MenuWorld {
 public:
  explicit MenuWorld(float frameTime = 1.0f / 60.0f)
      : runner_(std::make_unique<engine::HeadlessRunner>(frameTime, 1u)) {
    QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
    content::menu::RegisterMenuScene(runner_->world().scenes());
    content::match::RegisterMatchScene(runner_->world().scenes());
  }

  // Loads the menu scene and runs its first frame.
  void Load() {
    ASSERT_TRUE(runner_->LoadScene(content::menu::kMenuSceneIndex));
    Step();
  }

  engine::HeadlessRunner& runner() { return *runner_; }
  engine::World& world() { return runner_->world(); }
  game::menu::MainMenuManager& menu() {
    auto* m = world().FindObjectOfType<game::menu::MainMenuManager>();
    EXPECT_NE(m, nullptr) << "no menu controller";
    return *m;
  }
  void Step(int frames = 1) { runner_->Step(frames); }

  // The first active object of that name under the path's objects ("QuickGameMenu/StartButton").
  engine::GameObject* Find(const std::string& path) {
    engine::GameObject* at = nullptr;
    std::size_t from = 0;
    while (from <= path.size()) {
      const std::size_t slash = path.find('/', from);
      const std::string part =
          path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
      at = at == nullptr ? FindActive(part) : FindUnder(*at, part);
      if (at == nullptr || slash == std::string::npos) break;
      from = slash + 1;
    }
    return at;
  }

  // Lays the canvases out as a draw would and taps the widget's centre (down, then up).
  void Tap(const std::string& path) {
    engine::GameObject* object = Find(path);
    ASSERT_NE(object, nullptr) << "nothing shown is called " << path;
    Tap(*object);
  }
  void Tap(engine::GameObject& object) {
    auto* rt = object.GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(rt, nullptr) << object.Name() << " is no widget";
    LayOut();
    const engine::Rect r = rt->ScreenRect();
    runner_->TapScreen({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    Step(2);
  }

  void LayOut() {
    for (const auto& o : world().Objects()) {
      if (auto* canvas = o->GetComponent<engine::ui::Canvas>(); canvas && o->ActiveInHierarchy()) {
        canvas->LayoutNow();
      }
    }
  }

  bool Shown(const std::string& path) { return Find(path) != nullptr; }

 private:
  engine::GameObject* FindActive(const std::string& name) {
    for (const auto& o : world().Objects()) {
      if (o->Name() == name && o->ActiveInHierarchy() && !o->IsDestroyPending()) return o.get();
    }
    return nullptr;
  }
  static engine::GameObject* FindUnder(engine::GameObject& parent, const std::string& name) {
    for (engine::Transform* child : parent.transform().Children()) {
      engine::GameObject& o = child->gameObject();
      if (!o.ActiveInHierarchy() || o.IsDestroyPending()) continue;
      if (o.Name() == name) return &o;
      if (engine::GameObject* found = FindUnder(o, name)) return found;
    }
    return nullptr;
  }

  std::unique_ptr<engine::HeadlessRunner> runner_;
};

}  // namespace menutest
