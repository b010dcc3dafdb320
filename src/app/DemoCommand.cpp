/*
 * Builds a scene of one camera and one bouncing ball, steps it without a window and logs what
 * happens. Registering and running are separate: the command first declares its option, then hands
 * back a function to be called once the command line has been parsed. That function loads the
 * scene, steps it, taps the ball by name and steps on, while the ball's own hooks and coroutine
 * write the log.
 */
#include <memory>

#include "app/Commands.h"
#include "app/Settings.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/runner/HeadlessRunner.h"

namespace app {
namespace {

using namespace engine;

// A ball that bounces between two walls and counts how often it was tapped.
class DemoBall : public Component {
 public:
  void Start() override {
    Debug::Log("ball starts at x = {:.2f}", transform().Position().x);
    StartCoroutine(Announce());
  }
  void Update(float dt) override {
    glm::vec3 p = transform().Position();
    p.x += speed * dt;
    if (p.x > 3.0f || p.x < -3.0f) {
      speed = -speed;
      Debug::Log("frame {}: ball bounces at x = {:.2f}", Time::frameCount(), p.x);
    }
    transform().SetPosition(p);
  }
  void OnMouseDown() override { Debug::Log("ball tapped ({} taps)", ++taps); }

  float speed = 4.0f;
  int taps = 0;

 private:
  Routine Announce() {
    for (int second = 1;; ++second) {
      co_await WaitForSeconds(1.0f);
      Debug::Log("{} s of game time: {} objects", second, world().Objects().size());
    }
  }
};

// The name "Ball" is what the command's tap looks up, so the two must be changed together.
void BuildDemoScene(World& world) {
  GameObject& cam = world.CreateGameObject("Main Camera");
  cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
  cam.AddComponent<Camera>().orthographicSize = 5.0f;
  GameObject& ball = world.CreateGameObject("Ball");
  ball.AddComponent<CircleCollider2D>(0.5f);
  ball.AddComponent<DemoBall>();
}

}  // namespace

CommandRunner AddDemoCommand(CLI::App& parent, const GlobalOptions& global) {
  auto* cmd =
      parent.add_subcommand("demo", "Step a small test scene headless and log what happens");
  // Parsing writes here after this function has returned, so the value is on the heap and shared
  // with the returned function.
  auto frames = std::make_shared<int>(240);
  cmd->add_option("--frames", *frames, "Frames to step at 1/60 s")->check(CLI::Range(1, 1000000));
  return [cmd, frames, &global]() -> int {
    // A return of -1 tells the caller that this command was not the one given.
    if (!cmd->parsed()) return -1;
    HeadlessRunner runner(1.0f / 60.0f, 1u, SettingsFrom(global));
    runner.RegisterScene(0, "Demo", BuildDemoScene);
    runner.LoadScene(0);
    runner.Step(30);
    runner.TapObject("Ball");
    runner.Step(*frames - 30);
    Debug::Log("demo finished after {} frames", Time::frameCount());
    return 0;
  };
}

}  // namespace app
