// Economy screens and a match drawn offscreen through the front end.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/TempFolder.h"
#include "app/FrontEnd.h"
#include "app/MatchConfig.h"
#include "app/Scenes.h"
#include "content/match/BoardLayout.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/match/WinManager.h"
#include "game/rewards/DailyRewardSystem.h"
#include "qv/save/QVPrefs.h"

namespace {

// An offscreen 450 x 800 front end with its own save folder.
class Screens {
 public:
  // The save path is set before the front end is built, so it starts in this object's own folder.
  // The fixed step gives each frame the same 1/60 second however slowly the software renderer
  // draws.
  explicit Screens(const std::string& name, glm::ivec2 size = {450, 800})
      : dir_("ludo-newcomer-" + name) {
    engine::ApplicationSettings settings;
    settings.persistentDataPath = dir_.path();
    app::WindowOptions options;
    options.size = size;
    options.offscreen = true;
    options.software = true;
    options.fixedStep = 1.0f / 60.0f;
    front_ = std::make_unique<app::FrontEnd>(options, settings);
  }
  // The front end must go before the folder it saves into; declaring front_ after dir_ gives the
  // same order.
  ~Screens() { front_.reset(); }
  app::FrontEnd& front() { return *front_; }

 private:
  testsupport::TempFolder dir_;
  std::unique_ptr<app::FrontEnd> front_;
};

// The mean colour of the middle of a widget's lower half, where a card shows its face.
glm::vec3 FaceColour(const engine::Image& frame, const engine::ui::RectTransform& rect) {
  const engine::Rect r = rect.ScreenRect();
  glm::vec3 sum(0.0f);
  int n = 0;
  // Nominally 3 rows of 7 points. The fractions are summed in float, so rounding decides whether
  // the last row and column are reached; n counts the points really read, which keeps the mean
  // right either way.
  for (float fy = 0.62f; fy <= 0.72f; fy += 0.05f) {
    for (float fx = 0.2f; fx <= 0.8f; fx += 0.1f) {
      // A rectangle at x 100 with w 200 is read from about x 140 to x 260, away from its side
      // edges. Alpha is dropped.
      sum +=
          glm::vec3(frame.At(static_cast<int>(r.x + r.w * fx), static_cast<int>(r.y + r.h * fy)));
      ++n;
    }
  }
  return sum / static_cast<float>(n);
}

// Once the first day is claimed, its card and a locked card differ in their pixels.
TEST(ScreenShot, ClaimedAndLockedDailyCardsDiffer) {
  Screens screens("daily");
  app::FrontEnd& front = screens.front();
  ASSERT_TRUE(front.world().LoadSceneNow(app::kDailyRewardsScene));
  front.Run(std::nullopt, 3);
  ASSERT_TRUE(front.MakeScriptTarget().tapObject("Claim"));
  front.Run(std::nullopt, 6);
  auto* ladder = front.world().FindObjectOfType<game::rewards::DailyRewardSystem>();
  ASSERT_NE(ladder, nullptr);
  ASSERT_GE(ladder->views.size(), 2u);
  // The states are settled before any pixel is read, so a failure further down concerns the
  // drawing and not the claim.
  ASSERT_TRUE(ladder->ShownRewards()[0].rewardIsClaimed);
  ASSERT_FALSE(ladder->ShownRewards()[1].canClaimReward);
  const engine::Image frame = front.backend().ReadPixels();
  const auto* claimed = ladder->views[0]->GetComponent<engine::ui::RectTransform>();
  const auto* locked = ladder->views[1]->GetComponent<engine::ui::RectTransform>();
  const glm::vec3 a = FaceColour(frame, *claimed);
  const glm::vec3 b = FaceColour(frame, *locked);
  // The distance covers the three channels together: a difference of 7 in each gives about 12.1
  // and passes, 6 in each gives about 10.4 and fails.
  EXPECT_GT(glm::length(a - b), 12.0f) << "claimed " << a.r << "," << a.g << "," << a.b
                                       << " locked " << b.r << "," << b.g << "," << b.b;
}

// All four comparisons must hold, so a gap on one axis is enough to keep two rectangles apart;
// shared edges don't count.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// In landscape the result panel's buttons sit beside the board, not over it.
TEST(ScreenShot, InLandscapeTheResultButtonsLeaveTheBoardClear) {
  Screens screens("results", {1280, 720});
  app::FrontEnd& front = screens.front();
  app::MatchArgs args;
  args.seats = "Red,Yellow";
  args.computer = "Yellow";
  const auto match = app::ParseMatchArgs(args);
  ASSERT_TRUE(match.config);
  // Written before the scene loads, so that the match starts with these seats.
  ASSERT_TRUE(content::match::WriteMatchConfiguration(*match.config));
  ASSERT_TRUE(front.world().LoadSceneNow(app::kMatchScene));
  front.Run(std::nullopt, 30);
  game::match::WinManager::Instance()->AddWinner(game::match::GotiColor::Red);
  front.Run(std::nullopt, 200);
  ASSERT_TRUE(game::match::WinManager::Instance()->completeTheGame);
  const engine::Camera& camera = *engine::Camera::main();
  const glm::vec2 a = camera.WorldToScreenPoint(content::match::GridToWorld(0.0f, 0.0f));
  const glm::vec2 b = camera.WorldToScreenPoint(content::match::GridToWorld(14.0f, 14.0f));
  // Either grid corner may land further left or higher on the screen, so min and abs put the
  // rectangle in order: (900, 100) and (380, 620) give x 380, y 100, w 520, h 520.
  const engine::Rect board{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                           std::abs(b.y - a.y)};
  for (const char* name : {"LeaveButton", "PlayAgainButton"}) {
    engine::GameObject* button = nullptr;
    // Objects that are inactive, or sit under an inactive parent, are skipped: only a button
    // really on show has a place worth comparing. If several match, the last one is used.
    for (const auto& o : front.world().Objects()) {
      if (o->Name() == name && o->ActiveInHierarchy()) button = o.get();
    }
    ASSERT_NE(button, nullptr) << name;
    const engine::Rect r = button->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    EXPECT_FALSE(Overlap(r, board)) << name << " at " << r.x << "," << r.y;
  }
  // The picture is written only when the variable names a file; an ordinary run leaves nothing
  // behind.
  if (const char* out = std::getenv("LUDO_RESULT_SHOT")) {
    std::string error;
    ASSERT_TRUE(engine::WritePng(out, front.backend().ReadPixels(), error)) << error;
  }
}

TEST(ShopShot, SellingTheSelectedBoardBringsTheClassicBoardIntoTheNextMatch) {
  // Declared before the front end, so it is destroyed after it, even when an ASSERT returns early.
  const testsupport::TempFolder dir("ludo-newcomer-shop-shot");
  engine::ApplicationSettings settings;
  settings.persistentDataPath = dir.path();
  app::WindowOptions options;
  options.size = {450, 800};
  options.offscreen = true;
  options.software = true;
  options.fixedStep = 1.0f / 60.0f;
  app::FrontEnd front(options, settings);
  qv::QVPrefs::SetDouble("CurrencyPrefs", 0.0);
  qv::QVPrefs::SetInt("NightBoard", 1);
  qv::QVPrefs::SetInt("NightBoardSelect", 1);
  qv::QVPrefs::Save();
  ASSERT_TRUE(front.world().LoadSceneNow(app::kShopScene));
  const app::ScriptTarget target = front.MakeScriptTarget();
  front.Run(std::nullopt, 3);
  // The card's button only opens the question; the sale happens with the SellButton tap below.
  ASSERT_TRUE(target.tapObject("NightBoardSell"));
  front.Run(std::nullopt, 4);
  ASSERT_TRUE(target.tapObject("SellButton"));
  front.Run(std::nullopt, 4);
  // The default of 1 makes a missing key fail as well: the sale has to have stored a 0.
  ASSERT_EQ(qv::QVPrefs::GetInt("NightBoard", 1), 0);

  app::MatchArgs args;
  args.seats = "Red,Blue";
  const auto match = app::ParseMatchArgs(args);
  ASSERT_TRUE(match.config);
  ASSERT_TRUE(content::match::WriteMatchConfiguration(*match.config));
  ASSERT_TRUE(front.world().RequestSceneLoad(app::kMatchScene));
  front.Run(std::nullopt, 90);
  const engine::Image frame = front.backend().ReadPixels();
  // The board's frame above the grid: the classic frame, not the night one.
  const glm::vec2 p =
      engine::Camera::main()->WorldToScreenPoint(content::match::GridToWorld(7.0f, -0.68f));
  const glm::u8vec4 pixel = frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
  const glm::ivec3 classic(250, 247, 240);
  // Each of red, green and blue may be off by up to 12, so red passes from 238 to 262; alpha isn't
  // compared.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(pixel[i], classic[i], 12) << i;
  if (const char* out = std::getenv("LUDO_SHOP_SHOT")) {
    std::string error;
    ASSERT_TRUE(engine::WritePng(out, frame, error)) << error;
  }
}

}  // namespace
