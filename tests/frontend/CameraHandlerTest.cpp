#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/presentation/CameraHandler.h"

namespace {

using presentation::CameraHandler;

// A square board picture of 10 x 10 units and a fitted camera, on a screen of the given shape.
struct FitScene {
  explicit FitScene(glm::ivec2 screen) {
    runner.world().input().screenSize = screen;
    runner.RegisterScene(0, "Fit", [this](engine::World& world) {
      auto& picture = world.CreateGameObject("Board").AddComponent<engine::SpriteRenderer>();
      picture.size = {10.0f, 10.0f};
      auto& cam = world.CreateGameObject("Camera").AddComponent<engine::Camera>();
      cam.orthographicSize = 5.0f;
      handler = &cam.gameObject().AddComponent<CameraHandler>();
      handler->camera = engine::Ref<engine::Camera>(cam);
      handler->target = engine::Ref<engine::SpriteRenderer>(picture);
      camera = &cam;
    });
    runner.LoadScene(0);
  }
  engine::HeadlessRunner runner{1.0f / 60.0f};
  CameraHandler* handler = nullptr;
  engine::Camera* camera = nullptr;
};

TEST(CameraHandler, PortraitScreenEasesTowardTheWidthFit) {
  FitScene scene({1080, 1920});
  // The first frame takes the ratios and moves a fraction dt * 4 of the way from 5 toward the
  // goal of 5 * 1.78.
  scene.runner.Step();
  EXPECT_FLOAT_EQ(scene.handler->screenRatio, 0.5625f);
  EXPECT_FLOAT_EQ(scene.handler->targetRatio, 1.0f);
  EXPECT_NEAR(scene.handler->differenceInSize, 1.0f / 0.5625f, 1e-5f);
  const float goal = 5.0f / 0.5625f;
  EXPECT_NEAR(scene.camera->orthographicSize, 5.0f + (goal - 5.0f) * (4.0f / 60.0f), 1e-4f);
  scene.runner.Step(300);
  EXPECT_NEAR(scene.camera->orthographicSize, goal, 1e-3f);
}

TEST(CameraHandler, WideScreensShowThePictureHeightAtOnce) {
  for (glm::ivec2 screen : {glm::ivec2(1920, 1080), glm::ivec2(1000, 1000)}) {
    FitScene scene(screen);
    scene.camera->orthographicSize = 2.0f;
    scene.runner.Step(2);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 5.0f) << screen.x << "x" << screen.y;
  }
}

TEST(CameraHandler, ThreeByFourEasesToItsOwnFit) {
  FitScene scene({768, 1024});
  scene.runner.Step(400);
  EXPECT_NEAR(scene.camera->orthographicSize, 5.0f / 0.75f, 1e-3f);
}

// A desktop window may be resized: the fit follows the new shape instead of cutting the board.
TEST(CameraHandler, FollowsAWindowResize) {
  FitScene scene({1920, 1080});
  scene.runner.Step(2);
  EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 5.0f);
  scene.runner.world().input().screenSize = {450, 800};
  scene.runner.Step(400);
  EXPECT_NEAR(scene.handler->screenRatio, 450.0f / 800.0f, 1e-6f);
  EXPECT_NEAR(scene.camera->orthographicSize, 5.0f * (800.0f / 450.0f), 1e-3f);
}

TEST(CameraHandler, MissingPictureOrCameraIsSkipped) {
  FitScene scene({450, 800});
  engine::Destroy(&scene.handler->target->gameObject());
  scene.runner.Step();  // removed at the end of this frame
  const float size = scene.camera->orthographicSize;
  scene.runner.Step(3);
  EXPECT_FLOAT_EQ(scene.camera->orthographicSize, size);
}

}  // namespace
