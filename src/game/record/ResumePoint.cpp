/*
 * Decides whether an unfinished record can go on and from where. The secret is opened first
 * because CheckPlay needs it, and the point is filled only from a record that passed; each refusal
 * returns a reason and no point.
 */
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
  // With 10 commands, 9 replayed and a TimeOut last, the match goes on to its result; 9 replayed
  // with another kind last is refused below.
  const bool timedOut = verdict.replayed + 1 == record.commands.size() &&
                        record.commands.back().kind == CommandKind::TimeOut;
  if (verdict.replayed != record.commands.size() && !timedOut) {
    return {std::nullopt, "a seat left the match"};
  }
  ResumePoint point{*secret,     {record.StartState(), {}, {}}, record.rolls.size(),
                    0,           record.StartState(),           0,
                    std::nullopt};
  if (!record.commands.empty()) {
    const RecordCommand& last = record.commands.back();
    if (!last.settled) return {std::nullopt, "the record's last command did not settle"};
    point.snapshot = *last.settled;
    point.frame = last.frame;
    point.timedOut = timedOut;
    point.lastRoll = record.rolls.back();
    if (last.kind == CommandKind::Move) point.lastMove = last.token;
    // The action began after the settled command before it.
    for (std::size_t i = record.commands.size() - 1; i-- > 0;) {
      // The search starts at the command before the last: of 5 commands it tries index 3, then 2.
      // If none settled, `before` stays the start state.
      if (record.commands[i].settled) {
        point.before = record.commands[i].settled->state;
        break;
      }
    }
  }
  return {point, {}};
}

}  // namespace game::record
