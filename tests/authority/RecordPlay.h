#pragma once

// What a match record says happened, without the frames the scene showed it at: the resumed and
// the uninterrupted match are compared on this.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/record/MatchRecord.h"

namespace authoritytest {

struct Play {
  std::vector<std::uint8_t> rolls;
  std::vector<game::record::RecordCommand> commands;
  std::optional<std::string> secret;
  bool operator==(const Play&) const = default;
};

inline Play PlayOf(const game::record::MatchRecord& record) {
  Play play{record.rolls, record.commands, record.secret};
  for (auto& command : play.commands) command.frame = 0;
  return play;
}

// Where two plays part, as a sentence.
inline std::string FirstDifference(const Play& want, const Play& got) {
  for (std::size_t i = 0; i < std::min(want.commands.size(), got.commands.size()); ++i) {
    const auto& a = want.commands[i];
    const auto& b = got.commands[i];
    if (a.kind != b.kind || a.seat != b.seat || a.token != b.token) {
      return "command " + std::to_string(i) + " differs";
    }
    if (a.settled != b.settled) {
      const bool both = a.settled && b.settled;
      const char* part = !both ? ""
                         : !game::record::SamePosition(a.settled->state, b.settled->state)
                             ? " (tokens or turn)"
                         : a.settled->clocks != b.settled->clocks ? " (clocks)"
                                                                  : " (scores)";
      return "the position after command " + std::to_string(i) + " differs" + part;
    }
  }
  if (want.commands.size() != got.commands.size()) return "the command counts differ";
  if (want.rolls != got.rolls) return "the rolls differ";
  return want.secret != got.secret ? "the secrets differ" : "none";
}

}  // namespace authoritytest
