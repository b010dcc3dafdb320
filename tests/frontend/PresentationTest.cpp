/*
 * Runs small scenes and components on a headless runner with no window, then reads back the state
 * they leave. A scene is registered with a builder, loaded, and stepped by a fixed time per frame,
 * so results depend on frame counts and not on the clock. Several checks read static state, such
 * as the frame rate target and the palette's instance, which is reached without going through the
 * runner.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/render/FrameRate.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Slider.h"
#include "game/presentation/AudioInstanceManager.h"
#include "game/presentation/FrameRateManager.h"
#include "game/presentation/Rotator.h"
#include "game/presentation/TokaviColor.h"

namespace {

// The roll comes out between -180 and 180 degrees, so a turn past a half circle would wrap; the
// angles checked here stay far below that.
float ZDegrees(const engine::Transform& t) {
  return glm::degrees(glm::roll(t.LocalRotation()));
}

// Ten frames of 0.1 s are one second, so the component's default speed must be 12 degrees a
// second.
TEST(Rotator, TurnsAboutZAtItsSpeedAndStopsWhilePaused) {
  engine::HeadlessRunner runner(0.1f);
  runner.RegisterScene(0, "Spin", [](engine::World& world) {
    world.CreateGameObject("Spinner").AddComponent<presentation::Rotator>();
  });
  runner.LoadScene(0);
  runner.Step(10);  // ten frames of 0.1 s turn it 12 degrees
  engine::Transform& t = runner.world().Find("Spinner")->transform();
  EXPECT_NEAR(ZDegrees(t), 12.0f, 1e-3f);
  // Frames still run at time scale zero; a rotator that ignored the scale would reach 24 degrees.
  engine::Time::SetTimeScale(0.0f);
  runner.Step(10);
  EXPECT_NEAR(ZDegrees(t), 12.0f, 1e-3f);
}

TEST(TokaviColor, RegistersItselfAndCarriesTheDefaultPalette) {
  engine::HeadlessRunner runner;
  runner.RegisterScene(0, "Palette", [](engine::World& world) {
    world.CreateGameObject("Palette").AddComponent<presentation::TokaviColor>();
  });
  runner.LoadScene(0);
  const presentation::TokaviColor* palette = presentation::TokaviColor::instance.Get().Get();
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->yellow, glm::vec4(1.0f, 0.92156863f, 0.015686275f, 1.0f));
  EXPECT_EQ(palette->purple, glm::vec4(0.0f, 1.0f, 1.0f, 1.0f));
  // 235 and 4 on the 0 to 255 scale.
  EXPECT_EQ(static_cast<int>(palette->yellow.g * 255.0f + 0.5f), 235);
  // Adding a half before the cast rounds to the nearest step; a bare cast would turn a product
  // just under 4 into 3.
  EXPECT_EQ(static_cast<int>(palette->yellow.b * 255.0f + 0.5f), 4);
  engine::Destroy(&palette->gameObject());
  // The instance is read only after a further frame has followed the Destroy call.
  runner.Step();
  EXPECT_EQ(presentation::TokaviColor::instance.Get().Get(), nullptr);
}

TEST(FrameRateManager, DebuggingSliderSetsTheTargetWhileRunning) {
  engine::HeadlessRunner runner;
  runner.RegisterScene(0, "Rate", [](engine::World& world) {
    auto& slider = world.CreateGameObject("Slider").AddComponent<engine::ui::Slider>();
    auto& rate = world.CreateGameObject("Rate").AddComponent<presentation::FrameRateManager>();
    rate.IsDebugging = true;
    rate.debuggingSlider = engine::Ref<engine::ui::Slider>(slider);
  });
  runner.LoadScene(0);
  auto* slider = runner.world().FindObjectOfType<engine::ui::Slider>();
  EXPECT_FLOAT_EQ(slider->minValue(), -1.0f);
  EXPECT_FLOAT_EQ(slider->maxValue(), 999.0f);
  EXPECT_EQ(engine::FrameRate::targetFrameRate.Get(), 60);
  // The fraction is dropped, not rounded: 144.7 gives 144, not 145.
  slider->SetValue(144.7f);
  EXPECT_EQ(engine::FrameRate::targetFrameRate.Get(), 144);
  // The low end of the slider passes through as -1, the same value the target has before a manager
  // is loaded.
  slider->SetValue(-1.0f);
  EXPECT_EQ(engine::FrameRate::targetFrameRate.Get(), -1);
}

TEST(FrameRateManager, TurnsVerticalSyncOffAndSetsTheTarget) {
  engine::HeadlessRunner runner;
  // The target is static, so this also fails if a value set under an earlier runner is still
  // there.
  EXPECT_EQ(engine::FrameRate::targetFrameRate.Get(), -1);
  runner.RegisterScene(0, "Rate", [](engine::World& world) {
    world.CreateGameObject("Rate").AddComponent<presentation::FrameRateManager>();
  });
  runner.LoadScene(0);
  EXPECT_EQ(engine::FrameRate::targetFrameRate.Get(), 60);
  EXPECT_EQ(engine::FrameRate::vSyncCount.Get(), 0);
}

}  // namespace

namespace {

TEST(AudioInstanceManager, PlaysOnceAndLeavesNothingBehindAfterTheClip) {
  engine::HeadlessRunner runner(0.1f);
  auto clip = std::make_shared<engine::audio::AudioClip>();
  clip->sampleRate = 1000;
  clip->samples.assign(2500, 0.25f);  // 2.5 s
  engine::GameObject& object = presentation::AudioInstanceManager::CreateAudioInstance(clip);
  EXPECT_EQ(object.Name(), "Audio");
  const auto* source = object.GetComponent<engine::audio::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(source->loop);
  EXPECT_TRUE(source->isPlaying());
  // 2500 samples at 1000 a second last 2.5 s, or 25 frames. The checks fall at 2.4 s and 2.6 s,
  // one frame either side, so rounding in the summed time cannot decide the result.
  runner.Step(24);
  EXPECT_NE(runner.world().Find("Audio"), nullptr);
  runner.Step(2);
  EXPECT_EQ(runner.world().Find("Audio"), nullptr);
}

}  // namespace
