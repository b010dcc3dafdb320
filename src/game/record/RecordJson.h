#pragma once

// The record file: one line of compact JSON (docs/FAIR-DICE.md describes every member), plain
// text so that anyone can read and check it with a standard JSON reader.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/record/MatchRecord.h"

namespace game::record {

inline constexpr std::string_view kRecordFormat = "ludo match record";
inline constexpr int kRecordVersion = 1;
// A record of a very long match stays far below this; anything larger is not one of ours.
inline constexpr std::size_t kMaxRecordBytes = 64u << 20;

// The whole record, then a line feed.
std::string WriteRecord(const MatchRecord& record);

// The pieces the writer keeps between writes, so that a write after one more command only
// formats that command: everything before the rolls, one command, one run of frames, and the
// whole file from them (`frameRuns`: the runs' texts joined by commas; no start frame, no frames).
std::string RecordHeadText(const MatchRecord& record);
std::string CommandText(const RecordCommand& command);
std::string FrameRunText(const FrameRun& run);
std::string AssembleRecord(std::string_view head, std::span<const std::uint8_t> rolls,
                           std::span<const std::string> commandTexts,
                           std::optional<std::uint64_t> startFrame = std::nullopt,
                           std::string_view frameRuns = {});

struct RecordRead {
  std::optional<MatchRecord> record;
  std::string error;  // what is wrong and where, when there is no record
};

// Reads a record, checking every member's type and range and that the rolls and the roll
// commands agree in number; an error names the first fault.
RecordRead ReadRecord(std::string_view text);

}  // namespace game::record
