#include "game/record/ResumePoint.h"

#include "game/record/KeptSecret.h"
#include "game/record/VerifyRecord.h"

namespace game::record {

ResumeCheck PrepareResume(const MatchRecord& record, const qv::SaveCipher& cipher,
                          const rules::Board& board) {
  if (record.Finished()) return {std::nullopt, "the match is over"};
  const auto secret = KeptSecret(record, cipher);
  if (!secret) {
    return {std::nullopt, "the record keeps no secret this game can open, so its die cannot go on"};
  }
  const RecordVerdict verdict = CheckPlay(record, *secret, board, false);
  if (!verdict.Sound()) return {std::nullopt, verdict.message};
  if (verdict.replayed != record.commands.size()) {
    return {std::nullopt, "the match ended by a Blitz time-out or a seat leaving"};
  }
  ResumePoint point{*secret, {record.StartState(), {}, {}}, record.rolls.size(), 0};
  if (!record.commands.empty()) {
    const RecordCommand& last = record.commands.back();
    if (!last.settled) return {std::nullopt, "the record's last command did not settle"};
    point.snapshot = *last.settled;
    point.frame = last.frame;
  }
  return {point, {}};
}

}  // namespace game::record
