#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/match/MatchConfig.h"

namespace engine {
class HeadlessRunner;
}

namespace content::match {

class MatchObserver;
class PersonBot;

struct SimulationOptions {
  float frameTime = 1.0f / 60.0f;
  std::uint64_t maxFrames = 400000;  // a match still running then is reported as stalled
  bool trace = false;
  // A save folder on disk: the match keeps its record there and its coins in the save file (a
  // Blitz stake taken at the start, the result paid at the end), as in the player's windows,
  // and the person bot picks by the roll. Empty: everything stays in memory.
  std::filesystem::path saveFolder;
  // With a save folder: continue its unfinished match instead of starting one.
  bool continueMatch = false;
  // Above 0: frames keep to the wall clock at this many times real time, so that another
  // process can stop the match at a moment of its choosing. 0: as fast as it goes.
  double speed = 0.0;
};

struct MatchOutcome {
  std::uint32_t seed = 0;
  bool finished = false;  // false: stalled at the frame cap
  std::uint64_t frames = 0;
  double gameSeconds = 0.0;
  int rolls = 0;
  int captures = 0;
  std::vector<game::match::GotiColor> places;  // first place first
  std::vector<std::string> trace;
  std::string error;  // why the match could not start (a short stake, nothing to continue)
};

// One match in a world of its own on the calling thread, with the real match scene: computer
// seats are played by the computer player, the others by a PersonBot through taps. The world's
// preference store lives in memory only, so the player's save is never read or written.
class MatchSession {
 public:
  MatchSession(const MatchConfig& config, const SimulationOptions& options, std::uint32_t seed);
  ~MatchSession();
  MatchSession(const MatchSession&) = delete;
  MatchSession& operator=(const MatchSession&) = delete;

  // One frame: the bot looks and taps, the world steps, the observer notes what changed.
  // Returns false once the match has ended or the frame cap is reached.
  bool Step();
  bool Finished() const { return finished_; }
  engine::HeadlessRunner& runner() { return *runner_; }
  // What happened so far (the trace moves out).
  MatchOutcome TakeOutcome();

 private:
  SimulationOptions options_;
  std::uint32_t seed_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
  std::unique_ptr<PersonBot> bot_;
  std::unique_ptr<MatchObserver> observer_;
  bool finished_ = false;
  std::string error_;
  std::chrono::steady_clock::time_point paceStart_;

  void StartInSaveFolder(const MatchConfig& config);
};

// Plays one match to its end or the frame cap.
MatchOutcome PlayMatch(const MatchConfig& config, const SimulationOptions& options,
                       std::uint32_t seed);

}  // namespace content::match
