#include "app/MatchConfig.h"

#include <algorithm>
#include <sstream>

#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace app {

namespace {

using game::match::GotiColor;
using game::match::LudoGameMode;

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    part.erase(0, part.find_first_not_of(' '));
    part.erase(part.find_last_not_of(' ') + 1);
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

std::optional<GotiColor> ColorFromName(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (GotiColor c : game::match::kPlayingColors) {
    std::string known(game::match::getGotiNameFromColor(c));
    std::transform(known.begin(), known.end(), known.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (name == known) return c;
  }
  return std::nullopt;
}

std::optional<LudoGameMode> VariantFromName(const std::string& name) {
  const std::pair<const char*, LudoGameMode> kVariants[] = {
      {"NormalLudo", LudoGameMode::NormalLudo},
      {"AtomicLudo", LudoGameMode::AtomicLudo},
      {"AntiLudo", LudoGameMode::AntiLudo},
      {"OneKickedLudo", LudoGameMode::OneKickedLudo}};
  for (int i = 0; i < 4; ++i) {
    if (name == kVariants[i].first || name == std::to_string(i)) return kVariants[i].second;
  }
  return std::nullopt;
}

bool Contains(const std::vector<GotiColor>& list, GotiColor c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace

ParsedMatch ParseMatchArgs(const MatchArgs& args) {
  MatchConfig config;
  const auto variant = VariantFromName(args.variant);
  if (!variant) {
    return {std::nullopt, "--variant must be NormalLudo, AtomicLudo, AntiLudo or OneKickedLudo"};
  }
  config.variant = *variant;
  for (const std::string& word : SplitList(args.seats)) {
    const auto c = ColorFromName(word);
    if (!c) return {std::nullopt, "--seats: unknown colour '" + word + "'"};
    if (Contains(config.seats, *c)) return {std::nullopt, "--seats: '" + word + "' twice"};
    config.seats.push_back(*c);
  }
  if (config.seats.empty()) config.seats = {GotiColor::Red, GotiColor::Yellow};
  if (config.seats.size() < 2) return {std::nullopt, "--seats: a match needs 2 to 4 colours"};
  for (const std::string& word : SplitList(args.computer)) {
    const auto c = ColorFromName(word);
    if (!c || !Contains(config.seats, *c)) {
      return {std::nullopt, "--computer: '" + word + "' is not one of the seats"};
    }
    if (!Contains(config.computer, *c)) config.computer.push_back(*c);
  }
  config.names = SplitList(args.names);
  if (config.names.size() > config.seats.size()) {
    return {std::nullopt, "--names: more names than seats"};
  }
  if (args.stake < 0) return {std::nullopt, "--stake must not be negative"};
  if (args.blitz && config.computer.empty()) {
    return {std::nullopt, "--blitz: a Blitz match is played against computer seats"};
  }
  if (args.stake > 0 && !args.blitz) return {std::nullopt, "--stake needs --blitz"};
  config.blitz = args.blitz;
  config.stake = args.stake;
  return {config, {}};
}

void AddMatchOptions(CLI::App& command, MatchArgs& args) {
  command.add_option("--variant", args.variant,
                     "NormalLudo, AtomicLudo, AntiLudo or OneKickedLudo (or 0 to 3)");
  command.add_option("--seats", args.seats,
                     "Seat colours in turn order, comma-separated (default Red,Yellow)");
  command.add_option("--computer", args.computer, "Seat colours the computer plays");
  command.add_option("--names", args.names, "Player names in seat order, comma-separated");
  command.add_flag("--blitz", args.blitz, "Timed Blitz match (needs a computer seat)");
  command.add_option("--stake", args.stake, "Coins staked on a Blitz match");
}

bool WriteMatchConfig(const MatchConfig& config) {
  using qv::QVPrefs;
  QVPrefs::SetInt(keys::GameMode.text, static_cast<int>(config.variant));
  QVPrefs::SetInt(keys::PlayerPlaying.text, static_cast<int>(config.seats.size()));
  for (std::size_t i = 0; i < config.seats.size(); ++i) {
    QVPrefs::SetInt(keys::SeatKey(static_cast<int>(i) + 1).text, static_cast<int>(config.seats[i]));
  }
  // Every colour's keys are written, so nothing of an earlier match carries over.
  for (GotiColor c : game::match::kPlayingColors) {
    const std::string_view name = game::match::getGotiNameFromColor(c);
    QVPrefs::SetInt(keys::TokenKey(name).text, Contains(config.computer, c) ? 1 : 0);
    std::string playerName;
    for (std::size_t i = 0; i < config.seats.size() && i < config.names.size(); ++i) {
      if (config.seats[i] == c) playerName = config.names[i];
    }
    QVPrefs::SetString(keys::TokenNameKey(name).text, playerName);
  }
  QVPrefs::SetInt(keys::ComputerPlays.text, config.computer.empty() ? 0 : 1);
  QVPrefs::SetInt(keys::BettedGameplay.text, config.blitz ? 1 : 0);
  QVPrefs::SetInt(keys::BettingAmount.text, config.stake);
  return QVPrefs::Save();
}

}  // namespace app
