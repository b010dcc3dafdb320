#pragma once

#include <cstdint>
#include <memory>

namespace content::match {
class MatchObserver;
}
namespace game::match {
class GameManager;
}

namespace app {

// Writes the events of the match being played (the trace lines of `simulate --trace`: rolls,
// moves, captures, places) to the log at debug level, so that a watcher of the log (a test,
// the browser page's console) can follow a match. Costs nothing unless debug lines are logged.
class MatchLog {
 public:
  MatchLog();
  ~MatchLog();
  // Logs the events the match has published since the last call.
  void Observe();

 private:
  std::unique_ptr<content::match::MatchObserver> observer_;
  const game::match::GameManager* match_ = nullptr;  // the match observed, compared only
};

}  // namespace app
