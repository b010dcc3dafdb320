/*
 * Passes the current match's trace lines to the debug log, with a new observer each time the
 * GameManager instance changes.
 */
#include "app/MatchLog.h"

#include <spdlog/spdlog.h>

#include "content/match/MatchObserver.h"
#include "game/match/GameManager.h"

namespace app {

// Defined here, where MatchObserver is complete, because the unique_ptr member must be able to
// delete it.
MatchLog::MatchLog() = default;
MatchLog::~MatchLog() = default;

void MatchLog::Observe() {
  if (!spdlog::should_log(spdlog::level::debug)) return;
  const game::match::GameManager* match = game::match::GameManager::Instance();
  if (match != match_) {
    // A new match (or none): its events are counted afresh.
    match_ = match;
    observer_ = match != nullptr ? std::make_unique<content::match::MatchObserver>(true) : nullptr;
  }
  if (!observer_) return;
  observer_->Observe();
  for (const auto& line : observer_->trace) spdlog::debug("match: {}", line);
  observer_->trace.clear();
}

}  // namespace app
