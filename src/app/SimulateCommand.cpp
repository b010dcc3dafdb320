// `ludo simulate`: plays matches headless with the real match scene and prints what happened.
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/Commands.h"
#include "app/MatchConfig.h"
#include "content/match/SimulationRun.h"
#include "content/match/TurnOrderCheck.h"
#include "game/rules/Level.h"

namespace app {
namespace {

using content::match::SimulationPlan;
using content::match::SimulationSummary;
using game::match::GotiColor;

// The values here apply unless an option replaces them. The match initializer fills the first six
// fields of MatchArgs in order and leaves computerLevel at "easy", so a plain run plays one normal
// match between four easy computer seats.
struct SimulateArgs {
  MatchArgs match{"normal", "4", "all", "", false, 0};
  std::uint32_t seed = 1;
  // Kept as text so that a fraction can be given; ParseFrameTime turns it into seconds.
  std::string frameTime = "1/60";
  int matches = 1;
  int threads = 1;
  std::uint64_t maxFrames = 400000;
  bool trace = false;
  bool checkTurns = false;
  bool json = false;
  bool gameLog = false;
  bool rulesOnly = false;
  std::string saveFolder;
  bool continueMatch = false;
  double speed = 0.0;
};

// "1/60" or "0.0167".
bool ParseFrameTime(const std::string& text, float& seconds) {
  // stof throws when the text does not start with a number or the number is out of range, and the
  // catch turns that into false. It also stops silently at the first character it cannot use, so
  // used is compared with the length: "0.0167s" is refused, and so is "1/60/2", whose denominator
  // "60/2" is read only up to the second slash.
  try {
    const auto slash = text.find('/');
    std::size_t used = 0;
    if (slash == std::string::npos) {
      seconds = std::stof(text, &used);
      if (used != text.size()) return false;
    } else {
      const std::string num = text.substr(0, slash), den = text.substr(slash + 1);
      const float n = std::stof(num, &used);
      if (used != num.size()) return false;
      const float d = std::stof(den, &used);
      if (used != den.size() || d == 0.0f) return false;
      seconds = n / d;
    }
  } catch (const std::exception&) {
    return false;
  }
  // Zero, negative values and NaN fail the first comparison. "1/60" gives about 0.0167 and passes,
  // while "1/2" gives 0.5 and is refused.
  return seconds > 0.0f && seconds <= 1.0f / 3.0f;
}

// Builds the plan, or returns an error message.
std::string MakePlan(const SimulateArgs& args, SimulationPlan& plan) {
  // The simulator also plays Blitz between bots alone, and stakes outside Blitz (paid out like
  // any other match).
  const ParsedMatch parsed = ParseMatchArgs(args.match, {false, false});
  // RunSimulate prints whatever text is returned here and exits with 2; an empty string means
  // success. After an error the plan may be only partly filled and must not be played.
  if (!parsed.config) return parsed.error;
  plan.config = *parsed.config;
  if (!ParseFrameTime(args.frameTime, plan.options.frameTime)) {
    return "--frame-time takes seconds such as 1/60 or 0.0167, at most 1/3";
  }
  plan.options.maxFrames = args.maxFrames;
  // The turn check works on the recorded events, so --check-turns needs a trace even when none is
  // to be printed.
  plan.options.trace = args.trace || args.checkTurns;
  plan.seedBase = args.seed;
  plan.matches = args.matches;
  plan.threads = args.threads;
  plan.rulesOnly = args.rulesOnly;
  if (args.rulesOnly && plan.config.blitz) {
    return "--rules-only leaves the Blitz clocks out; drop --blitz";
  }
  plan.options.saveFolder = args.saveFolder;
  plan.options.continueMatch = args.continueMatch;
  plan.options.speed = args.speed;
  // These checks come after ParseMatchArgs, so the match options must be well formed even when
  // --continue is given.
  if (args.continueMatch && args.saveFolder.empty()) return "--continue needs --save-folder";
  if (!args.saveFolder.empty() && (args.matches != 1 || args.rulesOnly)) {
    return "--save-folder plays one match with the scene; drop --matches and --rules-only";
  }
  return "";
}

// The value is the number of a GotiColor, the same number that selects a colour's row in
// placeShare.
std::string ColorName(std::size_t value) {
  return std::string(game::match::getGotiNameFromColor(static_cast<GotiColor>(value)));
}

// "C hard", "C easy" or "P" (a person's seat).
std::string SeatKind(const content::match::SeatConfig& seat) {
  return seat.computer ? "C " + std::string(game::rules::LevelName(seat.level)) : "P";
}

// Prints the summary as text, with a row for each seat and a column for each place. placeShare is
// indexed by colour number first and by place second, with 0 for the first place, so the rows do
// not depend on seat positions. Shares are fractions: 0.25 is printed as 25.0%.
void PrintSummary(const SimulationPlan& plan, const SimulationSummary& s, double wallSeconds) {
  std::cout << fmt::format("{} matches, {} seats, variant {}{}\n", s.matches,
                           plan.config.seats.size(), VariantShortName(plan.config.mode),
                           plan.config.blitz ? ", Blitz" : "");
  std::cout << "colour  seat  ";
  const char* places[] = {"1st", "2nd", "3rd", "4th"};
  // The limit of 4 is the length of places.
  for (std::size_t p = 0; p < plan.config.seats.size() && p < 4; ++p) {
    std::cout << fmt::format(" {:>7}", places[p]);
  }
  std::cout << '\n';
  for (const auto& seat : plan.config.seats) {
    const auto c = static_cast<std::size_t>(seat.color);
    std::cout << fmt::format("{:<7}{:<7}", ColorName(c), SeatKind(seat));
    for (std::size_t p = 0; p < plan.config.seats.size(); ++p) {
      std::cout << fmt::format(" {:6.1f}%", 100.0 * s.placeShare[c][p]);
    }
    std::cout << '\n';
  }
  if (plan.rulesOnly) {
    std::cout << "frames and game seconds: not measured (rules only)\n";
  } else {
    std::cout << fmt::format("frames       mean {:10.1f}  sd {:9.1f}\n", s.frames.mean,
                             s.frames.deviation);
    std::cout << fmt::format("game seconds mean {:10.1f}  sd {:9.1f}\n", s.gameSeconds.mean,
                             s.gameSeconds.deviation);
  }
  std::cout << fmt::format("die rolls    mean {:10.1f}  sd {:9.1f}\n", s.rolls.mean,
                           s.rolls.deviation);
  std::cout << fmt::format("captures per match {:.2f}\n", s.capturesPerMatch);
  // The rate falls back to 0.0 when no time was measured, which avoids a division by zero. For
  // example, 300 matches in 1.5 s print as 200.0 matches per second.
  std::cout << fmt::format("{:.1f} matches per second ({:.2f} s on {} thread{})\n",
                           wallSeconds > 0 ? s.matches / wallSeconds : 0.0, wallSeconds,
                           plan.threads, plan.threads == 1 ? "" : "s");
  // A listed seed can be given to --seed with one match to play that match again.
  std::cout << fmt::format("stalled: {}", s.stalledSeeds.size());
  for (std::uint32_t seed : s.stalledSeeds) std::cout << " seed " << seed;
  std::cout << std::endl;
}

// Pairs a violation with its match's seed, since the faults of all matches are gathered in one
// list.
struct TurnFault {
  std::uint32_t seed;
  content::match::TurnOrderCheck::Violation violation;
};

// A scene match's rolls take the die's turning time; the rules model's take no frames.
void CheckTurns(const content::match::MatchOutcome& outcome, std::uint64_t rollFrames,
                std::vector<TurnFault>& faults) {
  for (auto& v : content::match::CheckTurnOrder(outcome.trace, rollFrames)) {
    faults.push_back({outcome.seed, std::move(v)});
  }
}

// The total is printed even when it is 0, so a check that found nothing still shows that it ran.
void PrintTurnFaults(const std::vector<TurnFault>& faults) {
  for (const TurnFault& f : faults) {
    std::cout << fmt::format("turn fault: seed {} frame {}: {}\n", f.seed, f.violation.frame,
                             f.violation.what);
  }
  std::cout << fmt::format("turn faults: {}\n", faults.size());
}

// Writes the result as one JSON object to standard output. A null faults pointer means the turns
// were not checked, and "turnFaults" is then left out; an empty list means they were checked and
// no fault was found.
void PrintJson(const SimulationPlan& plan, const SimulationSummary& s, double wallSeconds,
               const std::vector<content::match::MatchOutcome>& outcomes, bool trace,
               const std::vector<TurnFault>* faults) {
  // Keyed by colour name. nlohmann::json keeps object keys sorted, so the colours appear in
  // alphabetical order and not in seat order.
  nlohmann::json places = nlohmann::json::object();
  for (const auto& seat : plan.config.seats) {
    const auto c = static_cast<std::size_t>(seat.color);
    auto shares = nlohmann::json::array();
    for (std::size_t p = 0; p < plan.config.seats.size(); ++p) shares.push_back(s.placeShare[c][p]);
    // A person's seat has a null level, so the same keys are present for each seat.
    places[ColorName(c)] = {
        {"computer", seat.computer},
        {"level", seat.computer ? nlohmann::json(game::rules::LevelName(seat.level))
                                : nlohmann::json(nullptr)},
        {"placeShare", shares}};
  }
  const auto spread = [](const content::match::Spread& x) {
    return nlohmann::json{{"mean", x.mean}, {"sd", x.deviation}};
  };
  // With rulesOnly the two timing entries are null instead of absent, so a reader can rely on the
  // keys and still tell "not measured" from zero.
  nlohmann::json out{
      {"matches", s.matches},
      {"variant", VariantShortName(plan.config.mode)},
      {"blitz", plan.config.blitz},
      {"seedBase", plan.seedBase},
      {"frameTime", plan.options.frameTime},
      {"colours", places},
      {"rulesOnly", plan.rulesOnly},
      {"frames", plan.rulesOnly ? nlohmann::json(nullptr) : spread(s.frames)},
      {"gameSeconds", plan.rulesOnly ? nlohmann::json(nullptr) : spread(s.gameSeconds)},
      {"rolls", spread(s.rolls)},
      {"capturesPerMatch", s.capturesPerMatch},
      {"matchesPerSecond", wallSeconds > 0 ? s.matches / wallSeconds : 0.0},
      {"threads", plan.threads},
      {"stalledSeeds", s.stalledSeeds},
  };
  if (faults != nullptr) {
    auto list = nlohmann::json::array();
    for (const TurnFault& f : *faults) {
      list.push_back({{"seed", f.seed}, {"frame", f.violation.frame}, {"what", f.violation.what}});
    }
    out["turnFaults"] = list;
  }
  if (trace) {
    auto traces = nlohmann::json::array();
    for (const auto& outcome : outcomes) {
      // Each inner pair begins with a string, so nlohmann::json reads the outer braces as an
      // object and not as an array.
      traces.push_back(
          {{"seed", outcome.seed}, {"finished", outcome.finished}, {"events", outcome.trace}});
    }
    out["traces"] = traces;
  }
  std::cout << out.dump(2) << std::endl;
}

// Redraws one line on standard error: \r returns to its start, so each call overwrites the bar
// before it. The fill is rounded down by integer division: 3 of 8 matches give 3 * 40 / 8 = 15
// marks and 25 dots. A total of 0 draws a full bar.
void DrawProgress(int done, int total) {
  constexpr int kWidth = 40;
  const int filled = total > 0 ? done * kWidth / total : kWidth;
  std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<std::size_t>(filled), '#').c_str(),
               std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(), done, total);
  // Ends the line after the last match, so that later output does not run into the bar.
  if (done >= total) std::fprintf(stderr, "\n");
  std::fflush(stderr);
}

// Makes the plan, plays it and reports. Outcomes come one by one from PlaySimulation through take
// into the tally, which gives the summary at the end. Returns 2 for unusable options, 1 when an
// outcome carried an error, a match stalled or a turn fault was found, and 0 otherwise.
int RunSimulate(const SimulateArgs& args) {
  SimulationPlan plan;
  if (const std::string error = MakePlan(args, plan); !error.empty()) {
    std::cerr << "ludo simulate: " << error << std::endl;
    return 2;
  }
  if (plan.rulesOnly) {
    // Goes to standard error so that it does not mix with the JSON or the summary on standard
    // output.
    std::cerr << "ludo simulate: --rules-only plays on the rules model alone; it skips the scene, "
                 "the animations and the timing (frames and game seconds are not measured)"
              << std::endl;
  }
  // The game logs every automatic move; a simulation shows only warnings unless asked.
  const auto level = spdlog::get_level();
  // spdlog's levels rise with severity, so max lifts info to warn but leaves a stricter level such
  // as err alone.
  if (!args.gameLog) spdlog::set_level(std::max(level, spdlog::level::warn));
  // The bar is drawn only on a terminal, since a redirected log would fill with carriage returns,
  // and only when there is more than one match to count.
  const bool showProgress = !args.json && isatty(fileno(stderr)) != 0 && plan.matches > 1;
  const std::uint64_t rollFrames =
      plan.rulesOnly ? 0 : content::match::RollFrames(plan.options.frameTime, plan.config.blitz);
  // Each match is folded into the summary as it finishes; only the traces asked for with
  // --json --trace are kept to the end (text traces are printed as they come).
  content::match::SimulationTally tally;
  std::vector<TurnFault> faults;
  std::vector<content::match::MatchOutcome> kept;
  std::string startError;
  // Changes the locals above without a lock of its own, so it must not be called from two threads
  // at once.
  const auto take = [&](content::match::MatchOutcome&& outcome) {
    // An outcome with an error is not tallied. Its text is kept until the run is over, and a later
    // error replaces an earlier one.
    if (!outcome.error.empty()) {
      startError = outcome.error;
      return;
    }
    // The tally and the turn check read the outcome first, because with --json --trace it is moved
    // into kept below.
    tally.Add(outcome);
    if (args.checkTurns) CheckTurns(outcome, rollFrames, faults);
    if (!args.trace) return;
    if (args.json) {
      kept.push_back(std::move(outcome));
      return;
    }
    std::cout << fmt::format("match seed {}{}\n", outcome.seed,
                             outcome.finished ? "" : " (stalled)");
    for (const std::string& line : outcome.trace) std::cout << line << '\n';
  };
  // steady_clock does not jump when the system time is set, so the difference is the time that
  // really passed.
  const auto start = std::chrono::steady_clock::now();
  // An empty function is passed when no progress is to be drawn.
  content::match::PlaySimulation(
      plan, take,
      showProgress ? std::function<void(int)>([&](int done) { DrawProgress(done, plan.matches); })
                   : std::function<void(int)>());
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Restored before the error return below, so that the caller gets its own log level back on
  // either path.
  spdlog::set_level(level);
  if (!startError.empty()) {
    std::cerr << "ludo simulate: " << startError << std::endl;
    return 1;
  }
  const SimulationSummary summary = tally.Summary(plan);
  if (args.json) {
    PrintJson(plan, summary, wall, kept, args.trace, args.checkTurns ? &faults : nullptr);
  } else {
    PrintSummary(plan, summary, wall);
    if (args.checkTurns) PrintTurnFaults(faults);
  }
  // faults is filled only with --check-turns; without it the exit code depends on stalled matches
  // alone, and a single one among 1000 is enough for 1.
  return summary.stalledSeeds.empty() && faults.empty() ? 0 : 1;
}

}  // namespace

// GlobalOptions is left unnamed because nothing here reads it; a simulation that keeps a save gets
// its folder from --save-folder.
CommandRunner AddSimulateCommand(CLI::App& parent, const GlobalOptions&) {
  auto* cmd = parent.add_subcommand(
      "simulate", "Play matches headless with the real match scene and summarise them");
  auto args = std::make_shared<SimulateArgs>();
  AddMatchOptions(*cmd, args->match);
  // capture_default_str copies the field's present value into the help text, so the defaults shown
  // are those set in SimulateArgs.
  cmd->add_option("--seed", args->seed, "Seed of the first match; match i uses seed + i")
      ->capture_default_str();
  cmd->add_option("--frame-time", args->frameTime, "Seconds per frame, such as 1/60 or 1/15")
      ->capture_default_str();
  cmd->add_option("--matches", args->matches, "Number of matches")
      ->check(CLI::Range(1, 100000000))
      ->capture_default_str();
  cmd->add_option("--threads", args->threads, "Worker threads, one world each")
      ->check(CLI::Range(1, 1024))
      ->capture_default_str();
  // Both bounds are 64-bit to match maxFrames; the upper one, 2 to the power of 40, would not fit
  // a 32-bit int.
  cmd->add_option("--max-frames", args->maxFrames, "Frames after which a match counts as stalled")
      ->check(CLI::Range(std::uint64_t{1}, std::uint64_t{1} << 40))
      ->capture_default_str();
  cmd->add_flag(
      "--trace", args->trace,
      "Print each match's events (rolls, moves, captures, places); with --json as \"traces\"");
  cmd->add_flag("--check-turns", args->checkTurns,
                "Check every match's turn order against the rules; list each fault");
  cmd->add_flag("--json", args->json, "Print the summary as JSON");
  cmd->add_flag("--game-log", args->gameLog, "Keep the game's own log lines");
  cmd->add_flag("--rules-only", args->rulesOnly,
                "Play on the rules model alone: no scene, animations or timing; much faster");
  // CLI11 checks only values that are given, so the empty default passes and stands for no save
  // folder in MakePlan.
  cmd->add_option("--save-folder", args->saveFolder,
                  "Play one match as the game's window does, with its record and coins in this "
                  "folder (a Blitz stake taken from its balance); persons pick by the roll")
      ->check(CLI::ExistingDirectory);
  cmd->add_flag("--continue", args->continueMatch,
                "With --save-folder: continue the folder's unfinished match (the set-up options "
                "are not read; give the --seed and --frame-time it began with)");
  cmd->add_option("--speed", args->speed,
                  "Keep the frames to the wall clock at this many times real time (0: as fast as "
                  "it goes)")
      ->check(CLI::Range(0.0, 1e6))
      ->capture_default_str();
  // Copies the shared pointer, which keeps the parsed options alive for as long as the runner
  // exists.
  return [cmd, args]() -> int {
    if (!cmd->parsed()) return -1;
    return RunSimulate(*args);
  };
}

}  // namespace app
