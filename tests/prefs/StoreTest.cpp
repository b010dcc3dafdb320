/*
 * Drives the preference store end to end against an in-memory disk: each test sets values or
 * plants a save file, opens a store on it, and checks both the values read and the exact bytes
 * written. A save is compact JSON, encrypted and then Base64 encoded, with one line feed at the
 * end, so tests look at the file either raw or decrypted. Loading happens when a store is opened,
 * changes stay in memory until a save, and opening a second store on the same disk stands for the
 * next run of the program.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "PrefsTestSupport.h"
#include "engine/log/Log.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/AdvanceEncryptionSystem.h"

namespace {

using prefs_test::kSavePath;
using prefs_test::OpenStore;
using prefs_test::ReadFile;
using prefs_test::TestCipher;
using qv::DAVIROririvErezu;
using qv::PlayerPref;
using Entries = std::vector<PlayerPref>;

// Every test gets a new fixture and so an empty disk. Stores opened within one test share that
// disk, which is how a later store sees what an earlier one saved.
class Store : public testing::Test {
 protected:
  // Puts a save file holding this JSON text, encrypted with the test cipher.
  void PutJson(const std::string& json) {
    // The encryption gives bare Base64 text, so the line feed that ends a save file is added here.
    // A planted file then differs from a stored one only in its JSON.
    disk->PutDurableFile(kSavePath,
                         qv::AdvanceEncryptionSystem::AESEncryption(json, TestCipher()) + "\n");
  }
  // Shows the JSON as it stands on the disk rather than as a store understands it, so a wrong
  // order or escape can't be hidden by a load that undoes it.
  std::string Decrypted() {
    return qv::AdvanceEncryptionSystem::AESDecryption(ReadFile(*disk, kSavePath), TestCipher());
  }

  std::shared_ptr<files::MemoryFileOps> disk = std::make_shared<files::MemoryFileOps>();
};

// Reading a missing key gives the default without creating an entry: "Mission" and "RedTokenName"
// are read before the save, yet only "GameMode" appears in the file. Numbers are stored as JSON
// strings, here "2".
TEST_F(Store, FirstRunReadsDefaultsAndWritesNothingUntilSaved) {
  auto store = OpenStore(disk);
  EXPECT_EQ(store->loadResult(), DAVIROririvErezu::LoadResult::NoFile);
  EXPECT_EQ(store->savePath(), kSavePath);
  EXPECT_EQ(store->GetInt("Mission", 1), 1);
  EXPECT_EQ(store->GetString("RedTokenName", "x"), "x");
  EXPECT_FALSE(store->HasKey("GameMode"));
  store->SetInt("GameMode", 2);
  EXPECT_FALSE(disk->Exists(kSavePath));
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(Decrypted(), R"({"playerPrefs":[{"key":"GameMode","value":"2"}]})");
}

// The store reports a relative path while the disk is asked for the absolute one, so the two must
// name the same file.
TEST_F(Store, NoFolderMeansTheWorkingFolder) {
  auto store = OpenStore(disk, "");
  EXPECT_EQ(store->savePath(), "./GameData.QVSF");
  EXPECT_TRUE(store->Save());
  EXPECT_TRUE(disk->Exists(std::filesystem::current_path() / "GameData.QVSF"));
}

// The JSON of an empty store is 18 bytes. Padding takes it to 32, and Base64 writes 32 bytes as 11
// groups of four characters, which gives 44 characters and the line feed.
TEST_F(Store, EmptyStoreIs44Base64CharactersAndALineFeed) {
  ASSERT_TRUE(OpenStore(disk)->Save());
  const std::string file = ReadFile(*disk, kSavePath);
  ASSERT_EQ(file.size(), 45u);
  EXPECT_EQ(file.back(), '\n');
  // The first line break or space is the final line feed, so the Base64 text is one unbroken line.
  EXPECT_EQ(file.find_first_of("\r\n "), 44u);
  EXPECT_EQ(Decrypted(), R"({"playerPrefs":[]})");
}

TEST_F(Store, FileSizeFollowsTheJsonLength) {
  auto store = OpenStore(disk);
  for (int n = 0; n < 40; ++n) {
    // Each pass adds an entry with a value of 0 to 6 characters, so the JSON length grows in
    // uneven steps and meets many remainders modulo 16.
    store->SetString("k" + std::to_string(n), std::string(static_cast<std::size_t>(n % 7), 'v'));
    ASSERT_TRUE(store->Save());
    const std::size_t json = Decrypted().size();
    // Padding adds 1 to 16 bytes, so a length that is already a multiple of 16 still gains a whole
    // block. With only k0 stored the JSON is 41 bytes and the cipher text 48.
    const std::size_t cipher = 16 * (json / 16 + 1);
    // Adding 2 before dividing rounds the Base64 groups up. For 48 cipher bytes that is 16 groups,
    // 64 characters, and 65 bytes with the line feed.
    EXPECT_EQ(ReadFile(*disk, kSavePath).size(), 4 * ((cipher + 2) / 3) + 1) << n;
  }
}

// An entry keeps the place of its first set: changing CurrentDay to 4 leaves it ahead of Attempts.
// Keys are case sensitive, so "key" and "Key" are two entries.
TEST_F(Store, KeepsFirstSetOrderThroughSaveAndReload) {
  auto store = OpenStore(disk);
  store->SetInt("CurrentDay", 3);
  store->SetInt("Attempts", 2);
  store->SetString("key", "lower");
  store->SetString("Key", "upper");
  store->SetInt("CurrentDay", 4);  // in place
  const Entries expected = {
      {"CurrentDay", "4"}, {"Attempts", "2"}, {"key", "lower"}, {"Key", "upper"}};
  EXPECT_EQ(store->playerPrefs(), expected);
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(Decrypted(),
            R"({"playerPrefs":[{"key":"CurrentDay","value":"4"},{"key":"Attempts","value":"2"},)"
            R"({"key":"key","value":"lower"},{"key":"Key","value":"upper"}]})");
  auto reloaded = OpenStore(disk);
  EXPECT_EQ(reloaded->loadResult(), DAVIROririvErezu::LoadResult::Loaded);
  EXPECT_EQ(reloaded->playerPrefs(), expected);
}

// Duplicates can only come from a file, since setting an existing key changes it in place. Reads
// and sets use the first match and leave the later one alone, so A becomes 5 while the second A
// stays 2. Deleting must remove both, or the old 2 would come back as the value of A.
TEST_F(Store, RepeatedKeysInAFileUseTheFirstAndDeleteRemovesAll) {
  PutJson(R"({"playerPrefs":[{"key":"A","value":"1"},{"key":"B","value":"x"},)"
          R"({"key":"A","value":"2"}]})");
  auto store = OpenStore(disk);
  EXPECT_EQ(store->GetInt("A", 0), 1);
  PlayerPref found;
  ASSERT_TRUE(store->TryGetPlayerPref("A", found));
  EXPECT_EQ(found.value, "1");
  store->SetInt("A", 5);
  EXPECT_EQ(store->playerPrefs(), (Entries{{"A", "5"}, {"B", "x"}, {"A", "2"}}));
  store->DeleteKey("A");
  EXPECT_EQ(store->playerPrefs(), (Entries{{"B", "x"}}));
  EXPECT_FALSE(store->TryGetPlayerPref("A", found));
}

// Values have no stored type: each setter writes text and each getter parses it, giving the
// caller's default when the text does not fit. A float is written with seven digits, so 12345678
// comes back as 12345680.
TEST_F(Store, TypesCrossThroughTheText) {
  auto store = OpenStore(disk);
  store->SetInt("n", 250);
  EXPECT_EQ(store->GetFloat("n", 0.0f), 250.0f);
  EXPECT_EQ(store->GetDouble("n", 0.0), 250.0);
  store->SetFloat("f", 2.5f);
  EXPECT_EQ(store->GetInt("f", -1), -1);
  EXPECT_EQ(store->GetString("f", ""), "2.5");
  store->SetFloat("big", 12345678.0f);
  EXPECT_EQ(store->GetString("big", ""), "1.234568E+07");
  EXPECT_EQ(store->GetFloat("big", 0.0f), 12345680.0f);
  store->SetString("b", "TRUE");
  EXPECT_TRUE(store->GetBool("b", false));
  store->SetString("b", "1");
  // "1" is not a boolean text, so this is the default coming back and not a parsed false.
  EXPECT_FALSE(store->GetBool("b", false));
  store->SetBool("b", true);
  EXPECT_EQ(store->GetString("b", ""), "True");
  store->SetString("empty", "");
  // An empty text is a present value, so the default is not used here, while the integer read
  // below cannot parse it and falls back to 9.
  EXPECT_EQ(store->GetString("empty", "default"), "");
  EXPECT_EQ(store->GetInt("empty", 9), 9);
  EXPECT_EQ(store->GetString("empty", "default"), "");  // a failed read keeps the text
}

// Equal content must give equal bytes, which holds only while the entry order, the number texts
// and the encryption are all repeatable. The third save comes from a reloaded store, so loading
// must not change anything either.
TEST_F(Store, SavesOfUnchangedContentAreByteIdentical) {
  auto store = OpenStore(disk);
  store->SetDouble("CurrencyPrefs", 1500.0);
  store->SetString("RedTokenName", "Ann");
  ASSERT_TRUE(store->Save());
  const std::string first = ReadFile(*disk, kSavePath);
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(ReadFile(*disk, kSavePath), first);
  ASSERT_TRUE(OpenStore(disk)->Save());
  EXPECT_EQ(ReadFile(*disk, kSavePath), first);
}

TEST_F(Store, NonAsciiTextSurvivesAsEscapes) {
  const std::string name = "Ren\xC3\xA9 \xE2\x98\x83 \xF0\x9F\x98\x80";  // é, snowman, emoji
  auto store = OpenStore(disk);
  store->SetString("RedTokenName", name);
  store->SetString("Quote\"\\/\n\t", "ctl\x01");
  ASSERT_TRUE(store->Save());
  const std::string json = Decrypted();
  EXPECT_NE(json.find(R"("Ren\u00e9 \u2603 \ud83d\ude00")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"({"key":"Quote\"\\/\n\t","value":"ctl\u0001"})"), std::string::npos)
      << json;
  auto reloaded = OpenStore(disk);
  EXPECT_EQ(reloaded->GetString("RedTokenName", ""), name);
  EXPECT_EQ(reloaded->GetString("Quote\"\\/\n\t", ""), "ctl\x01");
}

TEST_F(Store, RawBytesAbove127ReadAsQuestionMarks) {
  // Another writer may put characters unescaped; each such byte reads as "?".
  const std::string json = "{\"playerPrefs\":[{\"key\":\"Name\",\"value\":\"Ren\xC3\xA9\"}]}";
  const crypto::Bytes plain(json.begin(), json.end());
  const auto cipher = TestCipher();
  // Encrypts the raw bytes directly, so both bytes of é reach the file unescaped. Each one reads
  // as its own question mark, hence two of them.
  const auto encrypted = crypto::AesCbcEncrypt(cipher.key(), cipher.iv(), plain).value();
  disk->PutDurableFile(kSavePath, crypto::Base64Encode(encrypted) + "\n");
  EXPECT_EQ(OpenStore(disk)->GetString("Name", ""), "Ren??");
}

TEST_F(Store, InvalidUtf8IsReplacedNotFatal) {
  auto store = OpenStore(disk);
  // The byte FF never occurs in UTF-8. The literal is split because b is a hex digit and would
  // otherwise be taken into the \x escape.
  store->SetString("Name",
                   "a\xFF"
                   "b");
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(OpenStore(disk)->GetString("Name", ""),
            "a\xEF\xBF\xBD"
            "b");  // U+FFFD
}

// Checks both directions against a file kept on disk: a change to the reader and the writer
// together would pass a round trip but fail here.
TEST_F(Store, KnownAnswerFixtureDecodesAndIsReproduced) {
  const std::string fixturePath = std::string(PREFS_FIXTURE_DIR) + "/known-answer.QVSF";
  std::ifstream in(fixturePath, std::ios::binary);
  ASSERT_TRUE(in) << fixturePath;
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration. Binary mode above keeps the bytes unchanged on every platform.
  const std::string fixture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  disk->PutDurableFile(kSavePath, fixture);
  auto store = OpenStore(disk);
  const Entries expected = {{"CurrentDay", "3"},
                            {"Attempts", "2"},
                            {"RedTokenName", "Ren\xC3\xA9 \"R\""},
                            {"Volume", "0.5"}};
  EXPECT_EQ(store->playerPrefs(), expected);

  auto fresh = std::make_shared<files::MemoryFileOps>();
  auto writer = OpenStore(fresh);
  // Setting texts is enough, because the file does not record which setter made a value.
  for (const auto& entry : expected) writer->SetString(entry.key, entry.value);
  ASSERT_TRUE(writer->Save());
  EXPECT_EQ(ReadFile(*fresh, kSavePath), fixture);
}

// One way to spoil a file. The function receives the bytes of a good save and returns the damaged
// ones; rows that build their own content ignore the argument.
struct DamagedFile {
  const char* name;
  std::function<std::string(const std::string& good)> make;
};

// When the file as a whole can't be read, the store starts empty, loading leaves the file alone,
// and the first save moves the old bytes to a side file before writing.
TEST_F(Store, DamagedFilesLoadEmptyAndAreKeptAsideOnSave) {
  {
    auto writer = OpenStore(disk);
    for (int i = 0; i < 20; ++i) writer->SetInt("k" + std::to_string(i), i);
    ASSERT_TRUE(writer->Save());
  }
  const std::string good = ReadFile(*disk, kSavePath);
  const auto otherCipher =
      qv::SaveCipher::FromTexts("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "0000000000000000").value();
  std::string random(300, '\0');
  std::uint32_t x = 12345;
  // A fixed seed gives the same bytes in every run. The unsigned product wraps by definition, and
  // the top byte is taken because the low bits of such a generator repeat quickly.
  for (char& c : random) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
  const DamagedFile damaged[] = {
      {"empty", [](const std::string&) { return std::string(); }},
      {"random bytes", [&](const std::string&) { return random; }},
      {"cut short", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
      {"cut at a block", [](const std::string& g) { return g.substr(0, 44) + "\n"; }},
      {"not base64", [](const std::string& g) { return "!" + g.substr(1); }},
      {"flipped byte",
       [](const std::string& g) {
         std::string f = g;
         // Position size - 5 is the first of the last four Base64 characters, so it is never
         // padding. Choosing between A and B guarantees a change, and one changed cipher byte
         // garbles its whole block on decryption, here the last one with the padding.
         f[f.size() - 5] = f[f.size() - 5] == 'A' ? 'B' : 'A';
         return f;
       }},
      {"other key",
       [&](const std::string&) {
         return qv::AdvanceEncryptionSystem::AESEncryption(
                    R"({"playerPrefs":[{"key":"a","value":"1"}]})", otherCipher) +
                "\n";
       }},
      {"not the shape",
       [](const std::string&) {
         // This decrypts to valid JSON, but the list is an object, so there are no entries to save
         // one by one and the whole file counts as damaged.
         return qv::AdvanceEncryptionSystem::AESEncryption(
                    R"({"playerPrefs":{"key":"a","value":"1"}})", TestCipher()) +
                "\n";
       }},
      {"a broken text outside the entries",
       [](const std::string&) {
         // The broken text is in a top-level name. The same fault inside an entry would cost only
         // that entry.
         return qv::AdvanceEncryptionSystem::AESEncryption(
                    R"({"player\ud800Prefs":[{"key":"a","value":"1"}]})", TestCipher()) +
                "\n";
       }},
      {"not json",
       [](const std::string&) {
         return qv::AdvanceEncryptionSystem::AESEncryption("{\"playerPrefs\":[", TestCipher()) +
                "\n";
       }},
  };
  // Two side files are already present, one with a time stamp and one with the plain .bad name.
  // Neither may be overwritten by the new one.
  const auto olderAside = prefs_test::kFolder / "GameData.QVSF.bad-20200101T000000Z";
  auto legacyAside = kSavePath;
  legacyAside += ".bad";
  for (const auto& file : damaged) {
    SCOPED_TRACE(file.name);
    const std::string bytes = file.make(good);
    auto fresh = std::make_shared<files::MemoryFileOps>();
    fresh->PutDurableFile(olderAside, "an older damaged file");
    fresh->PutDurableFile(legacyAside, "one kept by an earlier version");
    fresh->PutDurableFile(kSavePath, bytes);
    auto store = OpenStore(fresh);
    EXPECT_EQ(store->loadResult(), DAVIROririvErezu::LoadResult::Damaged);
    EXPECT_TRUE(store->playerPrefs().empty());
    EXPECT_EQ(ReadFile(*fresh, kSavePath), bytes);  // untouched by loading

    store->SetInt("Attempts", 1);
    // Capturing starts after the load, so the warning found below comes from the save.
    engine::LogCapture log;
    ASSERT_TRUE(store->Save());
    const auto aside = prefs_test::AsideFiles(*fresh);
    // The two are the stamped older file and the new one, expected at index 1; the plain .bad file
    // is not counted.
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "kept as /data/" + aside[1]));
    EXPECT_EQ(ReadFile(*fresh, prefs_test::kFolder / aside[1]), bytes);
    EXPECT_EQ(ReadFile(*fresh, olderAside), "an older damaged file");
    EXPECT_EQ(ReadFile(*fresh, legacyAside), "one kept by an earlier version");
    EXPECT_EQ(OpenStore(fresh)->playerPrefs(), (Entries{{"Attempts", "1"}}));

    log.Clear();
    ASSERT_TRUE(store->Save());  // the file is whole now: nothing more is kept aside
    EXPECT_FALSE(log.Contains("kept as"));
    EXPECT_EQ(prefs_test::AsideFiles(*fresh), aside);
  }
}

// One unreadable entry costs only itself: its neighbours load, each dropped one is named in
// the log, and the next save keeps the whole file aside before it writes the good entries.
TEST_F(Store, ABadEntryKeepsItsNeighbours) {
  const struct {
    const char* name;
    const char* entry;
    const char* logged;
  } bad[] = {
      {"lone high surrogate", R"({"key":"Name","value":"a\ud800b"})", "(key \"Name\"): the value"},
      {"lone low surrogate", R"({"key":"Name","value":"\udc00"})", "the value is not a valid text"},
      {"high surrogate at the end", R"({"key":"Name","value":"\ud83d"})", "not a valid text"},
      {"surrogate in the key", R"({"key":"N\udfffame","value":"1"})", "the key is not a valid"},
      {"no value", R"({"key":"Name"})", "(key \"Name\"): no \"value\""},
      {"no key", R"({"value":"1"})", "no \"key\""},
      {"value not a text", R"({"key":"Name","value":7})", "the value is not a valid text"},
      {"key not a text", R"({"key":1,"value":"1"})", "the key is not a valid text"},
      {"not an object", R"("Name")", "not an object"},
      {"unknown escape", R"({"key":"Name","value":"\x41"})", "not a valid text"},
      {"raw control character", "{\"key\":\"Name\",\"value\":\"a\x01\"}", "not a valid text"},
      {"broken member name", R"({"key":"Name","val\ud800ue":"1"})", "no \"value\""},
  };
  for (const auto& entry : bad) {
    SCOPED_TRACE(entry.name);
    // A new disk for each row, so the side files counted below come from this row alone.
    disk = std::make_shared<files::MemoryFileOps>();
    // The bad entry sits second of three, which the log calls entry 2 as it counts from 1. The
    // last value is a proper surrogate pair, so rejecting lone halves must not reject this one.
    PutJson(std::string(R"({"playerPrefs":[{"key":"First","value":"1"},)") + entry.entry +
            R"(,{"key":"Last","value":"\ud83d\ude00"}]})");
    const std::string bytes = ReadFile(*disk, kSavePath);
    // Dropped entries are reported while loading, so capturing has to begin before the store is
    // opened.
    engine::LogCapture log;
    auto store = OpenStore(disk);
    EXPECT_EQ(store->loadResult(), DAVIROririvErezu::LoadResult::EntriesDropped);
    EXPECT_EQ(store->playerPrefs(), (Entries{{"First", "1"}, {"Last", "\xF0\x9F\x98\x80"}}));
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "entry 2")) << entry.logged;
    EXPECT_TRUE(log.Contains(spdlog::level::warn, entry.logged));
    EXPECT_FALSE(store->loadMessage().empty());

    store->SetInt("Attempts", 1);
    ASSERT_TRUE(store->Save());
    const auto aside = prefs_test::AsideFiles(*disk);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(*disk, prefs_test::kFolder / aside[0]), bytes) << "nothing is lost";
    EXPECT_EQ(OpenStore(disk)->playerPrefs(),
              (Entries{{"First", "1"}, {"Last", "\xF0\x9F\x98\x80"}, {"Attempts", "1"}}));
  }
}

TEST_F(Store, DeleteAllEmptiesAndSaves) {
  auto store = OpenStore(disk);
  store->SetInt("a", 1);
  ASSERT_TRUE(store->Save());
  // Deleting everything also writes the file: the disk is already empty of entries with no call to
  // Save.
  EXPECT_TRUE(store->DeleteAll());
  EXPECT_TRUE(store->playerPrefs().empty());
  EXPECT_EQ(Decrypted(), R"({"playerPrefs":[]})");
}

}  // namespace
