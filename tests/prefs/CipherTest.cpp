/*
 * Checks the steps between a save's text and its stored form: AES-CBC turns bytes into whole
 * blocks, Base64 turns those into text, and AdvanceEncryptionSystem joins both. SaveCipher
 * supplies the key and IV, taken from the environment, a settings file or the build. The lower
 * steps report bad input as an empty optional, the joined one as an empty string.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "PrefsTestSupport.h"
#include "engine/log/Log.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "qv/save/AdvanceEncryptionSystem.h"

namespace {

using prefs_test::TestCipher;
using qv::AdvanceEncryptionSystem;
using qv::SaveCipher;

crypto::Bytes BytesOf(std::string_view text) {
  return crypto::Bytes(text.begin(), text.end());
}

TEST(Base64, RoundTripsEveryLengthAndSkipsWhiteSpace) {
  crypto::Bytes data;
  // The data grows by one byte a round from nothing, so endings with no, one and two padding
  // characters all come up.
  for (int n = 0; n < 40; ++n) {
    const std::string text = crypto::Base64Encode(data);
    // Each started group of 3 bytes takes 4 characters: 4 bytes give 4 * (6 / 3) = 8.
    EXPECT_EQ(text.size(), 4 * ((data.size() + 2) / 3));
    EXPECT_EQ(crypto::Base64Decode(text), data);
    std::string spaced;
    for (const char c : text) spaced.append(1, c).append(" \r\n\t");
    EXPECT_EQ(crypto::Base64Decode(spaced), data);
    data.push_back(static_cast<std::uint8_t>(n * 37 + 200));
  }
  EXPECT_EQ(crypto::Base64Encode(BytesOf("Man")), "TWFu");
  EXPECT_EQ(crypto::Base64Encode(BytesOf("Ma")), "TWE=");
  // These bytes reach the last two symbols of the alphabet, + and /, which the URL-safe variant
  // replaces with the - and _ refused below.
  EXPECT_EQ(crypto::Base64Encode(crypto::Bytes{0xfb, 0xff}), "+/8=");
}

TEST(Base64, RefusesWhatIsNotStrictBase64) {
  for (const char* text : {"TWF", "TWFuT", "TW=u", "T===", "====", "TWE-", "TWE_", "TW\x01u",
                           "TWFu=", "TWFu====", "\xC3\xA9TWF"}) {
    EXPECT_FALSE(crypto::Base64Decode(text).has_value()) << text;
  }
}

TEST(AesCbc, PadsToWholeBlocksAndRefusesBadCiphertext) {
  const auto cipher = TestCipher();
  for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 100u}) {
    const crypto::Bytes plain(n, 'x');
    const auto encrypted = crypto::AesCbcEncrypt(cipher.key(), cipher.iv(), plain).value();
    // Padding adds 1 to 16 bytes, so a full block gains another: 15 bytes give 16, 16 give 32 and
    // 100 give 112.
    EXPECT_EQ(encrypted.size(), 16 * (n / 16 + 1));
    EXPECT_EQ(crypto::AesCbcDecrypt(cipher.key(), cipher.iv(), encrypted), plain);
    auto cut = encrypted;
    cut.pop_back();
    EXPECT_FALSE(crypto::AesCbcDecrypt(cipher.key(), cipher.iv(), cut).has_value());
  }
  EXPECT_FALSE(crypto::AesCbcDecrypt(cipher.key(), cipher.iv(), {}).has_value());
}

TEST(AdvanceEncryptionSystem, DecryptionFailuresGiveTheEmptyText) {
  const std::string good = AdvanceEncryptionSystem::AESEncryption("hello", TestCipher());
  // The added newline does no harm because Base64 decoding skips white space.
  EXPECT_EQ(AdvanceEncryptionSystem::AESDecryption(good + "\n", TestCipher()), "hello");
  // TWFu is valid Base64 but decodes to 3 bytes, less than a block. The good text is one block in
  // 24 characters; without the last 4 it decodes to 15 bytes.
  for (const std::string& bad : {std::string(), std::string("not base64!"), std::string("TWFu"),
                                 good.substr(0, good.size() - 4)}) {
    EXPECT_EQ(AdvanceEncryptionSystem::AESDecryption(bad, TestCipher()), "") << bad;
  }
}

TEST(AdvanceEncryptionSystem, EncryptsCharactersAbove127AsQuestionMarks) {
  const std::string text = "\xC3\xA9|\xF0\x9F\x98\x80|\xFF";  // é, an emoji, a stray byte
  const std::string back = AdvanceEncryptionSystem::AESDecryption(
      AdvanceEncryptionSystem::AESEncryption(text, TestCipher()), TestCipher());
  // The marks match the number of UTF-16 units: one for é, two for the emoji's surrogate pair, one
  // for the stray byte.
  EXPECT_EQ(back, "?|??|?");
}

TEST(SaveCipher, KeyAndIvAreTheAsciiBytesOfTheirTexts) {
  const auto cipher = TestCipher();
  EXPECT_EQ(std::string(cipher.key().begin(), cipher.key().end()), prefs_test::kTestKeyText);
  EXPECT_EQ(std::string(cipher.iv().begin(), cipher.iv().end()), prefs_test::kTestIvText);
  std::string error;
  EXPECT_FALSE(SaveCipher::FromTexts("short", prefs_test::kTestIvText, &error).has_value());
  EXPECT_NE(error.find("32 characters"), std::string::npos) << error;
  EXPECT_FALSE(SaveCipher::FromTexts(prefs_test::kTestKeyText, "0123456789abcdefX").has_value());
  // This key has 32 bytes, but the first two form one non-ASCII character, so the right byte count
  // is not enough. The literal is split because the hex escape would otherwise take in the digits
  // after it.
  EXPECT_FALSE(SaveCipher::FromTexts("\xC3\xA9"
                                     "23456789abcdef0123456789abcdef",
                                     prefs_test::kTestIvText)
                   .has_value());
  const auto built = SaveCipher::BuildTexts();
  EXPECT_TRUE(SaveCipher::FromTexts(built.key, built.iv).has_value());
}

std::string KeyText(const SaveCipher& cipher) {
  return std::string(cipher.key().begin(), cipher.key().end());
}
std::string IvText(const SaveCipher& cipher) {
  return std::string(cipher.iv().begin(), cipher.iv().end());
}

TEST(SaveCipher, OverridesComeFromTheEnvironmentThenTheSettingsFileThenTheBuild) {
  const qv::CipherTexts build{prefs_test::kTestKeyText, prefs_test::kTestIvText};
  const std::string fileKey = "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";
  const std::string fileIv = "IIIIIIIIIIIIIIII";
  const std::string envKey = "EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE";
  prefs_test::TempFolder folder;
  const auto settings = folder.path() / "save-cipher.json";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // Resolve reads it.
  std::ofstream(settings) << R"({"key":")" << fileKey << R"(","iv":")" << fileIv << R"("})";

  const auto none = SaveCipher::Resolve(build, folder.path() / "absent.json", nullptr, nullptr);
  EXPECT_EQ(KeyText(none.value()), build.key);
  const auto fromFile = SaveCipher::Resolve(build, settings, nullptr, nullptr);
  EXPECT_EQ(KeyText(fromFile.value()), fileKey);
  EXPECT_EQ(IvText(*fromFile), fileIv);
  // Key and IV are chosen separately: the environment gives just a key here, so the IV still comes
  // from the file.
  const auto fromEnv = SaveCipher::Resolve(build, settings, envKey.c_str(), nullptr);
  EXPECT_EQ(KeyText(fromEnv.value()), envKey);
  EXPECT_EQ(IvText(*fromEnv), fileIv);
}

TEST(SaveCipher, InvalidOverridesAreLoggedAndSkipped) {
  const qv::CipherTexts build{prefs_test::kTestKeyText, prefs_test::kTestIvText};
  prefs_test::TempFolder folder;
  const auto settings = folder.path() / "save-cipher.json";
  engine::LogCapture log;

  std::ofstream(settings) << R"({"key": "too short", "iv": 7})";
  // All four overrides are bad: two short keys, a number as IV and an IV of 17 characters. Each is
  // passed over, down to the build's texts.
  auto cipher = SaveCipher::Resolve(build, settings, "also short", "0123456789abcdef0");
  EXPECT_EQ(KeyText(cipher.value()), build.key);
  EXPECT_EQ(IvText(*cipher), build.iv);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "$LUDO_SAVE_KEY"));
  EXPECT_TRUE(log.Contains(spdlog::level::err, "\"iv\""));

  log.Clear();
  std::ofstream(settings) << "{ not json";
  cipher = SaveCipher::Resolve(build, settings, nullptr, nullptr);
  EXPECT_EQ(KeyText(cipher.value()), build.key);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "not a JSON object"));
}

}  // namespace
