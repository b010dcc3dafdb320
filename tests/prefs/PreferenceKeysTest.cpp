/*
 * Checks the table of preference keys and the functions that build keys from a name or number. The
 * texts are compared with literals because they are the names under which values are stored: a
 * changed spelling would no longer find the entries of existing save files.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/keys/PreferenceKeys.h"

namespace {

TEST(PreferenceKeys, FixedKeysAreUniqueAndCaseSensitive) {
  std::set<std::string> seen;
  for (const keys::KeyInfo& info : keys::FixedKeys) {
    // insert reports false for a text already in the set, which exposes a duplicate.
    EXPECT_TRUE(seen.insert(info.text).second) << info.text;
  }
  // One side becomes a std::string so that characters are compared, not pointers.
  EXPECT_NE(std::string(keys::Played_Games.text), keys::PlayedGames.text);
}

TEST(PreferenceKeys, RecordsCarryTypeAndReaderDefault) {
  EXPECT_EQ(keys::PlayerPlaying.readerDefault, 2);
  EXPECT_EQ(keys::Mission.readerDefault, 1);
  EXPECT_TRUE(keys::Music.readerDefault);
  EXPECT_EQ(keys::Music.type, keys::ValueType::Bool);
  EXPECT_EQ(keys::StartingTime.type, keys::ValueType::String);
  EXPECT_STREQ(keys::TimerSeted.text, "timerSeted");
}

TEST(PreferenceKeys, BuiltKeysFollowTheNamingRules) {
  EXPECT_EQ(keys::SeatKey(1).text, "Player 1");
  EXPECT_EQ(keys::SeatKey(4).text, "Player 4");
  EXPECT_EQ(keys::TokenKey("Red").text, "RedToken");
  EXPECT_EQ(keys::TokenNameKey("Yellow").text, "YellowTokenName");
  EXPECT_EQ(keys::TokenLevelKey("Blue").text, "BlueTokenLevel");
  EXPECT_STREQ(keys::TokenNameKey("Green").readerDefault, "");
  EXPECT_EQ(keys::ItemSelectKey("ItemPrefs").text, "ItemPrefsSelect");
  EXPECT_EQ(keys::PrizeSelectionKey("Gem").text, "GemSelection");
}

}  // namespace
