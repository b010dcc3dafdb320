// The settings panel's language: the stored index reads as before (-1 is Japanese, 9 English)
// and the whole menu changes language at once when it changes.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"

namespace {

using menutest::MenuWorld;

// What the label at the path shows after the next layout.
std::string Shown(MenuWorld& m, const std::string& path) {
  engine::GameObject* object = m.Find(path);
  EXPECT_NE(object, nullptr) << path;
  return object != nullptr ? object->GetComponent<engine::ui::Text>()->shownText() : "";
}

TEST(StoredLanguage, EachStoredIndexReadsAsTheLanguageItAlwaysDid) {
  const struct {
    int stored;
    const char* code;
    const char* settingsTitle;
  } cases[] = {{-1, "ja", "設定"}, {9, "en", "Settings"},  {0, "en", "Settings"},
               {1, "hi", "सेटिंग्स"}, {5, "ar", "الإعدادات"}, {8, "ja", "設定"},
               {-7, "ja", "設定"}};
  for (const auto& c : cases) {
    MenuWorld m;
    qv::QVPrefs::SetInt("Language", c.stored);
    m.Load();
    EXPECT_EQ(engine::i18n::CurrentLanguage(), c.code) << c.stored;
    m.Tap("SettingsButton");
    EXPECT_EQ(Shown(m, "SettingsMenu/Title"), c.settingsTitle) << c.stored;
    EXPECT_EQ(qv::QVPrefs::GetInt("Language", 100), c.stored) << "reading writes nothing back";
  }
}

TEST(StoredLanguage, TheArrowsChangeEveryPanelAtOnceWithoutARestart) {
  MenuWorld m;
  m.Load();
  m.Tap("SettingsButton");
  m.Tap("SettingsMenu/NextLanguage");
  EXPECT_EQ(qv::QVPrefs::GetInt("Language", -5), 1);
  EXPECT_EQ(engine::i18n::CurrentLanguage(), "hi");
  EXPECT_EQ(Shown(m, "SettingsMenu/LanguageName"), "हिन्दी");
  m.Tap("SettingsMenu/PreviousLanguage");
  m.Tap("SettingsMenu/PreviousLanguage");
  EXPECT_EQ(qv::QVPrefs::GetInt("Language", -5), -1);
  EXPECT_EQ(engine::i18n::CurrentLanguage(), "ja");
  EXPECT_EQ(Shown(m, "SettingsMenu/LanguageName"), "日本語");
  EXPECT_EQ(Shown(m, "SettingsMenu/Title"), "設定");
}

}  // namespace
