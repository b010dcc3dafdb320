// The dressed match scene drawn offscreen: meaningful pixels of the board, the tokens, the die,
// the pause panel and the result panel.
#include <gtest/gtest.h>

#include <memory>

#include "../support/TempFolder.h"
#include "app/FrontEnd.h"
#include "app/MatchConfig.h"
#include "app/Scenes.h"
#include "content/look/DieLook.h"
#include "content/look/SeatMarks.h"
#include "content/match/BoardLayout.h"
#include "content/match/RulesBoard.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/MatchDriver.h"
#include "game/match/TimeManager.h"
#include "game/match/WinManager.h"
#include "game/pause/PauseMenu.h"
#include "game/presentation/TokaviColor.h"
#include "game/record/RecordFolder.h"
#include "game/record/VerifyRecord.h"
#include "platform/crypto/SealedDie.h"
#include "platform/files/PosixFileOps.h"
#include "qv/save/QVPrefs.h"

namespace {

using game::match::GotiColor;

class MatchShot : public ::testing::Test {
 protected:
  void Open(const std::string& seats, const std::string& computer = "", std::uint32_t seed = 5,
            bool blitz = false, const std::function<void()>& beforeLoad = {}) {
    // A save folder of this match's own: other tests run in parallel processes.
    folder_ = std::make_unique<testsupport::TempFolder>("ludo-match-shot");
    engine::ApplicationSettings settings;
    settings.persistentDataPath = folder_->path();
    app::WindowOptions options;
    options.size = {450, 800};
    options.offscreen = true;
    options.software = true;
    options.seed = seed;
    options.fixedStep = 1.0f / 60.0f;
    frontEnd_ = std::make_unique<app::FrontEnd>(options, settings);
    app::MatchArgs args;
    args.seats = seats;
    args.computer = computer;
    args.blitz = blitz;
    const auto match = app::ParseMatchArgs(args);
    ASSERT_TRUE(match.config);
    ASSERT_TRUE(content::match::WriteMatchConfiguration(*match.config));
    if (beforeLoad) beforeLoad();
    ASSERT_TRUE(frontEnd_->world().LoadSceneNow(app::kMatchScene));
  }
  void TearDown() override {
    frontEnd_.reset();
    folder_.reset();
  }
  void Run(int frames) { frontEnd_->Run(std::nullopt, frames); }
  engine::Image Frame() { return frontEnd_->backend().ReadPixels(); }
  static glm::u8vec4 At(const engine::Image& image, glm::vec3 world) {
    const glm::vec2 p = engine::Camera::main()->WorldToScreenPoint(world);
    return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static glm::vec4 Palette(GotiColor c) {
    return presentation::TokaviColor::instance.Get()->ColorOf(c);
  }
  static bool Near(glm::u8vec4 pixel, glm::vec4 color, int tolerance) {
    const glm::ivec4 want(color * 255.0f + 0.5f);
    for (int i = 0; i < 3; ++i) {
      if (std::abs(static_cast<int>(pixel[i]) - want[i]) > tolerance) return false;
    }
    return true;
  }
  app::FrontEnd& frontEnd() { return *frontEnd_; }
  const std::filesystem::path& dataDir() const { return folder_->path(); }
  // Taps the middle of a widget found by its object's name.
  void TapWidget(const char* name) {
    engine::GameObject* widget = frontEnd().world().Find(name);
    ASSERT_NE(widget, nullptr) << name;
    const engine::Rect r = widget->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    frontEnd().backend().script().QueueTap({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
  }

 private:
  std::unique_ptr<testsupport::TempFolder> folder_;
  std::unique_ptr<app::FrontEnd> frontEnd_;
};

std::string Describe(glm::u8vec4 p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

TEST_F(MatchShot, YardCornersAndTokensInTheirColours) {
  ASSERT_NO_FATAL_FAILURE(Open("Red,Blue,Yellow,Green"));
  // The seats' shapes in the tokens' middles are left out: this reads their colours.
  look::seatMarksShown = false;
  Run(90);
  const engine::Image frame = Frame();
  for (GotiColor c : game::match::kPlayingColors) {
    const content::match::GridSquare o = content::match::YardOrigin(c);
    const float col = o.col == 0 ? -0.2f : static_cast<float>(o.col) + 5.2f;
    const float row = o.row == 0 ? -0.2f : static_cast<float>(o.row) + 5.2f;
    const glm::u8vec4 corner = At(frame, content::match::GridToWorld(col, row));
    EXPECT_TRUE(Near(corner, Palette(c), 12)) << "yard corner " << Describe(corner);
    for (const glm::vec3& spot : content::match::YardSpots(c)) {
      // Red's first spot may be under the die; the die sits on the yard's centre, off the spots.
      const glm::u8vec4 body = At(frame, spot + glm::vec3(0.15f, -0.15f, 0.0f));
      EXPECT_TRUE(Near(body, Palette(c), 40))
          << game::match::getGotiNameFromColor(c) << " token " << Describe(body);
    }
  }
}

// The board's frame above the grid, and a plain track square.
const glm::vec3 kFrameSpot = content::match::GridToWorld(7.0f, -0.68f);
// Track square 3 is neither a start nor a safe square; off-centre, clear of a star or a token.
const glm::vec3 kTrackSpot =
    content::match::SquareCenter(content::match::TrackSquare(3)) + glm::vec3(0.3f, 0.3f, 0.0f);

TEST_F(MatchShot, AFirstRunShowsTheClassicBoard) {
  ASSERT_NO_FATAL_FAILURE(Open("Red,Blue"));
  Run(90);
  const engine::Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, kFrameSpot), glm::vec4(0.98f, 0.97f, 0.94f, 1.0f), 12))
      << Describe(At(frame, kFrameSpot));
  EXPECT_TRUE(Near(At(frame, kTrackSpot), glm::vec4(1.0f), 12)) << Describe(At(frame, kTrackSpot));
}

// A board theme bought and selected in the shop replaces the classic board in the next match.
TEST_F(MatchShot, ABoughtAndSelectedThemeRepaintsTheBoard) {
  ASSERT_NO_FATAL_FAILURE(Open("Red,Blue", "", 5, false, [] {
    qv::QVPrefs::SetInt("ClassicBoard", 1);
    qv::QVPrefs::SetInt("NightBoard", 1);
    qv::QVPrefs::SetInt("NightBoardSelect", 1);
    qv::QVPrefs::Save();
  }));
  Run(90);
  const engine::Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, kFrameSpot), glm::vec4(0.12f, 0.14f, 0.26f, 1.0f), 12))
      << Describe(At(frame, kFrameSpot));
  EXPECT_TRUE(Near(At(frame, kTrackSpot), glm::vec4(0.82f, 0.86f, 0.96f, 1.0f), 12))
      << Describe(At(frame, kTrackSpot));
  if (const char* out = std::getenv("LUDO_THEME_SHOT")) {
    std::string error;
    ASSERT_TRUE(engine::WritePng(out, frame, error)) << error;
  }
}

// The pixels of the square of half side `half` (world units) round `center`.
engine::Rect ScreenSquare(glm::vec3 center, float half) {
  const glm::vec2 low =
      engine::Camera::main()->WorldToScreenPoint(center - glm::vec3(half, -half, 0.0f));
  const glm::vec2 high =
      engine::Camera::main()->WorldToScreenPoint(center + glm::vec3(half, -half, 0.0f));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The share of the pixels of `box` that differ clearly between two frames.
double ChangedShare(const engine::Image& a, const engine::Image& b, const engine::Rect& box) {
  int changed = 0;
  int all = 0;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
      const glm::ivec4 d = glm::ivec4(a.At(x, y)) - glm::ivec4(b.At(x, y));
      changed += std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b)}) > 30 ? 1 : 0;
      ++all;
    }
  }
  return all > 0 ? static_cast<double>(changed) / all : 0.0;
}

// A die finish or a token cut bought and selected in the shop repaints the die or the tokens
// in the next match, and leaves the board as it was.
TEST_F(MatchShot, ABoughtAndSelectedStyleRepaintsTheDieOrTheTokens) {
  struct Shot {
    engine::Image frame;
    engine::Rect die;
    std::vector<engine::Rect> tokens;  // Blue's: Red's first spot may be under the die
    glm::u8vec4 frameSpot;
  };
  auto shot = [this](const std::string& item) {
    EXPECT_NO_FATAL_FAILURE(Open("Red,Blue", "", 5, false, [&item] {
      // The finish and the cut alone: the seat marks over the pieces' middles are another look.
      qv::QVPrefs::SetBool("SeatShapes", false);
      if (item.empty()) return;
      qv::QVPrefs::SetInt(item, 1);
      qv::QVPrefs::SetInt(item + "Select", 1);
      qv::QVPrefs::Save();
    }));
    Run(60);
    Shot taken{
        Frame(), ScreenSquare(game::match::Dice::Instance()->transform().Position(), 0.4f), {}, {}};
    for (const glm::vec3& spot : content::match::YardSpots(GotiColor::Blue)) {
      taken.tokens.push_back(ScreenSquare(spot, 0.3f));
    }
    taken.frameSpot = At(taken.frame, kFrameSpot);
    TearDown();
    return taken;
  };
  const Shot classic = shot("");
  const struct {
    const char* item;
    bool die;
  } cases[] = {{"MarbleDie", true}, {"GoldDie", true}, {"RingTokens", false}, {"GemTokens", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const Shot styled = shot(c.item);
    const double dieChange = ChangedShare(classic.frame, styled.frame, classic.die);
    double tokenChange = 0.0;
    for (const engine::Rect& token : classic.tokens) {
      tokenChange = std::max(tokenChange, ChangedShare(classic.frame, styled.frame, token));
    }
    EXPECT_GT(c.die ? dieChange : tokenChange, 0.25) << "the styled piece is repainted";
    EXPECT_LT(c.die ? tokenChange : dieChange, 0.01) << "the other piece keeps its look";
    EXPECT_EQ(styled.frameSpot, classic.frameSpot) << "the board keeps its theme";
    if (const char* dir = std::getenv("LUDO_STYLE_SHOTS")) {
      std::string error;
      ASSERT_TRUE(engine::WritePng(std::string(dir) + "/" + c.item + ".png", styled.frame, error))
          << error;
    }
  }
}

// The die waits on the yard of the seat that has the chance, in that seat's colour, and moves
// on with the chance.
TEST_F(MatchShot, DieSitsOnTheSeatThatHasTheChanceInItsColour) {
  ASSERT_NO_FATAL_FAILURE(Open("Yellow,Red"));
  Run(10);
  auto* manager = game::match::GameManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->currentGotiColor, GotiColor::Yellow);
  auto* die = game::match::Dice::Instance();
  ASSERT_NE(die, nullptr);
  const glm::vec3 at = die->GetComponent<look::DieLook>()->FrontFaceCenter();
  EXPECT_LT(glm::distance(glm::vec2(die->transform().Position()),
                          glm::vec2(content::match::YardCenter(GotiColor::Yellow))),
            0.01f);
  // Half-way up the face, where no face has a pip: the body's shaded yellow.
  const glm::u8vec4 body = At(Frame(), at + glm::vec3(0.0f, 0.22f, 0.0f));
  EXPECT_GT(body.r, 150);
  EXPECT_GT(body.g, 130);
  EXPECT_LT(body.b, 60);
  manager->ChangeChance(static_cast<int>(GotiColor::Red), 0.0f);
  Run(3);
  EXPECT_LT(glm::distance(glm::vec2(die->transform().Position()),
                          glm::vec2(content::match::YardCenter(GotiColor::Red))),
            0.01f);
  const glm::u8vec4 red = At(Frame(), die->GetComponent<look::DieLook>()->FrontFaceCenter() +
                                          glm::vec3(0.0f, 0.22f, 0.0f));
  EXPECT_GT(red.r, 150);
  EXPECT_LT(red.g, 60);
}

// A tap on the pause button opens the panel, which covers and dims the whole board.
TEST_F(MatchShot, PausePanelCoversTheBoardAfterATapOnPause) {
  ASSERT_NO_FATAL_FAILURE(Open("Red,Yellow"));
  Run(30);
  const glm::vec3 centerSquare = content::match::GridToWorld(7.0f, 3.0f);  // Red's home column
  const glm::u8vec4 before = At(Frame(), centerSquare);
  ASSERT_NO_FATAL_FAILURE(TapWidget("PauseButton"));
  Run(10);
  EXPECT_TRUE(game::pause::PauseMenu::IsPaused.Get());
  const engine::Image frame = Frame();
  const glm::u8vec4 after = At(frame, centerSquare);
  EXPECT_LT(after.r + after.g + after.b, (before.r + before.g + before.b) * 2 / 3)
      << Describe(before) << " -> " << Describe(after);
  // Every corner of the board is dimmed too.
  for (GotiColor c : game::match::kPlayingColors) {
    const glm::u8vec4 yard = At(frame, content::match::YardCenter(c) + glm::vec3(2.7f, 2.7f, 0));
    EXPECT_FALSE(Near(yard, Palette(c), 40)) << Describe(yard);
  }
}

// The pause panel names the die's seal from the start; the result panel reveals its secret, the
// seed every roll of the match was drawn from.
TEST_F(MatchShot, ThePauseShowsTheDiceSealAndTheResultRevealsItsSeed) {
  ASSERT_NO_FATAL_FAILURE(Open("Red,Yellow", "Yellow"));
  Run(30);
  const game::match::MatchDriver& driver = *game::match::MatchDriver::Instance();
  ASSERT_NO_FATAL_FAILURE(TapWidget("PauseButton"));
  Run(30);
  ASSERT_TRUE(game::pause::PauseMenu::IsPaused.Get());
  const engine::GameObject* seal = frontEnd().world().Find("SealLabel");
  ASSERT_NE(seal, nullptr);
  EXPECT_EQ(seal->GetComponent<engine::ui::Text>()->shownText(),
            "Dice seal " + driver.Seal().substr(0, 16) + "...");
  frontEnd().world().FindObjectOfType<game::pause::PauseMenu>()->Resume();
  EXPECT_FALSE(driver.RevealedSecret().has_value()) << "the secret stays hidden during the match";
  game::match::MatchDriver::Instance()->Submit(
      game::match::MatchDriver::Command::ClockRanOut(GotiColor::Red));
  Run(200);
  ASSERT_EQ(game::match::WinManager::Instance()->gameState, game::match::GameState::Win);
  EXPECT_EQ(driver.RevealedSecret(), crypto::ToHex(crypto::DieSecretFromSeed(5)));
}

// Leaving from the pause panel ends the match's record there: finished, its secret revealed, so
// it is not offered to resume, and still sound for the verifier.
TEST_F(MatchShot, LeavingEndsTheMatchsRecord) {
  ASSERT_NO_FATAL_FAILURE(Open("Red,Yellow", "Red,Yellow"));
  Run(300);
  ASSERT_NO_FATAL_FAILURE(TapWidget("PauseButton"));
  Run(30);
  ASSERT_NO_FATAL_FAILURE(TapWidget("LeaveButton"));
  Run(30);
  const game::record::RecordFolder folder(game::record::RecordFolder::In(dataDir()),
                                          std::make_shared<files::PosixFileOps>());
  const auto records = folder.List();
  ASSERT_EQ(records.size(), 1u);
  ASSERT_TRUE(records[0].record.has_value()) << records[0].error;
  const game::record::MatchRecord& record = *records[0].record;
  EXPECT_TRUE(record.Finished());
  ASSERT_FALSE(record.commands.empty());
  EXPECT_EQ(record.commands.back().kind, game::record::CommandKind::Leave);
  EXPECT_FALSE(folder.LatestUnfinished().has_value());
  EXPECT_TRUE(game::record::VerifyRecord(record, content::match::RulesBoard()).Sound());
}

// In a Blitz match only the seated colours show a clock; the board shows through where the
// clocks of the absent colours would be.
TEST_F(MatchShot, BlitzClocksShowOnlyForSeatedColours) {
  ASSERT_NO_FATAL_FAILURE(Open("Red,Yellow", "Yellow", 5, true));
  Run(30);
  const engine::Image frame = Frame();
  int clocks = 0;
  for (const auto& object : frontEnd().world().Objects()) {
    const auto* clock = object->GetComponent<game::match::TimeManager>();
    if (clock == nullptr || !clock->timerText) continue;
    ++clocks;
    const glm::u8vec4 pixel = At(frame, clock->timerText->transform().Position());
    const bool seated = clock->managerOf == GotiColor::Red || clock->managerOf == GotiColor::Yellow;
    EXPECT_EQ(Near(pixel, Palette(clock->managerOf), 40), !seated)
        << game::match::getGotiNameFromColor(clock->managerOf) << " " << Describe(pixel);
  }
  EXPECT_EQ(clocks, 4);
}

// A seed reproduces a drawn run exactly: computer seats playing for four seconds end on the
// same picture, to the pixel.
TEST_F(MatchShot, TheSameSeedDrawsTheSameFrames) {
  auto run = [this](std::uint32_t seed) {
    Open("Red,Blue", "Red,Blue", seed);
    Run(240);
    engine::Image frame = Frame();
    TearDown();
    return frame;
  };
  const engine::Image first = run(9);
  const engine::Image again = run(9);
  ASSERT_FALSE(first.Empty());
  EXPECT_TRUE(first.bytes == again.bytes);
}

// When the match ends the result panel lists the ranking as winner tags over a dimmed board.
TEST_F(MatchShot, ResultPanelShowsWinnerTagsOverTheDimmedBoard) {
  ASSERT_NO_FATAL_FAILURE(Open("Red,Yellow"));
  Run(5);
  auto* results = game::match::WinManager::Instance();
  ASSERT_NE(results, nullptr);
  results->AddWinner(GotiColor::Yellow);
  Run(200);  // the celebration, then the panel two seconds later
  ASSERT_NE(results->winMenu.Get(), nullptr);
  ASSERT_TRUE(results->winMenu->ActiveInHierarchy());
  ASSERT_EQ(results->winnerTagContainer->transform().ChildCount(), 2u);
  const engine::Image frame = Frame();
  // The card in the middle of the screen.
  const glm::u8vec4 card = frame.At(frame.width / 2 + 60, frame.height * 42 / 100);
  EXPECT_LT(card.r, 60);
  EXPECT_LT(card.g, 70);
  EXPECT_GT(card.b, card.r);
  // A dimmed yard corner outside the card.
  const glm::u8vec4 red = At(frame, content::match::GridToWorld(-0.2f, -0.2f));
  EXPECT_LT(red.r, 170) << Describe(red);
}

}  // namespace
