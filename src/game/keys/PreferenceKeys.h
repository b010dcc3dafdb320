#pragma once

// The registry of every preference key the game uses: its exact text, the typed getter and
// setter it goes through, and the default its readers pass. Keys are case-sensitive.
//
// Read and write through the record so text and default never drift apart:
//   qv::QVPrefs::GetInt(keys::GameMode.text, keys::GameMode.readerDefault);
//   qv::QVPrefs::SetInt(keys::SeatKey(1).text, colour);
//
// Keys named by content (the coin balance, shop items, daily rewards, challenges, prizes, the
// start gift) are fields of their content records; only their fixed suffixes live here.

#include <array>
#include <string>
#include <string_view>

namespace keys {

enum class ValueType { Int, Bool, Double, String };

template <typename T>
constexpr ValueType ValueTypeOf();
template <>
constexpr ValueType ValueTypeOf<int>() {
  return ValueType::Int;
}
template <>
constexpr ValueType ValueTypeOf<bool>() {
  return ValueType::Bool;
}
template <>
constexpr ValueType ValueTypeOf<double>() {
  return ValueType::Double;
}
template <>
constexpr ValueType ValueTypeOf<const char*>() {
  return ValueType::String;
}

// One key: its text and the default its readers pass. String keys hold `const char*` values so
// that fixed keys stay constexpr; both members convert to std::string at the facade.
template <typename T, typename Text = const char*>
struct Key {
  static constexpr ValueType type = ValueTypeOf<T>();
  Text text;
  T readerDefault;
};

using IntKey = Key<int>;
using BoolKey = Key<bool>;
using DoubleKey = Key<double>;
using StringKey = Key<const char*>;

// Match configuration: written by the menu, read when the match scene wakes.
inline constexpr IntKey GameMode{"GameMode", 0};
// Readers of the match and the seat panel pass 2; the menu's diagnostic dump passes 0.
inline constexpr IntKey PlayerPlaying{"Player_Playing", 2};
inline constexpr int PlayerPlayingDumpDefault = 0;
inline constexpr IntKey ComputerPlays{"ComputerPlays", 0};
inline constexpr IntKey BettedGameplay{"BettedGameplay", 0};
inline constexpr IntKey BettingAmount{"BettingAmount", 0};
// The computer level the menu's computer panel last chose: 0 Easy (the default), 1 Hard.
inline constexpr IntKey ComputerLevel{"ComputerLevel", 0};

// Counters. "Played_Games" and "PlayedGames" are two different keys with different owners.
inline constexpr IntKey Played_Games{"Played_Games", 0};
// The record file of the last recorded match whose result was paid out (winnings and counters),
// written in the same save as the pay-out: a match continued after it was paid is not paid again.
inline constexpr StringKey PaidMatch{"PaidMatch", ""};
inline constexpr IntKey PlayedGames{"PlayedGames", 0};
inline constexpr IntKey Mission{"Mission", 1};

// Progress and statistics, written when a match with a person's seat finishes: experience
// (the level, "Mission", follows it), matches, wins, the win streak and its best, captures by
// the person's seats; per variant and per place below.
inline constexpr IntKey Experience{"Experience", 0};
inline constexpr IntKey StatsMatches{"StatsMatches", 0};
inline constexpr IntKey StatsWins{"StatsWins", 0};
inline constexpr IntKey StatsStreak{"StatsStreak", 0};
inline constexpr IntKey StatsBestStreak{"StatsBestStreak", 0};
inline constexpr IntKey StatsCaptures{"StatsCaptures", 0};
// 1 once the first match's "Tap the die" hint has been shown.
inline constexpr IntKey TapTheDieHintShown{"TapTheDieHintShown", 0};

// Player identity and settings.
inline constexpr IntKey AvatarIconIndex{"AvatarIconIndex", 0};
inline constexpr BoolKey Music{"Music", true};
inline constexpr BoolKey SFX{"SFX", true};
inline constexpr IntKey Language{"Language", 0};
// Each seat's shape on its tokens, yard and home column, besides its colour (on by default).
inline constexpr BoolKey SeatShapes{"SeatShapes", true};
// The size of every text in percent: 100, 125 or 150 (another stored value reads as 100).
inline constexpr IntKey TextSize{"TextSize", 100};
// The seats in colours red-green colour-blind eyes also tell apart (off by default).
inline constexpr BoolKey HighContrast{"HighContrast", false};
// No camera easing or shake and no decorative animation (off by default).
inline constexpr BoolKey LessMotion{"LessMotion", false};

// The online game servers, "host:port" each, comma-separated, tried in turn.
inline constexpr StringKey OnlineServers{"OnlineServers", "127.0.0.1:2567"};

// Economy keys with fixed names.
inline constexpr IntKey CurrentDay{"CurrentDay", 0};
inline constexpr IntKey Phase{"Phase", 0};
inline constexpr IntKey TimerSeted{"timerSeted", 0};
// Read only once "timerSeted" is 1, so their readers have no meaningful default.
inline constexpr StringKey StartingTime{"startingTime", ""};
inline constexpr StringKey EndingTime{"endingTime", ""};
// The date ("2024-05-14") that goes with "startingTime"; saves written before it have none.
inline constexpr StringKey StartingDate{"startingDate", ""};
inline constexpr IntKey Attempts{"Attempts", 0};
// 1 once a new player's prize machine has given its first key (no ad needed for it).
inline constexpr IntKey FirstPrizeKeyGiven{"FirstPrizeKeyGiven", 0};
// Challenge counters, written at the end of every match and read by the challenge panel.
inline constexpr IntKey PlayedGame{"PlayedGame", 0};
inline constexpr IntKey Score{"Score", 0};
inline constexpr IntKey ReachedDistance{"ReachedDistance", 0};

// Keys built from a seat number or a colour name.
inline constexpr std::string_view SeatPrefix = "Player ";
inline constexpr std::string_view TokenSuffix = "Token";
inline constexpr std::string_view TokenNameSuffix = "TokenName";
inline constexpr std::string_view TokenLevelSuffix = "TokenLevel";
inline constexpr int SeatReaderDefault = 0;
inline constexpr int TokenReaderDefault = 0;
inline constexpr const char* TokenNameReaderDefault = "";

// Suffixes appended to content-named keys.
inline constexpr std::string_view ItemSelectSuffix = "Select";
inline constexpr std::string_view PrizeSelectionSuffix = "Selection";
// Readers of every content-named key pass 0.
inline constexpr int ContentReaderDefault = 0;

inline std::string Concat(std::string_view head, std::string_view tail) {
  std::string text;
  text.reserve(head.size() + tail.size());
  text.append(head).append(tail);
  return text;
}

// "Player " and the seat number from 1: the GotiColor of that seat.
inline Key<int, std::string> SeatKey(int seatNumber) {
  return {Concat(SeatPrefix, std::to_string(seatNumber)), SeatReaderDefault};
}

// Colour name (as getGotiNameFromColor gives it) + "Token": 1 when the computer plays it.
inline Key<int, std::string> TokenKey(std::string_view colourName) {
  return {Concat(colourName, TokenSuffix), TokenReaderDefault};
}

// Colour name + "TokenName": the seat's player name.
inline Key<const char*, std::string> TokenNameKey(std::string_view colourName) {
  return {Concat(colourName, TokenNameSuffix), TokenNameReaderDefault};
}

// Colour name + "TokenLevel": how a computer seat plays, 0 Easy (the default) or 1 Hard.
inline Key<int, std::string> TokenLevelKey(std::string_view colourName) {
  return {Concat(colourName, TokenLevelSuffix), TokenReaderDefault};
}

// The names of the variants in keys, by "GameMode" value.
inline constexpr std::array<const char*, 4> kVariantKeyNames{"NormalLudo", "AtomicLudo", "AntiLudo",
                                                             "OneKickedLudo"};

// "StatsMatches" / "StatsWins" + a variant's name ("NormalLudo"): that variant's counts.
inline Key<int, std::string> VariantMatchesKey(std::string_view variantName) {
  return {Concat(StatsMatches.text, variantName), 0};
}
inline Key<int, std::string> VariantWinsKey(std::string_view variantName) {
  return {Concat(StatsWins.text, variantName), 0};
}
// "StatsPlace" + a place from 1: matches the person's best seat finished there.
inline Key<int, std::string> PlaceKey(int place) {
  return {Concat("StatsPlace", std::to_string(place)), 0};
}

// A shop item's `Item_Prefs_Name` + "Select": 1 when the item is selected.
inline Key<int, std::string> ItemSelectKey(std::string_view itemPrefsName) {
  return {Concat(itemPrefsName, ItemSelectSuffix), ContentReaderDefault};
}

// A special prize's `prizePrefs` + "Selection": 1 when the won prize is selected.
inline Key<int, std::string> PrizeSelectionKey(std::string_view prizePrefs) {
  return {Concat(prizePrefs, PrizeSelectionSuffix), ContentReaderDefault};
}

// Every fixed key, for tools that list or check them.
struct KeyInfo {
  const char* text;
  ValueType type;
};

template <typename K>
constexpr KeyInfo InfoOf(const K& key) {
  return {key.text, K::type};
}

inline constexpr std::array FixedKeys{
    InfoOf(GameMode),        InfoOf(PlayerPlaying), InfoOf(ComputerPlays),
    InfoOf(BettedGameplay),  InfoOf(BettingAmount), InfoOf(ComputerLevel),
    InfoOf(Played_Games),    InfoOf(PlayedGames),   InfoOf(Mission),
    InfoOf(AvatarIconIndex), InfoOf(Music),         InfoOf(SFX),
    InfoOf(Language),        InfoOf(CurrentDay),    InfoOf(Phase),
    InfoOf(TimerSeted),      InfoOf(StartingTime),  InfoOf(EndingTime),
    InfoOf(StartingDate),    InfoOf(Attempts),      InfoOf(FirstPrizeKeyGiven),
    InfoOf(PlayedGame),      InfoOf(Score),         InfoOf(ReachedDistance),
};

}  // namespace keys
