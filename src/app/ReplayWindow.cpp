// `ludo replay FILE` in a window: the record's match played again through the match scene, at
// the pace its frames were played, until the window is closed.
#include <memory>
#include <stdexcept>

#include "app/Commands.h"
#include "app/FrontEnd.h"
#include "app/ReadOnlySave.h"
#include "app/Scenes.h"
#include "app/Settings.h"
#include "content/match/RecordReplay.h"
#include "engine/log/Log.h"

namespace app {

int ShowReplayInWindow(const game::record::MatchRecord& record, const ReplayWindowOptions& options,
                       const GlobalOptions& global) {
  WindowOptions window;
  window.fullscreen = options.fullscreen;
  window.software = options.software;
  window.fixedStep = record.frames.front().seconds;
  window.seed = 1;
  try {
    const engine::ApplicationSettings settings = SettingsFrom(global);
    auto frontEnd = std::make_unique<FrontEnd>(window, settings);
    // A replay never changes the player's save: its match configuration and its own record
    // stay in memory.
    if (!UseSaveFileReadOnly(settings.persistentDataPath)) return 1;
    content::match::PrepareReplay(record);
    if (!frontEnd->world().LoadSceneNow(kMatchScene)) return 1;
    auto feed = std::make_shared<content::match::ReplayFeed>(frontEnd->world(), record);
    frontEnd->SetFrameHooks([feed] { return feed->BeforeFrame(); }, [feed] { feed->AfterFrame(); });
    return RunInFrameLoop(std::move(frontEnd), std::nullopt, options.frames);
  } catch (const std::runtime_error& e) {
    engine::Debug::LogError("{}", e.what());
    return 1;
  }
}

}  // namespace app
