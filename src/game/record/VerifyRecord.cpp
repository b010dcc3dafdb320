/*
 * Checks a match record in three stages: the secret must give the seal, the rolls must equal those
 * of the die built from that secret, and the commands must replay legally with those rolls.
 * VerifyRecord takes the secret from the record and hands over to CheckPlay, which runs the stages
 * and stops at the first fault. One RecordVerdict passes through them, and its counters also serve
 * as positions in the messages.
 */
#include "game/record/VerifyRecord.h"

#include <fmt/format.h>

#include "game/record/KeptSecret.h"
#include "game/record/SealedDice.h"

namespace game::record {
namespace {

// Takes the verdict by value and keeps its counters, so a failed check still tells how far it got.
RecordVerdict Fail(RecordVerdict verdict, RecordFault fault, std::string message) {
  verdict.fault = fault;
  verdict.message = std::move(message);
  return verdict;
}

// The first command the rules do not allow, or empty; applies the command otherwise.
std::string Apply(rules::MatchState& state, const rules::Board& board, const RecordCommand& command,
                  int roll) {
  if (state.Over()) return "a command after the match was over";
  if (command.seat != state.current) {
    return fmt::format("seat {} acts while seat {} has the chance", command.seat + 1,
                       state.current + 1);
  }
  if (command.kind == CommandKind::Roll) {
    if (state.pending != 0) return "a roll while a move is due";
    state.Roll(roll);
    return {};
  }
  // A command that is not a Roll is taken as a move here, because CheckPlay stops before a
  // time-out or leave gets this far.
  if (state.pending == 0) return "a move with no roll to use";
  // LegalActions is a bit mask by token: with the mask 0101 tokens 0 and 2 may move, while token 1
  // gives 0101 >> 1 & 1 = 0 and is refused.
  if ((state.LegalActions() >> command.token & 1) == 0) {
    return fmt::format("token {} cannot use the {}", command.token + 1, state.pending);
  }
  state.Apply(board, command.token);
  return {};
}

}  // namespace

RecordVerdict VerifyRecord(const MatchRecord& record, const rules::Board& board) {
  const auto secret = RevealedSecret(record);
  if (!secret) {
    return Fail({}, RecordFault::Unfinished,
                "the match has not ended: its secret is not revealed yet, so its dice cannot be "
                "checked");
  }
  return CheckPlay(record, *secret, board, true);
}

RecordVerdict CheckPlay(const MatchRecord& record, const crypto::DieSecret& secret,
                        const rules::Board& board, bool mustBeOver) {
  RecordVerdict verdict;
  // This comes first because the die below is built from the secret: with a wrong one, comparing
  // the rolls would prove nothing.
  if (crypto::DieSeal(secret) != record.seal) {
    return Fail(verdict, RecordFault::Seal,
                fmt::format("the secret does not match the seal: SHA-256 of the secret is {}, "
                            "the seal is {}",
                            crypto::DieSeal(secret), record.seal));
  }
  rules::Die die = SealedDie(secret);
  // verdict.rolls is index and count at once, so after a mismatch at index 4 it says that 4 rolls
  // agreed.
  for (; verdict.rolls < record.rolls.size(); ++verdict.rolls) {
    const int sealed = die.Roll();
    if (record.rolls[verdict.rolls] != sealed) {
      return Fail(verdict, RecordFault::Roll,
                  fmt::format("roll {} is {}, but the sealed die gives {}", verdict.rolls,
                              record.rolls[verdict.rolls], sealed));
    }
  }
  rules::MatchState state = record.StartState();
  std::size_t nextRoll = 0;
  bool endedOffTheBoard = false;  // by a Blitz time-out or a seat that left
  for (const RecordCommand& command : record.commands) {
    if (command.kind == CommandKind::TimeOut || command.kind == CommandKind::Leave) {
      endedOffTheBoard = true;
      break;
    }
    const int roll = command.kind == CommandKind::Roll ? record.rolls[nextRoll++] : 0;
    if (const std::string fault = Apply(state, board, command, roll); !fault.empty()) {
      return Fail(verdict, RecordFault::Command,
                  fmt::format("command {} (frame {}): {}", verdict.replayed, command.frame, fault));
    }
    // A kept position is the one after its command, so it is compared once Apply has run; commands
    // without one are just counted.
    if (command.settled) {
      if (!SamePosition(command.settled->state, state)) {
        return Fail(verdict, RecordFault::Snapshot,
                    fmt::format("the position after command {} (frame {}) is not the one its "
                                "commands and rolls lead to",
                                verdict.replayed, command.frame));
      }
      ++verdict.snapshots;
    }
    // Counted last, so the fault messages above show the zero-based index of the failing command.
    ++verdict.replayed;
  }
  // A time-out or leave ends the match outside the rules model, so state.Over() is not required
  // then.
  if (mustBeOver && !endedOffTheBoard && !state.Over()) {
    return Fail(verdict, RecordFault::Command,
                fmt::format("the record ends after command {}, before the match is over",
                            verdict.replayed));
  }
  verdict.message = fmt::format(
      "sound: the secret matches the seal, {} rolls come from the sealed die, {} of {} commands "
      "replayed, {} positions reproduced",
      verdict.rolls, verdict.replayed, record.commands.size(), verdict.snapshots);
  return verdict;
}

}  // namespace game::record
