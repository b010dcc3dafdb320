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
#include "qv/save/SaveFile.h"

namespace game::record {

class RecordWriter {
 public:
  // A new match: its configuration and the secret its die draws from. The record shows the
  // seal and keeps the secret enciphered until Finish. Nothing is written before Settle.
  static RecordWriter Start(const RecordFolder& folder, RecordConfig config,
                            const crypto::DieSecret& secret, const qv::SaveCipher& cipher);
  // Goes on writing a record read back (a resumed match) at its path.
  RecordWriter(const RecordFolder& folder, std::filesystem::path path, MatchRecord record);

  void AddRoll(std::uint64_t frame, int seat, int number);
  // A Move, TimeOut or Leave; its `settled` is ignored (Settle sets it).
  void AddCommand(RecordCommand command);
  // The action settled: keeps the position (and the Blitz clocks, finite, and the Easy computer's
  // scores) with the last command and writes the record. False, with the reason logged, when the
  // write failed; the record in memory is whole and the next write carries everything.
  bool Settle(const rules::MatchState& state, std::span<const float> clocks = {},
              std::span<const float> scores = {});
  // The match is over: reveals the secret, writes the record and removes the oldest finished
  // records beyond the kept number.
  bool Finish(const crypto::DieSecret& secret);

  const MatchRecord& record() const { return record_; }
  const std::filesystem::path& path() const { return file_.path(); }

 private:
  RecordWriter(RecordFolder folder, std::filesystem::path path, MatchRecord record,
               std::vector<std::string> commandTexts);
  bool Write();

  RecordFolder folder_;
  MatchRecord record_;
  std::string head_;
  std::vector<std::string> commandTexts_;
  qv::SaveFile file_;
};

}  // namespace game::record
