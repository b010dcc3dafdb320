/*
 * Builds a callable that turns an empty object into one finished token. It adds the components to
 * the root, hangs the child objects below it and then stores references to them in the Goti
 * component, so the children must exist before that wiring. Effects come from the caller's looks
 * where set and are bare named objects otherwise; the looks' own token function runs last.
 */
#include "content/match/TokenTemplate.h"

#include "content/match/MatchPalette.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "game/match/ComputerAI.h"
#include "game/match/Goti.h"

namespace content::match {

using engine::GameObject;
using game::match::GotiColor;

namespace {
constexpr float kTapSize = 0.7f;         // the tap target inside one square
constexpr float kDetectorRadius = 0.1f;  // with a cell's 0.3 reach, found by one cell only

// An effect without looks: a named object that marks where and how long the effect shows.
engine::Prefab PlainEffect(const char* name) {
  return [name](GameObject& effect) { effect.SetName(name); };
}
}  // namespace

engine::Prefab TokenTemplate(GotiColor color, const MatchLooks& looks) {
  // Colour and looks are captured by copy, so the prefab can still be run after the caller's looks
  // are gone.
  return [color, looks](GameObject& root) {
    engine::World& world = root.world();
    auto& goti = root.AddComponent<game::match::Goti>();
    root.AddComponent<game::match::ComputerAI>();
    root.AddComponent<engine::BoxCollider2D>(glm::vec2(kTapSize));

    GameObject& mesh = world.CreateGameObject("Mesh", &root.transform());
    auto& image = mesh.AddComponent<engine::MeshRenderer>();
    image.material = {"Token", ColorOf(color)};
    // Hangs under the mesh, not the root, so it goes along when the mesh is moved or switched off.
    GameObject& displayer = world.CreateGameObject("Displayer", &mesh.transform());
    auto& ring = displayer.AddComponent<engine::MeshRenderer>();
    ring.material = {"Displayer", glm::vec4(1.0f)};
    GameObject& indicator = world.CreateGameObject("Indicator", &root.transform());
    indicator.AddComponent<engine::MeshRenderer>().material = {"Indicator", glm::vec4(1.0f)};
    indicator.SetActive(false);
    GameObject& detector = world.CreateGameObject("Detector", &root.transform());
    detector.SetLayer(kTokenDetectionLayer);
    detector.AddComponent<engine::CircleCollider2D>(kDetectorRadius);

    goti.gotiMesh = engine::Ref<GameObject>(mesh);
    goti.token = engine::Ref<engine::MeshRenderer>(image);
    goti.displayer = engine::Ref<engine::MeshRenderer>(ring);
    goti.indicator = engine::Ref<GameObject>(indicator);
    goti.explosionRadius = kTokenExplosionRadius;
    goti.movingEffect = looks.stepEffect ? looks.stepEffect(color) : PlainEffect("StepEffect");
    goti.winningEffect =
        looks.finishEffect ? looks.finishEffect(color) : PlainEffect("FinishEffect");
    goti.explosionEffects.push_back(looks.explosion ? looks.explosion : PlainEffect("Explosion"));
    // Optional, and last: by now the children and references exist, so it can restyle them.
    if (looks.token) looks.token(root, color);
  };
}

}  // namespace content::match
