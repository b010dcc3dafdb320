/*
 * Turns the words that describe a match into a MatchConfig and stores it for the game.
 * ParseMatchArgs fills the configuration in a fixed order, since each step needs the one before:
 * seats first, then which of them the computer plays, then their levels. Helpers report trouble as
 * a text, empty on success, and the first such text ends the parse. PrepareMatch is the step that
 * changes saved state.
 */
#include "app/MatchConfig.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "game/rules/Level.h"
#include "game/rules/Variant.h"
#include "qv/save/QVPrefs.h"

namespace app {

namespace {

using content::match::MatchConfig;
using content::match::SeatConfig;
using game::match::GotiColor;
using game::match::LudoGameMode;

// Seats in clockwise order round the board, the way the menu lays them out.
constexpr GotiColor kClockwise[] = {GotiColor::Red, GotiColor::Green, GotiColor::Yellow,
                                    GotiColor::Blue};

// The unsigned char matters: std::tolower is undefined for negative values, which bytes above 127
// can be as plain char.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Trims spaces and drops empty items, so "Red, ,Blue" gives two words.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    part.erase(0, part.find_first_not_of(' '));
    // For an empty part the search gives npos, and npos + 1 wraps to 0, so the erase is still
    // valid.
    part.erase(part.find_last_not_of(' ') + 1);
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// Takes one or two digits only, so std::stoi can neither throw nor overflow; "-1" and "100" give
// nothing.
std::optional<int> SmallNumber(const std::string& word) {
  if (word.empty() || word.size() > 2 ||
      !std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return std::nullopt;
  }
  return std::stoi(word);
}

std::optional<GotiColor> ColorFromName(const std::string& name) {
  for (GotiColor c : game::match::kPlayingColors) {
    if (Lower(name) == Lower(std::string(game::match::getGotiNameFromColor(c)))) return c;
  }
  return std::nullopt;
}

// The variants' names joined for messages: "NormalLudo, AtomicLudo, AntiLudo or OneKickedLudo".
std::string VariantChoices(std::string_view game::rules::VariantRule::*name) {
  // The pointer to member picks which of a variant's names is listed, so one function serves both
  // the ids and the short words.
  const auto variants = game::rules::Variants();
  std::string text;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    // With four variants, i = 3 is the last (3 + 1 == 4) and gets " or "; the ones between get a
    // comma.
    if (i > 0) text += i + 1 == variants.size() ? " or " : ", ";
    text += variants[i].*name;
  }
  return text;
}

// The result points into config.seats and is valid only until a seat is added.
SeatConfig* FindSeat(MatchConfig& config, GotiColor c) {
  for (SeatConfig& seat : config.seats) {
    if (seat.color == c) return &seat;
  }
  return nullptr;
}

// Seat colours from a list of colours or a count; an error text on failure.
std::string ReadSeats(const std::string& text, MatchConfig& config) {
  const std::vector<std::string> words = SplitList(text);
  // A lone number is a count: "3" seats Red, Green and Yellow. A lone colour falls through to the
  // list below and fails there for having fewer than two seats.
  if (words.size() == 1 && SmallNumber(words[0])) {
    const int count = *SmallNumber(words[0]);
    if (count < 2 || count > 4) return "--seats: a match has 2 to 4 seats";
    for (int i = 0; i < count; ++i) config.seats.push_back({kClockwise[i], false});
    return {};
  }
  for (const std::string& word : words) {
    const auto c = ColorFromName(word);
    if (!c) return "--seats: unknown colour '" + word + "'";
    if (FindSeat(config, *c) != nullptr) return "--seats: '" + word + "' twice";
    config.seats.push_back({*c, false});
  }
  // An empty text ends here as well, as it gives no words.
  if (config.seats.size() < 2) return "--seats: a match needs 2 to 4 colours";
  return {};
}

// Computer seats: all, none, colours of the seats or seat numbers.
std::string ReadComputerSeats(const std::string& text, MatchConfig& config) {
  const std::string word = Lower(text);
  if (word == "all" || word == "none") {
    // Sets every seat either way, so "none" clears as well as "all" marks.
    for (SeatConfig& seat : config.seats) seat.computer = word == "all";
    return {};
  }
  // An empty list marks no seat and is not an error.
  for (const std::string& item : SplitList(text)) {
    SeatConfig* seat = nullptr;
    // Numbers are places in the turn order, starting at 1, not fixed colours: with seats Blue,Red
    // the number 1 means Blue. A number outside the range leaves seat null and is reported below.
    if (const auto number = SmallNumber(item)) {
      if (*number >= 1 && *number <= static_cast<int>(config.seats.size())) {
        seat = &config.seats[static_cast<std::size_t>(*number - 1)];
      }
    } else if (const auto c = ColorFromName(item)) {
      seat = FindSeat(config, *c);
    }
    if (seat == nullptr) return "--computer: '" + item + "' is not one of the seats";
    seat->computer = true;
  }
  return {};
}

// Levels of the computer seats: one level for all, or Colour=level items.
std::string ReadComputerLevels(const std::string& text, MatchConfig& config) {
  const auto levelOf = [](const std::string& word) { return game::rules::ParseLevel(word); };
  const std::string badLevel = "--computer-level: a level is easy or hard";
  // Without an equals sign the text is one level, set on every seat whether or not the computer
  // plays it.
  if (text.find('=') == std::string::npos) {
    const auto level = levelOf(text);
    if (!level) return badLevel;
    for (SeatConfig& seat : config.seats) seat.level = *level;
    return {};
  }
  for (const std::string& item : SplitList(text)) {
    const auto equals = item.find('=');
    if (equals == std::string::npos) return "--computer-level: '" + item + "' is not Colour=level";
    // "Red=hard" splits at 3 into "Red" and "hard".
    const auto c = ColorFromName(item.substr(0, equals));
    SeatConfig* seat = c ? FindSeat(config, *c) : nullptr;
    if (seat == nullptr) return "--computer-level: '" + item + "' names no seat";
    // Relies on ReadComputerSeats having run, since it sets this flag.
    if (!seat->computer) return "--computer-level: '" + item + "' is not a computer seat";
    const auto level = levelOf(item.substr(equals + 1));
    if (!level) return badLevel;
    seat->level = *level;
  }
  return {};
}

}  // namespace

std::string VariantShortName(LudoGameMode mode) {
  return std::string(game::rules::RuleOf(mode).word);
}

// On failure the result has no config and an error text; on success the error is empty. The rules
// decide whether Blitz needs a computer seat and whether a stake needs Blitz, so callers can relax
// either.
ParsedMatch ParseMatchArgs(const MatchArgs& args, const MatchRules& rules) {
  MatchConfig config;
  const auto variant = game::rules::VariantFromName(args.variant);
  if (!variant) {
    return {std::nullopt, "--variant must be " + VariantChoices(&game::rules::VariantRule::id)};
  }
  config.mode = *variant;
  if (auto error = ReadSeats(args.seats, config); !error.empty()) return {std::nullopt, error};
  if (auto error = ReadComputerSeats(args.computer, config); !error.empty()) {
    return {std::nullopt, error};
  }
  if (auto error = ReadComputerLevels(args.computerLevel, config); !error.empty()) {
    return {std::nullopt, error};
  }
  // Fewer names than seats is fine, and the remaining seats keep the name they have. Empty items
  // are dropped before the names are dealt out, so "Ann,,Bob" names the first and second seats.
  const std::vector<std::string> names = SplitList(args.names);
  if (names.size() > config.seats.size()) return {std::nullopt, "--names: more names than seats"};
  for (std::size_t i = 0; i < names.size(); ++i) config.seats[i].name = names[i];
  if (args.stake < 0) return {std::nullopt, "--stake must not be negative"};
  const bool anyComputer = std::any_of(config.seats.begin(), config.seats.end(),
                                       [](const SeatConfig& s) { return s.computer; });
  if (args.blitz && rules.blitzNeedsComputer && !anyComputer) {
    return {std::nullopt, "--blitz: a Blitz match is played against computer seats"};
  }
  // A stake of 0 means none and passes without Blitz.
  if (args.stake > 0 && rules.stakeNeedsBlitz && !args.blitz) {
    return {std::nullopt, "--stake needs --blitz"};
  }
  config.blitz = args.blitz;
  config.stake = args.stake;
  return {config, {}};
}

// Returns false as soon as a step fails, so Commit is reached only once the configuration is
// written and any stake is taken. A failed stake is logged here.
bool PrepareMatch(const MatchConfig& config) {
  qv::QVPrefs::Transaction match;  // the configuration and the stake are saved as one
  if (!content::match::WriteMatchConfiguration(config)) return false;
  // Outside Blitz, or with a stake of 0, the balance is left alone.
  if (config.blitz && config.stake != 0) {
    std::string error;
    if (!content::match::TakeStakeFromBalance(config.stake, error)) {
      engine::Debug::LogError("{}", error);
      return false;
    }
  }
  return match.Commit();
}

// Each option is bound to a field of args, which must outlive the parse. The defaults in the help
// are read from those fields during this call, so set them beforehand.
void AddMatchOptions(CLI::App& command, MatchArgs& args) {
  command
      .add_option("--variant", args.variant,
                  VariantChoices(&game::rules::VariantRule::id) + " (also " +
                      VariantChoices(&game::rules::VariantRule::word) + ", or 0 to " +
                      std::to_string(game::rules::Variants().size() - 1) + ")")
      ->capture_default_str();
  command
      .add_option("--seats", args.seats,
                  "Seat colours in turn order, comma-separated, or a number of seats (2 to 4, "
                  "clockwise from Red)")
      ->capture_default_str();
  command
      .add_option("--computer", args.computer,
                  "Seats the computer plays: all, none, colours or seat numbers such as 1,3")
      ->capture_default_str();
  command
      .add_option("--computer-level", args.computerLevel,
                  "How the computer plays: easy or hard for every computer seat, or per colour "
                  "such as Red=hard,Yellow=easy (unnamed seats play easy)")
      ->capture_default_str();
  command.add_option("--names", args.names, "Player names in seat order, comma-separated");
  command.add_flag("--blitz", args.blitz, "Timed Blitz match");
  command.add_option("--stake", args.stake, "Coins staked on a Blitz match");
}

}  // namespace app
