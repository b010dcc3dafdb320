// Every menu panel and economy screen drawn with the real fonts in every language at a portrait
// and a landscape size: every glyph has a font and every text fits its box, as the widgets
// measured it, and no text's box runs under the controls beside it; in Arabic the panels are
// mirrored.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GameOnScreen.h"
#include "TempFolder.h"
#include "app/FrontEnd.h"
#include "app/Scenes.h"
#include "content/menu/MenuScene.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "game/language/GameLanguage.h"
#include "game/match/MatchTypes.h"
#include "game/match/WinManager.h"
#include "game/pause/PauseMenu.h"
#include "qv/save/QVPrefs.h"

namespace {

// The tolerance for both checks below: a text may spill by up to this much, and two rectangles
// must share more than this in both directions to count as overlapping.
constexpr float kSlack = 1.0f;  // canvas units

// One row of the table below. The scene is a name that app::SceneIndexByName knows; the panel is
// null where the scene is looked at as it loads.
struct Screen {
  const char* scene;
  // A menu panel; in the match "board" (the board and its plates), "pause" or "result".
  const char* panel;
};

// "shop" stands here twice, once as a panel of the menu and once as a scene of its own. A new
// screen needs only a row, unless it takes special steps to open, which then belong in Show.
const Screen kScreens[] = {
    {"menu", "start"},      {"menu", "variant"},      {"menu", "quick"},    {"menu", "computer"},
    {"menu", "blitz"},      {"menu", "names"},        {"menu", "avatar"},   {"menu", "settings"},
    {"menu", "shop"},       {"menu", "quit"},         {"menu", "feedback"}, {"menu", "review"},
    {"menu", "update"},     {"menu", "stats"},        {"menu", "howto"},    {"shop", nullptr},
    {"shop-dice", nullptr}, {"shop-tokens", nullptr}, {"rewards", nullptr}, {"challenges", nullptr},
    {"prizes", nullptr},    {"popups", nullptr},      {"match", "board"},   {"match", "pause"},
    {"match", "result"}};

// Loads the screen's scene and opens its panel.
void Show(app::FrontEnd& front, const Screen& screen, const std::string& where) {
  const std::string scene = screen.scene;
  // Building a std::string from a null pointer is undefined, so a missing panel becomes an empty
  // name that matches none of the cases below.
  const std::string panel = screen.panel != nullptr ? screen.panel : "";
  if (scene == "match") {
    // Written before the load, so that the match is set up by the time its scene starts.
    ASSERT_NO_FATAL_FAILURE(languagetest::WriteFourSeatMatch());
  }
  // A fatal assertion leaves only this function, so the caller wraps the call in
  // ASSERT_NO_FATAL_FAILURE to stop as well. The name must be a known one, as the index is
  // dereferenced unchecked.
  ASSERT_TRUE(front.world().LoadSceneNow(*app::SceneIndexByName(scene))) << where;
  if (scene == "menu") {
    ASSERT_TRUE(content::menu::OpenMenuPanel(front.world(), panel)) << where;
  }
  // The key is only queued here; the frames stepped next take it in, so it must come before them.
  if (panel == "pause") front.backend().script().QueueKey(engine::Key::Escape);
  for (int frame = 0; frame < 3; ++frame) front.Step();
  if (panel == "pause") {
    EXPECT_TRUE(game::pause::PauseMenu::IsPaused.Get()) << where << ": the pause panel shows";
  }
  if (panel == "result") {
    auto* results = game::match::WinManager::Instance();
    ASSERT_NE(results, nullptr) << where;
    // Three of the four seats are given a place, and Blue is left without one.
    for (const auto seat : {game::match::GotiColor::Red, game::match::GotiColor::Green,
                            game::match::GotiColor::Yellow}) {
      results->AddWinner(seat);
    }
    // The celebration, then the panel.
    for (int frame = 0; frame < 600 && !results->winMenu->ActiveInHierarchy(); ++frame) {
      front.Step();
    }
    ASSERT_TRUE(results->winMenu->ActiveInHierarchy()) << where << ": the result panel shows";
    // One more frame, so that the panel is laid out before its texts are measured.
    front.Step();
  }
}

// The texts shown on screen that spill out of their boxes, named with their sizes, and how many
// texts were looked at.
std::vector<std::string> TextsOutsideTheirBoxes(engine::World& world, int& looked) {
  std::vector<std::string> faults;
  for (const auto& object : world.Objects()) {
    if (!object->ActiveInHierarchy()) continue;
    const auto* text = object->GetComponent<engine::ui::Text>();
    const auto* rt = object->GetComponent<engine::ui::RectTransform>();
    if (text == nullptr || rt == nullptr || text->shownText().empty()) continue;
    const engine::Rect box = rt->rect();
    // A box without a size has nothing to fit into, and a text with a minimumScale of 1 or more is
    // left out of this check.
    if (box.w <= 0.0f || box.h <= 0.0f || text->minimumScale >= 1.0f) continue;
    // Counted after the filters, so the caller can tell "every text fits" from "no text was
    // measured".
    ++looked;
    // This is what the widget measured at its last layout, so frames must have been stepped since
    // the text or the language changed.
    const glm::vec2 extent = text->lastLayout().extent;
    // With a box 200 wide, an extent of 200.8 passes and one of 201.5 is a fault. Either direction
    // is enough.
    if (extent.x > box.w + kSlack || extent.y > box.h + kSlack) {
      faults.push_back(object->Name() + " \"" + text->shownText() + "\" " +
                       std::to_string(extent.x) + "x" + std::to_string(extent.y) + " in " +
                       std::to_string(box.w) + "x" + std::to_string(box.h));
    }
  }
  return faults;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  // The width of the shared part, negative when the two lie apart. For spans 0 to 100 and 99.5 to
  // 150 it is 0.5, which the slack forgives; had the second begun at 90 it would be 10, an overlap
  // if the heights share enough too.
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > kSlack && h > kSlack;
}

// Where the text's letters are drawn, in canvas units.
engine::Rect DrawnText(const engine::ui::Text& text, const engine::Rect& box) {
  const engine::ui::TextLayoutResult& layout = text.lastLayout();
  // The bounds start inside out, left at the box's right edge and right at its left, so that the
  // pieces pull them into place. In a box at x 100, 200 wide, pieces at 20 (50 wide) and 75 (40
  // wide) give 120 to 215.
  float left = box.x + box.w;
  float top = box.y + box.h;
  float right = box.x;
  float bottom = box.y;
  for (const engine::ui::PlacedText& piece : layout.pieces) {
    // The height of the piece's whole line where the layout recorded one, otherwise the piece's
    // own size.
    const float height =
        piece.line < layout.lineHeights.size() ? layout.lineHeights[piece.line] : piece.size;
    left = std::min(left, box.x + piece.position.x);
    top = std::min(top, box.y + piece.position.y);
    right = std::max(right, box.x + piece.position.x + piece.width);
    bottom = std::max(bottom, box.y + piece.position.y + height);
  }
  // Without pieces the bounds are still inside out; the clamp makes that an empty rectangle, which
  // overlaps nothing.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// The controls (buttons, switches) and the drawn texts inside `branch` that are shown over
// `box`.
void ControlsAndTextsOver(const engine::Transform& branch, const engine::Rect& box,
                          std::vector<std::string>& names) {
  const engine::GameObject& object = branch.gameObject();
  // A hidden object hides what is below it, so the walk ends here for the branch.
  if (!object.ActiveInHierarchy()) return;
  const auto* control = object.GetComponent<engine::ui::Selectable>();
  const auto* text = object.GetComponent<engine::ui::Text>();
  const auto* rt = object.GetComponent<engine::ui::RectTransform>();
  // A control counts with its whole rectangle, a text only with its drawn letters, since a text's
  // box is often wider than its words. An object that is both is named at most once.
  if (rt != nullptr && control != nullptr && Overlap(rt->rect(), box)) {
    names.push_back(object.Name());
  } else if (rt != nullptr && text != nullptr && text->Enabled() && !text->shownText().empty() &&
             Overlap(DrawnText(*text, rt->rect()), box)) {
    names.push_back(object.Name() + " \"" + text->shownText() + "\"");
  }
  // The children are walked even after a hit, so a button and the label inside it may both be
  // named.
  for (const engine::Transform* child : branch.Children()) {
    ControlsAndTextsOver(*child, box, names);
  }
}

// The texts drawn under a control or a text beside them (a label and the buttons of its row, a
// banner's pitch and its tag): a text may fit its own box while that box runs under its
// neighbours.
std::vector<std::string> TextsUnderTheirNeighbours(engine::World& world) {
  std::vector<std::string> faults;
  for (const auto& object : world.Objects()) {
    if (!object->ActiveInHierarchy()) continue;
    const auto* text = object->GetComponent<engine::ui::Text>();
    const auto* rt = object->GetComponent<engine::ui::RectTransform>();
    const engine::Transform* parent = object->transform().Parent();
    // A text without a parent has no siblings to compare with.
    if (text == nullptr || rt == nullptr || parent == nullptr || !text->Enabled() ||
        text->shownText().empty())
      continue;
    // A text directly inside a control is part of that control and is not held against what lies
    // beside it there.
    if (parent->gameObject().GetComponent<engine::ui::Selectable>() != nullptr) continue;
    std::vector<std::string> over;
    // Only the siblings and what they contain are compared, not the rest of the screen. Two
    // sibling texts that overlap are reported twice, once from each side.
    for (const engine::Transform* sibling : parent->Children()) {
      if (&sibling->gameObject() != object.get()) {
        ControlsAndTextsOver(*sibling, DrawnText(*text, rt->rect()), over);
      }
    }
    for (const std::string& name : over) {
      faults.push_back(object->Name() + " \"" + text->shownText() + "\" under " + name);
    }
  }
  return faults;
}

// The parameter is an index into kGameLanguages.
class EveryLanguage : public ::testing::TestWithParam<int> {};

TEST_P(EveryLanguage, EveryScreenHasEveryGlyphAndEveryTextFitsAtBothSizes) {
  const int language = GetParam();
  const auto code = game::language::kGameLanguages[static_cast<std::size_t>(language)].code;
  const testsupport::TempFolder temp{"ludo-language-screens"};
  const std::filesystem::path& folder = temp.path();
  // Two window sizes, three text sizes and 25 screens make 150 games for one language.
  for (const glm::ivec2 size : {glm::ivec2(450, 800), glm::ivec2(1280, 720)}) {
    for (const int textSize : {100, 125, 150}) {
      for (const Screen& screen : kScreens) {
        // A new game for each screen, so no open panel or pause is carried into the next; only the
        // folder is shared.
        const auto game = languagetest::GameOnScreen(size, folder, language);
        app::FrontEnd& front = *game;
        // Set once the game exists but before Show loads the scene, so the texts are built at this
        // size.
        qv::QVPrefs::SetInt("TextSize", textSize);
        const std::string where = std::string(code) + " " + std::to_string(size.x) + "x" +
                                  std::to_string(size.y) + " " + std::to_string(textSize) + "% " +
                                  screen.scene + " " +
                                  (screen.panel != nullptr ? screen.panel : "");
        ASSERT_NO_FATAL_FAILURE(Show(front, screen, where));
        EXPECT_EQ(engine::i18n::CurrentLanguage(), code) << where;
        EXPECT_EQ(front.backend().MissingGlyphs(), 0u) << where;
        int looked = 0;
        for (const std::string& fault : TextsOutsideTheirBoxes(front.world(), looked)) {
          // Not fatal, so one run lists the faults of the other screens as well.
          ADD_FAILURE() << where << ": " << fault;
        }
        // Without this, a screen that showed no text would pass the fit check.
        EXPECT_GT(looked, 0) << where;
        for (const std::string& fault : TextsUnderTheirNeighbours(front.world())) {
          ADD_FAILURE() << where << ": " << fault;
        }
        if (code == "ar" && screen.panel != nullptr && std::string(screen.panel) == "settings") {
          // Find may return the button of a closed panel, so the loop below prefers one that is
          // shown; if several are, the last wins.
          engine::GameObject* back = front.world().Find("BackButton");
          for (const auto& o : front.world().Objects()) {
            if (o->Name() == "BackButton" && o->ActiveInHierarchy()) back = o.get();
          }
          ASSERT_NE(back, nullptr);
          const engine::Rect r = back->GetComponent<engine::ui::RectTransform>()->ScreenRect();
          // The button's left edge must lie past the middle, 225 in the portrait window and 640 in
          // the landscape one.
          EXPECT_GT(r.x, static_cast<float>(size.x) * 0.5f) << where << ": the back arrow is right";
        }
        // The board is not mirrored, nor the plates beside its yards: Red's is at the left.
        if (code == "ar" && screen.panel != nullptr && std::string(screen.panel) == "board") {
          const engine::GameObject* red = front.world().Find("RedPlate");
          ASSERT_NE(red, nullptr) << where;
          const engine::Rect r = red->GetComponent<engine::ui::RectTransform>()->ScreenRect();
          // Here the right edge is compared, so the whole plate must lie in the left half.
          EXPECT_LT(r.x + r.w, static_cast<float>(size.x) * 0.5f)
              << where << ": Red's plate is left";
        }
      }
    }
  }
}

// The end of the range is not included: the indices are 0 to 8. It is not taken from the table, so
// a language added there needs a higher end here. The language's name becomes part of the test's
// name, so it must be unique and made of characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Languages, EveryLanguage, ::testing::Range(0, 9),
    [](const ::testing::TestParamInfo<int>& language) {
      return std::string(
          game::language::kGameLanguages[static_cast<std::size_t>(language.param)].name);
    });

}  // namespace
