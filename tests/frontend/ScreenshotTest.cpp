#include <gtest/gtest.h>

#include <filesystem>
#include <glm/gtc/quaternion.hpp>

#include "../support/TempFolder.h"
#include "app/FrontEnd.h"
#include "app/Scenes.h"
#include "content/look/DieLook.h"
#include "content/match/BoardLayout.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "game/presentation/TokaviColor.h"

namespace {

using content::match::GotiColor;

// Draws a scene offscreen with the software renderer, as `ludo screenshot` does.
class Offscreen {
 public:
  explicit Offscreen(int scene, glm::ivec2 size = {450, 800}) {
    app::WindowOptions options;
    options.size = size;
    options.offscreen = true;
    options.software = true;
    options.seed = 7;
    options.fixedStep = 1.0f / 60.0f;
    frontEnd_ = std::make_unique<app::FrontEnd>(options, engine::ApplicationSettings{});
    frontEnd_->world().LoadSceneNow(scene);
  }
  void Run(int frames) { frontEnd_->Run(std::nullopt, frames); }
  engine::Image Frame() { return frontEnd_->backend().ReadPixels(); }
  // The pixel under a world point.
  glm::u8vec4 At(const engine::Image& image, glm::vec3 world) {
    const glm::vec2 p = engine::Camera::main()->WorldToScreenPoint(world);
    return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  app::FrontEnd& frontEnd() { return *frontEnd_; }

 private:
  std::unique_ptr<app::FrontEnd> frontEnd_;
};

bool Near(glm::u8vec4 pixel, glm::vec4 color, int tolerance = 12) {
  const glm::ivec4 want(color * 255.0f + 0.5f);
  for (int i = 0; i < 3; ++i) {
    if (std::abs(static_cast<int>(pixel[i]) - want[i]) > tolerance) return false;
  }
  return true;
}

std::string Describe(glm::u8vec4 p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

// The four corners of the board are the four yards in their palette colours, in every window
// shape; the fitted camera keeps all of them on screen.
TEST(Screenshot, YardColoursAtTheBoardsCornersInEveryWindowShape) {
  for (glm::ivec2 size : {glm::ivec2(450, 800), glm::ivec2(600, 800), glm::ivec2(800, 450)}) {
    Offscreen shot(app::kBoardScene, size);
    shot.Run(60);
    const engine::Image frame = shot.Frame();
    ASSERT_EQ(frame.width, size.x);
    const auto& palette = *presentation::TokaviColor::instance.Get().Get();
    for (GotiColor c : game::match::kPlayingColors) {
      const content::match::GridSquare o = content::match::YardOrigin(c);
      // Just inside the yard's outer corner square.
      const float col = o.col == 0 ? -0.2f : static_cast<float>(o.col) + 5.2f;
      const float row = o.row == 0 ? -0.2f : static_cast<float>(o.row) + 5.2f;
      const glm::u8vec4 pixel = shot.At(frame, content::match::GridToWorld(col, row));
      EXPECT_TRUE(Near(pixel, palette.ColorOf(c)))
          << game::match::getGotiNameFromColor(c) << " yard at " << size.x << "x" << size.y
          << " is " << Describe(pixel);
    }
  }
}

TEST(Screenshot, TokensShowTheirColourOnTheirYardSpots) {
  Offscreen shot(app::kBoardScene);
  shot.Run(30);
  const engine::Image frame = shot.Frame();
  const auto& palette = *presentation::TokaviColor::instance.Get().Get();
  for (GotiColor c : game::match::kPlayingColors) {
    for (const glm::vec3& spot : content::match::YardSpots(c)) {
      // A little below and right of the centre: the token's body, off its highlight and cap.
      const glm::u8vec4 pixel = shot.At(frame, spot + glm::vec3(0.15f, -0.15f, 0.0f));
      EXPECT_TRUE(Near(pixel, palette.ColorOf(c), 40))
          << game::match::getGotiNameFromColor(c) << " token is " << Describe(pixel);
    }
  }
}

// The drawn die shows the face its rotation turns toward the viewer: the pip in the middle of
// face 1 and of faces 3 and 5, none in the middle of faces 2, 4 and 6.
TEST(Screenshot, DieShowsTheFaceOfItsRotation) {
  const auto faces = look::DieLook::FaceRotations();
  for (int face = 1; face <= 6; ++face) {
    const glm::quat turn(glm::radians(faces[static_cast<std::size_t>(face - 1)]));
    EXPECT_EQ(look::DieLook::FaceTowardViewer(turn), face);
  }
  Offscreen shot(app::kShowcaseScene);
  shot.Run(2);
  const engine::Image frame = shot.Frame();
  for (int face = 1; face <= 6; ++face) {
    engine::GameObject* die = shot.frontEnd().world().Find("Dice " + std::to_string(face));
    ASSERT_NE(die, nullptr);
    const auto* look = die->GetComponent<look::DieLook>();
    const glm::vec3 center = look->FrontFaceCenter();
    const glm::u8vec4 middle = shot.At(frame, center);
    // Half-way to the face's upper edge no face has a pip.
    const glm::u8vec4 body = shot.At(frame, center + glm::vec3(0.0f, look->edge * 0.25f, 0.0f));
    const bool middlePip = face % 2 == 1;
    const int diff =
        std::abs(body.r - middle.r) + std::abs(body.g - middle.g) + std::abs(body.b - middle.b);
    EXPECT_EQ(diff > 120, middlePip)
        << "face " << face << ": body " << Describe(body) << ", middle " << Describe(middle);
  }
}

TEST(Screenshot, PngRoundTripAndFailures) {
  Offscreen shot(app::kBoardScene, {90, 160});
  shot.Run(3);
  const testsupport::TempFolder folder("ludo-frontend");
  const auto& dir = folder.path();
  const auto file = dir / "board.png";
  ASSERT_TRUE(shot.frontEnd().SaveScreenshot(file));
  engine::Image back;
  std::string error;
  ASSERT_TRUE(engine::ReadPng(file, back, error)) << error;
  EXPECT_EQ(back.bytes, shot.Frame().bytes);

  EXPECT_FALSE(engine::WritePng(dir / "empty.png", engine::Image(), error));
  EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
  EXPECT_FALSE(engine::WritePng("/proc/no/such/dir/x.png", back, error));
  EXPECT_FALSE(error.empty());
  {
    std::FILE* f = std::fopen((dir / "broken.png").c_str(), "wb");
    std::fputs("not a png", f);
    std::fclose(f);
  }
  EXPECT_FALSE(engine::ReadPng(dir / "broken.png", back, error));
}

}  // namespace
