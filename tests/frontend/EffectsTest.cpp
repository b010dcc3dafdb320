#include <gtest/gtest.h>

#include "content/look/Effects.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runner/HeadlessRunner.h"

namespace {

// Effects draw from their own generator: spawning one leaves the world's random sequence as it
// was, so a seed gives the same match with or without effects.
TEST(Effects, LeaveTheWorldsRandomSequenceAlone) {
  auto firstDraw = [](bool withEffects) {
    engine::HeadlessRunner runner(1.0f / 60.0f, 42u);
    runner.RegisterScene(0, "Fx", [withEffects](engine::World& world) {
      if (withEffects) world.Instantiate(look::Explosion(), {1.0f, 2.0f, 0.0f});
    });
    runner.LoadScene(0);
    runner.Step(10);
    return engine::Random::Range(0, 1000000);
  };
  EXPECT_EQ(firstDraw(true), firstDraw(false));
}

TEST(Effects, ParticlesRunOutAndStandStillWhilePaused) {
  engine::HeadlessRunner runner;
  runner.RegisterScene(0, "Fx", [](engine::World& world) {
    world.Instantiate(look::StepPuff(glm::vec4(1.0f)), {0.0f, 0.0f, 0.0f});
  });
  runner.LoadScene(0);
  auto* puff = runner.world().FindObjectOfType<engine::ParticleSystem>();
  ASSERT_NE(puff, nullptr);
  runner.Step(2);
  const std::size_t alive = puff->AliveCount();
  EXPECT_GT(alive, 0u);
  engine::Time::SetTimeScale(0.0f);
  runner.Step(120);
  EXPECT_EQ(puff->AliveCount(), alive);
  engine::Time::SetTimeScale(1.0f);
  runner.Step(60);
  EXPECT_TRUE(puff->Finished());
}

// The results play the fireworks through the object's one particle system: every shell
// bursts from it, one after another, and only once played.
TEST(Effects, FireworksWaitForPlayThenBurstShellAfterShell) {
  engine::HeadlessRunner runner(0.05f);
  runner.RegisterScene(0, "Fx", [](engine::World& world) {
    world.Instantiate(look::Fireworks(false), {0.0f, 0.0f, 0.0f});
  });
  runner.LoadScene(0);
  engine::GameObject* fireworks = runner.world().Find("Fireworks");
  ASSERT_NE(fireworks, nullptr);
  auto* system = fireworks->GetComponentInChildren<engine::ParticleSystem>();
  ASSERT_EQ(system, fireworks->GetComponent<engine::ParticleSystem>());
  runner.Step(20);
  EXPECT_EQ(system->AliveCount(), 0u);
  EXPECT_TRUE(system->UpdateAsleep());  // waiting costs the frame nothing; Play wakes it
  system->Play();
  runner.Step(1);
  EXPECT_EQ(system->AliveCount(), 60u);  // the first shell
  runner.Step(7);                        // 0.4 s: the second shell has burst too
  EXPECT_GT(system->AliveCount(), 60u);
  runner.Step(100);
  EXPECT_TRUE(system->Finished());
}

// The shake moves the cameras while it runs and puts them back exactly, also when two overlap
// and when one is removed early.
TEST(Effects, CameraShakeReturnsTheCameraToItsPlace) {
  engine::HeadlessRunner runner;
  engine::Camera* camera = nullptr;
  runner.RegisterScene(0, "Shake", [&camera](engine::World& world) {
    camera = &world.CreateGameObject("Camera").AddComponent<engine::Camera>();
    camera->transform().SetPosition({1.0f, 2.0f, -10.0f});
  });
  runner.LoadScene(0);
  auto spawn = [&runner, &camera] {
    engine::GameObject& fx = runner.world().Instantiate(look::Explosion(), {0.0f, 0.0f, 0.0f});
    fx.GetComponent<engine::CameraShake>()->cameras.push_back(engine::Ref<engine::Camera>(camera));
    return &fx;
  };
  spawn();
  runner.Step(5);
  engine::GameObject* second = spawn();
  runner.Step(5);
  EXPECT_NE(camera->transform().Position(), glm::vec3(1.0f, 2.0f, -10.0f));
  engine::Destroy(second);
  runner.Step(60);
  const glm::vec3 p = camera->transform().Position();
  EXPECT_NEAR(p.x, 1.0f, 1e-5f);
  EXPECT_NEAR(p.y, 2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(p.z, -10.0f);
}

}  // namespace
