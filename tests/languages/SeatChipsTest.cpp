// The seat chips of the set-up panels ("P1", "AI") come from the catalogues: every language
// has its own short forms, kept to a few letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/i18n/Localization.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/language/GameLanguage.h"
#include "game/menu/Property_PlayerSwitcher.h"

namespace {

// Each code point has just one UTF-8 byte that is not of the form 10xxxxxx, so counting those
// bytes counts code points. A three-byte Hindi letter adds 1 here but 3 to size(). A combining
// vowel sign is a code point of its own and adds 1 too; an empty string gives 0.
std::size_t CodePoints(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

TEST(SeatChips, ShowThePersonAndTheComputerInEveryLanguageInAFewLetters) {
  engine::HeadlessRunner runner(1.0f / 60.0f, 1u);
  engine::ui::Canvas& canvas = engine::ui::CreateCanvas(runner.world(), "Canvas", 0);
  engine::ui::Text& person =
      engine::ui::CreateLabel(canvas.gameObject(), "Person", "", 64.0f, glm::vec4(1.0f));
  engine::ui::Text& computer =
      engine::ui::CreateLabel(canvas.gameObject(), "Computer", "", 64.0f, glm::vec4(1.0f));
  // UpdateProperty runs once per seat, before a language is chosen. The loop below changes only
  // the language, so it also checks that the labels follow it without another call.
  auto& personSeat = person.gameObject().AddComponent<game::menu::Property_PlayerSwitcher>();
  personSeat.id = 3;
  personSeat.PlayerText = &person;
  personSeat.UpdateProperty();
  auto& computerSeat = computer.gameObject().AddComponent<game::menu::Property_PlayerSwitcher>();
  computerSeat.isAI = true;
  computerSeat.PlayerText = &computer;
  computerSeat.UpdateProperty();

  ASSERT_TRUE(engine::i18n::SetLanguage("en"));
  EXPECT_EQ(person.shownText(), "P3");
  EXPECT_EQ(computer.shownText(), "AI");
  for (const game::language::GameLanguage& language : game::language::kGameLanguages) {
    // English would fail the two inequality checks below, which compare against its own forms.
    if (language.code == "en") continue;
    ASSERT_TRUE(engine::i18n::SetLanguage(language.code)) << language.code;
    const std::string shownPerson = person.shownText();
    const std::string shownComputer = computer.shownText();
    EXPECT_NE(shownPerson, "P3") << language.code;
    // The seat's number must survive translation as the ASCII digit 3; a form without it could not
    // tell the seats apart.
    EXPECT_NE(shownPerson.find('3'), std::string::npos) << language.code << ": " << shownPerson;
    EXPECT_NE(shownComputer, "AI") << language.code;
    EXPECT_LE(CodePoints(shownPerson), 4u) << language.code << ": " << shownPerson;
    EXPECT_LE(CodePoints(shownComputer), 4u) << language.code << ": " << shownComputer;
  }
  // The language is set for the whole process, not for this runner, so it is put back for later
  // tests.
  engine::i18n::SetLanguage("en");
}

}  // namespace
