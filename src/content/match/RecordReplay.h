#pragma once

// Replays a finished match record through the real match scene, headless: the record's
// configuration with each seat's kind and level, its revealed secret, and its frames' lengths,
// frame by frame. The scene's own deciders (the computer seats, the automatic mover, the Blitz
// clocks) decide again; the player's commands are handed to the match driver's queue at their
// frames. The scene records the replay as the game records a match, and the two records are
// compared command by command: frame, seat, kind, token, source, each settled position and its
// clocks, then the rolls.

#include <cstdint>
#include <optional>
#include <string>

#include "game/record/MatchRecord.h"

namespace engine {
class World;
}

namespace content::match {

struct ReplayDifference {
  std::size_t command = 0;  // the index of the first command that differs
  std::string what;
};

struct ReplayResult {
  std::size_t commands = 0;                    // commands of the record replayed and matched
  std::size_t snapshots = 0;                   // settled positions matched
  std::optional<ReplayDifference> difference;  // the first one, if any
};

// Why a record cannot be replayed (not finished, or written before records kept their frames
// and their commands' sources), or nothing.
std::optional<std::string> ReplayRefusal(const game::record::MatchRecord& record);

// Replays a record that ReplayRefusal accepts, headless, and compares.
ReplayResult ReplayRecord(const game::record::MatchRecord& record);

// The pieces, for a window that shows a replay. PrepareReplay sets the current world up for the
// record (its match configuration in the world's store, which must not be the player's save
// on disk; the secret; the player's commands from the replay alone); the caller then loads the
// match scene. A ReplayFeed then runs around each frame the world steps.
void PrepareReplay(const game::record::MatchRecord& record);

class ReplayFeed {
 public:
  // `world` has the match scene loaded and has not stepped it yet.
  ReplayFeed(engine::World& world, const game::record::MatchRecord& record);
  // Before a frame: sets its length and whether it is played paused, and hands over the
  // player's commands its intake takes. False once the record's frames are over or the
  // replayed match has ended.
  bool BeforeFrame();
  // After the frame: hands over a leave of that frame.
  void AfterFrame();
  // The length of the frame BeforeFrame set up.
  float FrameSeconds() const { return seconds_; }

 private:
  engine::World& world_;
  game::record::MatchRecord record_;  // its own copy: a frame loop may outlive the caller's
  std::uint64_t shift_;               // the record's frame of the world's frame, less the world's
  std::size_t run_ = 0;
  std::uint64_t inRun_ = 0;
  std::uint64_t frame_ = 0;  // the record's frame being stepped
  float seconds_ = 0.0f;
  bool held_ = false;  // the frame stepped while the viewer's pause panel was open
};

// The replayed match's own record (the current world's) against the file.
ReplayResult CompareReplay(const game::record::MatchRecord& record);

}  // namespace content::match
