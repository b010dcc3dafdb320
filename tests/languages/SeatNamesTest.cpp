// The names the seats show: a typed name as typed, and cut with an ellipsis where it is too
// long for the board's tag, the plate or the result row; a seat with no typed name by its
// number or its computer's level, in the current language, and nothing of that stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "../menu/MenuFixture.h"
#include "../ui/RecordingPainter.h"
#include "GameOnScreen.h"
#include "TempFolder.h"
#include "app/FrontEnd.h"
#include "app/Scenes.h"
#include "content/look/NameTagLook.h"
#include "content/look/ResultPanelLook.h"
#include "content/look/SeatName.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldView.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/WinManager.h"

namespace {

using game::match::GotiColor;
using qv::QVPrefs;

constexpr int kHindi = 1;
const std::string kEllipsis = "\u2026";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Measures a letter of any script (a code point) as 0.45 of the size wide: only the long typed
// name is too wide for its places.
class LetterPainter : public RecordingPainter {
 public:
  glm::vec2 MeasureText(const std::string& text, float s, bool) override {
    const auto letters = std::count_if(text.begin(), text.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return {static_cast<float>(letters) * s * 0.45f, s};
  }
};

// The texts a drawable paints, in order, but the places' numbers on the medals.
std::vector<std::string> PaintedTexts(engine::Drawable& look) {
  LetterPainter painter;
  painter.size = {450, 800};
  look.Draw(painter, *engine::Camera::main());
  std::vector<std::string> texts;
  for (const RecordingPainter::Call& call : painter.Of(RecordingPainter::Call::Kind::Text)) {
    if (call.text.size() != 1 || !std::isdigit(static_cast<unsigned char>(call.text[0]))) {
      texts.push_back(call.text);
    }
  }
  return texts;
}

class SeatNames : public ::testing::Test {
 protected:
  void SetUp() override {
    front_ = languagetest::GameOnScreen({450, 800}, folder_, kHindi);
    ASSERT_NO_FATAL_FAILURE(languagetest::WriteFourSeatMatch());
    ASSERT_TRUE(front_->world().LoadSceneNow(app::kMatchScene));
    for (int frame = 0; frame < 3; ++frame) front_->Step();
  }
  app::FrontEnd& front() { return *front_; }

 private:
  testsupport::TempFolder temp_{"ludo-seat-names"};
  std::filesystem::path folder_ = temp_.path();
  std::unique_ptr<app::FrontEnd> front_;
};

TEST_F(SeatNames, DefaultsInTheLanguageTypedAsTypedAndNothingStored) {
  EXPECT_EQ(look::ShownSeatName(GotiColor::Red), languagetest::kLongName);
  EXPECT_EQ(look::ShownSeatName(GotiColor::Green), "कंप्यूटर (कठिन)");
  EXPECT_EQ(look::ShownSeatName(GotiColor::Yellow), "खिलाड़ी 3");
  EXPECT_EQ(look::ShownSeatName(GotiColor::Blue), "कंप्यूटर (आसान)");
  EXPECT_EQ(QVPrefs::GetString("RedTokenName", ""), languagetest::kLongName);
  EXPECT_EQ(QVPrefs::GetString("YellowTokenName", "x"), "") << "a default name is not stored";
  // The plates and the tags on the board show the same names.
  for (const auto& [seat, colour] : {std::pair{GotiColor::Green, "Green"},
                                     {GotiColor::Yellow, "Yellow"},
                                     {GotiColor::Blue, "Blue"}}) {
    const engine::GameObject* plate = front().world().Find(std::string(colour) + "Plate");
    ASSERT_NE(plate, nullptr) << colour;
    const auto* name = plate->transform()
                           .Find("Face")
                           ->Find("Name")
                           ->gameObject()
                           .GetComponent<engine::ui::Text>();
    EXPECT_EQ(name->shownText(), look::ShownSeatName(seat)) << colour;
    auto* tag =
        front().world().Find(std::string(colour) + "NameTag")->GetComponent<look::NameTagLook>();
    ASSERT_NE(tag, nullptr) << colour;
    EXPECT_EQ(PaintedTexts(*tag), std::vector<std::string>{look::ShownSeatName(seat)}) << colour;
  }
}

TEST_F(SeatNames, ALongNameEndsWithAnEllipsisOnItsPlateItsTagAndItsResultRow) {
  const engine::GameObject* plate = front().world().Find("RedPlate");
  ASSERT_NE(plate, nullptr);
  const engine::GameObject& nameObject =
      plate->transform().Find("Face")->Find("Name")->gameObject();
  const auto& name = *nameObject.GetComponent<engine::ui::Text>();
  std::string drawn;
  for (const engine::ui::PlacedText& piece : name.lastLayout().pieces) drawn += piece.text;
  EXPECT_TRUE(EndsWith(drawn, kEllipsis)) << drawn;
  const engine::Rect box = nameObject.GetComponent<engine::ui::RectTransform>()->rect();
  EXPECT_LE(name.lastLayout().extent.x, box.w + 0.5f);

  auto* tag = front().world().Find("RedNameTag")->GetComponent<look::NameTagLook>();
  ASSERT_NE(tag, nullptr);
  const std::vector<std::string> onBoard = PaintedTexts(*tag);
  ASSERT_EQ(onBoard.size(), 1u);
  EXPECT_TRUE(EndsWith(onBoard[0], kEllipsis)) << onBoard[0];
  EXPECT_EQ(onBoard[0].rfind("Maximiliana", 0), 0u) << onBoard[0];

  auto* results = game::match::WinManager::Instance();
  ASSERT_NE(results, nullptr);
  for (const GotiColor seat : {GotiColor::Yellow, GotiColor::Red, GotiColor::Green}) {
    results->AddWinner(seat);
  }
  for (int frame = 0; frame < 600 && !results->winMenu->ActiveInHierarchy(); ++frame) {
    front().Step();
  }
  ASSERT_TRUE(results->winMenu->ActiveInHierarchy());
  auto* panel = results->winMenu->GetComponent<look::ResultPanelLook>();
  ASSERT_NE(panel, nullptr);
  const std::vector<std::string> painted = PaintedTexts(*panel);
  // The heading (twice, with its shadow), then the rows in their places.
  ASSERT_GE(painted.size(), 6u);
  EXPECT_EQ(painted[2], "खिलाड़ी 3");
  EXPECT_TRUE(EndsWith(painted[3], kEllipsis) && painted[3].rfind("Maximiliana", 0) == 0)
      << painted[3];
  EXPECT_EQ(painted[4], "कंप्यूटर (कठिन)");
  EXPECT_EQ(painted[5], "कंप्यूटर (आसान)");
}

// The names panel offers each person's seat its default name in the current language; it is
// stored only once the player edits it.
TEST(SeatNamesInTheMenu, TheNameFieldsStartWithTheTranslatedDefault) {
  menutest::MenuWorld m;
  QVPrefs::SetInt("Language", kHindi);
  m.Load();
  m.Tap("QuickGameButton");
  m.Tap("QuickGameMenu/NamesButton");
  ASSERT_TRUE(m.Shown("NameSelectionMenu"));
  std::vector<engine::ui::InputField*> fields;
  for (const auto& o : m.world().Objects()) {
    if (auto* f = o->GetComponent<engine::ui::InputField>(); f && o->ActiveInHierarchy()) {
      fields.push_back(f);
    }
  }
  ASSERT_GE(fields.size(), 2u);
  EXPECT_EQ(fields[0]->text(), "खिलाड़ी 1");
  EXPECT_EQ(fields[1]->text(), "खिलाड़ी 2");
  EXPECT_EQ(QVPrefs::GetString("RedTokenName", "x"), "");
}

}  // namespace
