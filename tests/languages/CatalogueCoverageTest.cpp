// Every text the game's screens hold, read off their widgets, has a translation in every
// catalogue, with the same placeholders and markup.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/Scenes.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/PoCatalogue.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Text.h"
#include "game/language/GameLanguage.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace {

// Texts made of digits, signs and spaces only need no translation ("2,000", "+250"); a pattern
// ("{0}, {1}") does.
bool NeedsTranslation(const std::string& text) {
  static const std::regex kLetters("[A-Za-z]");
  // Only ASCII letters count, and without any the text must hold "{0}" itself: "{0}, {1}" is kept,
  // a lone "{1}" is not.
  return std::regex_search(text, kLetters) || text.find("{0}") != std::string::npos;
}

// Loads each scene in a fresh runner with its own in-memory preferences, so no scene sees what
// another stored, then gathers the distinct texts of widgets marked for translation.
std::set<std::string> TextsOfEveryScene() {
  std::set<std::string> texts;
  for (const std::string& name : app::SceneNames()) {
    engine::HeadlessRunner runner(1.0f / 60.0f, 7u);
    qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
    app::RegisterGameScenes(runner.world(), false);
    const std::optional<int> index = app::SceneIndexByName(name);
    // Not an ASSERT, which would need a void function; a scene that fails to load is reported and
    // the loop goes on.
    EXPECT_TRUE(index && runner.LoadScene(*index)) << name;
    runner.Step(3);
    for (const auto& object : runner.world().Objects()) {
      for (engine::ui::Text* text : object->GetComponents<engine::ui::Text>()) {
        if (text->translate && NeedsTranslation(text->text)) texts.insert(text->text);
      }
    }
  }
  return texts;
}

// Lists a text's placeholders and tags, repeats included: "<b>{0}</b>" gives "</b>", "<b>", "{0}".
std::vector<std::string> Marks(const std::string& text) {
  static const std::regex kMarks(R"(\{[0-9]\}|</?[a-z]+(=[^>]*)?>)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kMarks);
       it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  // Sorted, so a translation may move its marks about but not drop, add or alter one.
  std::sort(found.begin(), found.end());
  return found;
}

TEST(Catalogues, EveryTextOnEveryScreenIsTranslatedInEveryLanguage) {
  const std::set<std::string> texts = TextsOfEveryScene();
  // With no texts gathered, the loops below would pass without checking anything.
  ASSERT_GT(texts.size(), 50u) << "the screens were not built";
  for (const game::language::GameLanguage& language : game::language::kGameLanguages) {
    if (language.code == "en") continue;
    const auto file = engine::i18n::CatalogueFolder() / (std::string(language.code) + ".po");
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    std::stringstream po;
    po << in.rdbuf();
    const engine::i18n::PoParseResult parsed = engine::i18n::ParsePo(po.str());
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(parsed.errors.empty()) << file << ": " << parsed.errors.front();
    for (const std::string& text : texts) {
      const std::string* translation = parsed.catalogue.Find(text);
      EXPECT_NE(translation, nullptr) << language.code << " lacks: \"" << text << '"';
      // A missing text does not end the test, so the pointer needs this check before it is read.
      if (translation != nullptr) {
        EXPECT_EQ(Marks(*translation), Marks(text)) << language.code << ": " << text;
      }
    }
  }
}

}  // namespace
