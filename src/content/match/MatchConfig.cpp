/*
 * Passes a match set-up to the match scene through the preference store, and takes a stake out of
 * the stored coins. The two are separate steps: writing a configuration records the stake's amount
 * but leaves the balance alone.
 */
#include "content/match/MatchConfig.h"

#include <fmt/format.h>

#include <string>

#include "content/match/CoinDefinition.h"
#include "game/economy/StoredBalance.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace content::match {

using qv::QVPrefs;

bool WriteMatchConfiguration(const MatchConfig& config) {
  QVPrefs::SetInt(keys::GameMode.text, static_cast<int>(config.mode));
  QVPrefs::SetInt(keys::PlayerPlaying.text, static_cast<int>(config.seats.size()));
  bool anyComputer = false;
  // Each playing colour is reset before the seats are written, so a colour without a seat ends
  // with 0, 0 and an empty name.
  for (game::match::GotiColor color : game::match::kPlayingColors) {
    const std::string name(game::match::getGotiNameFromColor(color));
    QVPrefs::SetInt(keys::TokenKey(name).text, 0);
    QVPrefs::SetInt(keys::TokenLevelKey(name).text, 0);
    QVPrefs::SetString(keys::TokenNameKey(name).text, "");
  }
  for (std::size_t i = 0; i < config.seats.size(); ++i) {
    const SeatConfig& seat = config.seats[i];
    // Seat keys count from 1: the first entry of config.seats goes to SeatKey(1).
    QVPrefs::SetInt(keys::SeatKey(static_cast<int>(i) + 1).text, static_cast<int>(seat.color));
    const std::string name(game::match::getGotiNameFromColor(seat.color));
    QVPrefs::SetInt(keys::TokenKey(name).text, seat.computer ? 1 : 0);
    QVPrefs::SetInt(keys::TokenLevelKey(name).text, static_cast<int>(seat.level));
    QVPrefs::SetString(keys::TokenNameKey(name).text, seat.name);
    anyComputer = anyComputer || seat.computer;
  }
  QVPrefs::SetInt(keys::ComputerPlays.text, anyComputer ? 1 : 0);
  QVPrefs::SetInt(keys::BettedGameplay.text, config.blitz ? 1 : 0);
  QVPrefs::SetInt(keys::BettingAmount.text, config.stake);
  return QVPrefs::Save();
}

bool TakeStakeFromBalance(int stake, std::string& error) {
  // The reference outlives the temporary pointer because CoinDefinition keeps its object in a
  // static.
  const std::string& key = CoinDefinition()->Currency_Prefs_Name;
  const double balance = game::economy::ReadStoredBalance(*CoinDefinition());
  // A stake equal to the balance passes and leaves 0.
  if (stake > balance) {
    error = fmt::format("Not enough coins for a stake of {} (the balance is {})", stake, balance);
    return false;
  }
  QVPrefs::AddDouble(key, -stake);
  if (!QVPrefs::Save()) {
    // Puts the stake back in the store, so a refused match costs nothing.
    QVPrefs::AddDouble(key, stake);
    error = "The stake could not be saved";
    return false;
  }
  return true;
}

}  // namespace content::match
