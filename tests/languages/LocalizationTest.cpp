// The catalogue reader, the current world's language and the text widget's translation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/PoCatalogue.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace {

using engine::i18n::ParsePo;

TEST(PoCatalogue, ReadsEntriesContinuationsEscapesAndContextsAndSkipsWhatIsNotATranslation) {
  const auto parsed = ParsePo(R"(# header
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#. a translator note
msgid "Play"
msgstr "Jouer"

msgid "Two\nlines"
msgstr "Deux "
"lignes \"ici\""

msgctxt "die"
msgid "Roll"
msgstr "Lancer"

#, fuzzy
msgid "Maybe"
msgstr "Peut-être"

msgid "Untranslated"
msgstr ""

msgid "Coin"
msgid_plural "Coins"
msgstr[0] "Pièce"
msgstr[1] "Pièces"
)");
  // Skipping is not a fault: the fuzzy entry, the empty translation and the translator's note
  // leave the error list empty.
  EXPECT_TRUE(parsed.errors.empty());
  // A reference into the parse result, so parsed must stay alive as long as c is used.
  const engine::i18n::PoCatalogue& c = parsed.catalogue;
  EXPECT_EQ(*c.Find("Play"), "Jouer");
  // The raw string hands the backslashes to the parser untouched, so the parser itself turns \n
  // into a line break and \" into a quote. The continued string is joined with nothing between:
  // the space in the result is the one that ends "Deux ".
  EXPECT_EQ(*c.Find("Two\nlines"), "Deux lignes \"ici\"");
  EXPECT_EQ(*c.Find("Roll", "die"), "Lancer");
  EXPECT_EQ(c.Find("Roll"), nullptr) << "a context is part of the entry";
  EXPECT_EQ(c.Find("Maybe"), nullptr) << "fuzzy entries are not used";
  EXPECT_EQ(c.Find("Untranslated"), nullptr);
  // Of an entry with plural forms, a plain lookup by the singular gives msgstr[0].
  EXPECT_EQ(*c.Find("Coin"), "Pièce");
  // The four are Play, the two-line entry, Roll in its context and Coin. The header with its empty
  // msgid, the fuzzy entry and the untranslated one are not counted.
  EXPECT_EQ(c.size(), 4u);
}

TEST(PoCatalogue, DamagedLinesAreNamedAndTheEntriesAroundThemKept) {
  const auto parsed = ParsePo(
      "msgid \"A\"\nmsgstr \"a\"\nmsgid \"B\nmsgstr \"b\"\n"
      "bogus \"x\"\n\"stray\"\nmsgid \"C\"\nmsgstr \"c\\q\"\n"
      "msgid \"D\"\nmsgstr \"d\"\n");
  const std::vector<std::string> expected{
      "line 3: a keyword without a well-formed string",
      "line 4: a translation without a source text", "line 5: an unknown keyword",
      "line 6: a string outside any entry", "line 8: a keyword without a well-formed string"};
  EXPECT_EQ(parsed.errors, expected);
  EXPECT_EQ(*parsed.catalogue.Find("A"), "a");
  EXPECT_EQ(*parsed.catalogue.Find("D"), "d");
  // C's source was read but its translation was not, and no half entry is kept.
  EXPECT_EQ(parsed.catalogue.Find("C"), nullptr);
}

// A world and a folder holding one small French catalogue.
class Languages : public ::testing::Test {
 protected:
  Languages() {
    // The unnamed stream closes at the end of the statement, so the file is complete before a test
    // reads it.
    std::ofstream(folder / "fr.po") << "msgid \"Play\"\nmsgstr \"Jouer\"\n"
                                       "msgid \"Level {0}\"\nmsgstr \"Niveau {0}\"\n"
                                       "msgid \"Gold\"\nmsgstr \"Or\"\n";
    // Here the file exists but holds no entry, a different case from a language with no file at
    // all.
    std::ofstream(folder / "ru.po") << "# nothing translated yet\n";
    engine::i18n::SetCatalogueFolder(folder);
  }
  // The folder and the script check are set through free functions and would outlast the fixture,
  // so both are put back for the tests that follow. This body runs before the members are
  // destroyed, while the temporary folder still exists.
  ~Languages() override {
    engine::i18n::SetCatalogueFolder(gameFolder);
    engine::i18n::SetScriptCheck(nullptr);
  }
  // Members are initialised before the constructor's body runs, so this holds the folder that was
  // set before the fixture changed it.
  const std::filesystem::path gameFolder = engine::i18n::CatalogueFolder();
  const testsupport::TempFolder temp{"ludo-locale"};
  const std::filesystem::path& folder = temp.path();
  engine::HeadlessRunner runner{1.0f / 60.0f, 1u};
};

TEST_F(Languages, TranslationsFormatsAndTheFallbackToEnglish) {
  EXPECT_EQ(engine::i18n::CurrentLanguage(), "en");
  EXPECT_EQ(engine::i18n::Translate("Play"), "Play");
  ASSERT_TRUE(engine::i18n::SetLanguage("fr"));
  EXPECT_EQ(engine::i18n::Translate("Play"), "Jouer");
  EXPECT_EQ(engine::i18n::Translate("Unknown"), "Unknown");
  // The pattern is looked up with its placeholder still in it, and the argument goes into the
  // translation: "Level {0}" becomes "Niveau {0}", then "Niveau 3".
  EXPECT_EQ(engine::i18n::Format("Level {0}", {"3"}), "Niveau 3");
  // A placeholder with no argument stays as written, here {2} with only two arguments given.
  EXPECT_EQ(engine::i18n::Format("{0} of {1}, {2}", {"a", "b"}), "a of b, {2}");
  EXPECT_FALSE(engine::i18n::RightToLeft());
  // A language without a catalogue, or with an empty one, shows English.
  EXPECT_FALSE(engine::i18n::SetLanguage("bn"));
  // A refused language does not leave French in place.
  EXPECT_EQ(engine::i18n::CurrentLanguage(), "en");
  EXPECT_FALSE(engine::i18n::SetLanguage("ru"));
  EXPECT_EQ(engine::i18n::Translate("Play"), "Play");
}

TEST_F(Languages, AScriptNoFontDrawsStaysEnglish) {
  // The French catalogue is in the folder, so only this check can refuse the language. It gets the
  // language code and answers whether its script can be drawn.
  engine::i18n::SetScriptCheck([](std::string_view code) { return code != "fr"; });
  EXPECT_FALSE(engine::i18n::SetLanguage("fr"));
  EXPECT_EQ(engine::i18n::CurrentLanguage(), "en");
  engine::i18n::SetScriptCheck(nullptr);
  EXPECT_TRUE(engine::i18n::SetLanguage("fr"));
}

TEST_F(Languages, TheTextWidgetShowsTheCurrentLanguageFromItsSourceAndKeepsTypedText) {
  engine::World& world = runner.world();
  engine::ui::Canvas& canvas = engine::ui::CreateCanvas(world, "Canvas", 0);
  engine::ui::Text& label =
      engine::ui::CreateLabel(canvas.gameObject(), "Label", "Play", 32.0f, glm::vec4(1.0f));
  engine::ui::Text& level =
      engine::ui::CreateLabel(canvas.gameObject(), "Level", "Level {0}", 32.0f, glm::vec4(1.0f));
  level.args = {"7"};
  engine::ui::Text& item =
      engine::ui::CreateLabel(canvas.gameObject(), "Item", "{0}!", 32.0f, glm::vec4(1.0f));
  // The pattern "{0}!" has no translation, but its argument "Gold" has one.
  item.args = {"Gold"};
  engine::ui::Text& typed =
      engine::ui::CreateLabel(canvas.gameObject(), "Typed", "Play", 32.0f, glm::vec4(1.0f));
  // Same source as the first label, so the flag alone makes the difference.
  typed.translate = false;
  EXPECT_EQ(label.shownText(), "Play");
  EXPECT_EQ(level.shownText(), "Level 7");
  // The widgets were made while English was current and are not touched again: the text is looked
  // up when it is asked for.
  engine::i18n::SetLanguage("fr");
  EXPECT_EQ(label.shownText(), "Jouer");
  EXPECT_EQ(level.shownText(), "Niveau 7");
  EXPECT_EQ(item.shownText(), "Or!") << "arguments are looked up too";
  EXPECT_EQ(typed.shownText(), "Play");
  // The pieces come from the last layout, so the canvas is laid out again after the change of
  // language.
  canvas.LayoutNow();
  // Fatal on purpose, since front() on an empty list is undefined.
  ASSERT_FALSE(label.lastLayout().pieces.empty());
  EXPECT_EQ(label.lastLayout().pieces.front().text, "Jouer");
  EXPECT_EQ(label.text, "Play") << "the source stays";
}

}  // namespace
