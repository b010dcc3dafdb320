#pragma once

// Writes a match's record as it is played. Commands are appended in memory; each settled action
// writes the whole file durably (a temporary file created exclusively, synced, renamed over the
// record, the folder synced), so a crash or a power cut leaves the record as it was after the
// last settled action or the one before. Each command is formatted once, when it is added.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/record/MatchRecord.h"
#include "game/record/RecordFolder.h"
#include "qv/save/SaveCipher.h"

namespace game::record {

class RecordWriter {
 public:
  // A new match: its configuration and the secret its die draws from. The record shows the
  // seal and keeps the secret enciphered until Finish; it is written at once.
  static RecordWriter Start(const RecordFolder& folder, RecordConfig config,
                            const crypto::DieSecret& secret, const qv::SaveCipher& cipher);
  // Goes on writing a record read back (a resumed match) at its path.
  RecordWriter(const RecordFolder& folder, std::filesystem::path path, MatchRecord record);
  RecordWriter(RecordWriter&&) = default;
  RecordWriter& operator=(RecordWriter&&) = default;

  void AddRoll(std::uint64_t frame, int seat, int number,
               CommandSource source = CommandSource::Player);
  // A Move, TimeOut or Leave; its `settled` is ignored (Settle sets it).
  void AddCommand(RecordCommand command);
  // One more frame of the match, `seconds` long; the first one names the match's start frame.
  // Kept in memory and written with the next settled action.
  void AddFrame(std::uint64_t frame, float seconds);
  // The action settled: keeps the position (and the Blitz clocks, finite, and the Easy computer's
  // scores) with the last command and writes the record. False, with the reason logged, when the
  // write failed; the record in memory is whole and the next write carries everything. A write
  // the file layer defers (the browser between its save rounds) is false too and made when the
  // layer allows, even if this writer is gone by then.
  bool Settle(const rules::MatchState& state, std::span<const float> clocks = {},
              std::span<const float> scores = {});
  // The match is over: reveals the secret, writes the record and removes the oldest finished
  // records beyond the kept number.
  bool Finish(const crypto::DieSecret& secret);

  const MatchRecord& record() const { return record_; }
  const std::filesystem::path& path() const;

 private:
  RecordWriter(RecordFolder folder, std::filesystem::path path, MatchRecord record,
               std::vector<std::string> commandTexts);
  bool Write();

  // The file with the record's newest text, shared with the retry of a deferred write.
  class PendingWrite;

  MatchRecord record_;
  std::string head_;
  std::vector<std::string> commandTexts_;
  // The frame runs before the last one, formatted once each when the next run begins.
  std::string closedRunsText_;
  std::shared_ptr<PendingWrite> pending_;
};

}  // namespace game::record
