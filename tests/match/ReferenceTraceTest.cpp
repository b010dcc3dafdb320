// Matches replay exactly the reference traces: the same rolls, moves, captures and places on the
// same frames. They were last recorded when the die moved to its own sealed stream.
// With LUDO_RECORD_TRACES=1 in the environment the test writes the reference file instead
// (only after a change of the match rules that is meant to change how matches play).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/match/MatchSimulator.h"
#include "game/rules/Variant.h"

namespace {

using namespace content::match;
using game::match::GotiColor;
using game::match::LudoGameMode;

struct TraceCase {
  std::string name;
  LudoGameMode mode;
  bool blitz;
  std::vector<SeatConfig> seats;
  float frameTime;
  std::uint32_t seed;
};

const std::vector<SeatConfig> kFourComputers{{GotiColor::Red, true},
                                             {GotiColor::Green, true},
                                             {GotiColor::Yellow, true},
                                             {GotiColor::Blue, true}};
// Two computer seats and one played by taps, so the person bot's path is covered too.
const std::vector<SeatConfig> kWithAPerson{
    {GotiColor::Red, true}, {GotiColor::Yellow, false}, {GotiColor::Blue, true}};

std::vector<TraceCase> Cases() {
  std::vector<TraceCase> cases;
  for (const game::rules::VariantRule& rule : game::rules::Variants()) {
    const LudoGameMode mode = rule.variant;
    const std::string base(rule.word);
    cases.push_back(
        {base + " four computers 1/15 seed 3", mode, false, kFourComputers, 1.0f / 15.0f, 3});
    cases.push_back(
        {base + " four computers 1/15 seed 8", mode, false, kFourComputers, 1.0f / 15.0f, 8});
    cases.push_back(
        {base + " with a person 1/15 seed 5", mode, false, kWithAPerson, 1.0f / 15.0f, 5});
    cases.push_back(
        {base + " Blitz four computers 1/60 seed 2", mode, true, kFourComputers, 1.0f / 60.0f, 2});
  }
  return cases;
}

// One match's trace as the reference file holds it: a header line, then its event lines.
std::string Record(const TraceCase& c) {
  MatchConfig config;
  config.mode = c.mode;
  config.blitz = c.blitz;
  config.stake = c.blitz ? 100 : 0;
  config.seats = c.seats;
  SimulationOptions options;
  options.frameTime = c.frameTime;
  options.trace = true;
  const MatchOutcome outcome = PlayMatch(config, options, c.seed);
  std::ostringstream out;
  out << "match " << c.name << (outcome.finished ? "" : " (stalled)") << " frames "
      << outcome.frames << '\n';
  for (const std::string& line : outcome.trace) out << line << '\n';
  return out.str();
}

// The reference file split into its matches, each with its header.
std::vector<std::string> ReadReference(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> matches;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("match ", 0) == 0) matches.emplace_back();
    if (!matches.empty()) matches.back() += line + '\n';
  }
  return matches;
}

// The first line where two traces part.
std::string FirstDifference(const std::string& want, const std::string& got) {
  std::istringstream a(want), b(got);
  std::string x, y;
  for (int n = 1;; ++n) {
    const bool moreA = static_cast<bool>(std::getline(a, x));
    const bool moreB = static_cast<bool>(std::getline(b, y));
    if (!moreA && !moreB) return "none";
    if (!moreA || !moreB || x != y) {
      return "line " + std::to_string(n) + ": want \"" + (moreA ? x : "(end)") + "\", got \"" +
             (moreB ? y : "(end)") + "\"";
    }
  }
}

TEST(ReferenceTraces, EveryVariantReplaysItsRecordedMatches) {
  const std::vector<TraceCase> cases = Cases();
  if (const char* record = std::getenv("LUDO_RECORD_TRACES");
      record && std::string(record) == "1") {
    std::ofstream out(LUDO_REFERENCE_TRACES);
    for (const TraceCase& c : cases) out << Record(c);
    GTEST_SKIP() << "recorded " << cases.size() << " matches in " << LUDO_REFERENCE_TRACES;
  }
  const std::vector<std::string> reference = ReadReference(LUDO_REFERENCE_TRACES);
  ASSERT_EQ(reference.size(), cases.size()) << "reference file " << LUDO_REFERENCE_TRACES;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string got = Record(cases[i]);
    EXPECT_TRUE(got == reference[i])
        << cases[i].name << ": first difference at " << FirstDifference(reference[i], got);
  }
}

}  // namespace
