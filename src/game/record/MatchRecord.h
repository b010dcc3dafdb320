#pragma once

// A match as it was played: its configuration, the seal of its die (the secret once the match is
// over), every command with its frame and its source, every roll in order, the position after
// each settled action, and the length of every frame from the match's first (so that a replay
// steps the same frames). Resume reads an unfinished record; `ludo verify` and docs/FAIR-DICE.md
// check a finished one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/Level.h"
#include "game/rules/MatchState.h"
#include "platform/crypto/SealedDie.h"

namespace game::record {

struct RecordSeat {
  std::uint8_t colour = 1;               // colour value, 1 to 4
  std::string name;                      // as the match shows it
  std::optional<rules::Level> computer;  // nothing: a person
  bool operator==(const RecordSeat&) const = default;
};

struct RecordConfig {
  rules::Variant variant = rules::Variant::NormalLudo;
  std::vector<RecordSeat> seats;  // in turn order, 2 to 4
  bool blitz = false;
  int stake = 0;
  bool operator==(const RecordConfig&) const = default;
};

enum class CommandKind : std::uint8_t {
  Roll,     // the seat with the chance rolls; the number is the record's next roll
  Move,     // it uses the pending roll with `token`
  TimeOut,  // its Blitz clock ran out
  Leave,    // `seat` left the match
};

// Where a command came from: the player at this machine (a tap, a key, a script), or one of the
// scene's own deciders, which a replay lets decide again.
enum class CommandSource : std::uint8_t {
  Player,
  Computer,  // a computer seat
  Mover,     // the automatic mover playing a person seat's only move
  Clock,     // a Blitz clock
};

// The position after a settled action, with the Blitz clocks (seconds left, per seat in turn
// order; empty outside Blitz) and the Easy computer's scores: a risk and an advantage per token,
// seat by seat in turn order, as the computer last weighed them (it weighs a token only now and
// then, so a continued match needs them to choose as the uninterrupted one; empty when no seat
// plays Easy).
struct Snapshot {
  rules::MatchState state;
  std::vector<float> clocks;
  std::vector<float> scores;
  bool operator==(const Snapshot&) const;
};

struct RecordCommand {
  std::uint64_t frame = 0;
  std::uint8_t seat = 0;
  CommandKind kind = CommandKind::Roll;
  std::uint8_t token = 0;           // Move only
  std::optional<Snapshot> settled;  // when the action settled with this command
  // Nothing in a record written before sources were kept.
  std::optional<CommandSource> source = std::nullopt;
  bool operator==(const RecordCommand&) const = default;
};

// `count` frames in a row of `seconds` each, as the match's components saw them (scaled: a
// paused frame is 0). One run is a fixed frame time.
struct FrameRun {
  float seconds = 0.0f;
  std::uint64_t count = 0;
  bool operator==(const FrameRun&) const = default;
};

struct MatchRecord {
  RecordConfig config;
  std::string seal;                   // SHA-256 of the secret, lowercase hex
  std::optional<std::string> secret;  // lowercase hex, once the match is over
  // Until then the secret kept for resume, enciphered as the save file is (KeptSecret.h), so
  // the record never holds it in clear before the match ends.
  std::optional<std::string> kept;
  std::vector<std::uint8_t> rolls;  // roll index 0, 1, 2, ...
  std::vector<RecordCommand> commands;
  // The world's frame at which the match started (the frame its commands count from) and the
  // frames' lengths from it on; both missing in a record written before they were kept.
  std::optional<std::uint64_t> startFrame;
  std::vector<FrameRun> frames;

  bool Finished() const { return secret.has_value(); }
  bool operator==(const MatchRecord&) const = default;
  // The position before the first command.
  rules::MatchState StartState() const;
};

// Whether two positions are the same; the parts a record keeps of a position.
bool SamePosition(const rules::MatchState& a, const rules::MatchState& b);

}  // namespace game::record
