/*
 * Lays the looks out in rows, from tokens at the top through dice and a name tag to place markers
 * and effects at the bottom. Colours come from one palette component and reach the tokens and dice
 * through their MeshRenderer materials, so no match or seat is needed.
 */
#include "content/look/ShowcaseScene.h"

#include <glm/gtc/quaternion.hpp>

#include "content/look/DieLook.h"
#include "content/look/Effects.h"
#include "content/look/IndicatorLook.h"
#include "content/look/NameTagLook.h"
#include "content/look/Palette.h"
#include "content/look/PlaceMarkerLook.h"
#include "content/look/TokenLook.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/presentation/Rotator.h"
#include "game/presentation/TokaviColor.h"

namespace look {

void BuildShowcaseScene(engine::World& world) {
  engine::GameObject& cam = world.CreateGameObject("Main Camera");
  cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.orthographicSize = 8.0f;
  camera.backgroundColor = glm::vec3(kTableColor);

  auto& palette = world.CreateGameObject("Palette").AddComponent<presentation::TokaviColor>();
  // Copies of the palette's colours, in the order the tokens stand from left to right; the dice
  // reuse the first three.
  const glm::vec4 colors[] = {palette.red, palette.blue, palette.yellow, palette.green};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& token = world.CreateGameObject("Token " + std::to_string(i + 1));
    // Two units apart and centred on x = 0: -3, -1, 1 and 3.
    token.transform().SetPosition({-3.0f + 2.0f * static_cast<float>(i), 4.0f, 0.0f});
    // TokenLook is given no seat here, so it takes its colour from this material when it draws.
    token.AddComponent<engine::MeshRenderer>().material.color = colors[i];
    token.AddComponent<TokenLook>();
  }
  engine::GameObject& indicator = world.CreateGameObject("Indicator");
  // The first token's position, so the two are seen together.
  indicator.transform().SetPosition({-3.0f, 4.0f, 0.0f});
  indicator.AddComponent<IndicatorLook>();
  indicator.AddComponent<presentation::Rotator>().Speed = 90.0f;

  const auto faces = DieLook::FaceRotations();
  for (int i = 0; i < 6; ++i) {
    engine::GameObject& die = world.CreateGameObject("Dice " + std::to_string(i + 1));
    // Six dice 1.5 units apart run from -3.75 to 3.75, again centred.
    die.transform().SetPosition({-3.75f + 1.5f * static_cast<float>(i), 1.0f, 0.0f});
    // The face angles are in degrees, while glm builds the quaternion from radians.
    die.transform().SetRotation(glm::quat(glm::radians(faces[static_cast<std::size_t>(i)])));
    // Coloured and white dice alternate: i = 0, 2 and 4 take colors[0], colors[1] and colors[2],
    // and odd ones are white.
    die.AddComponent<engine::MeshRenderer>().material.color =
        i % 2 == 0 ? colors[i / 2] : palette.white;
    die.AddComponent<DieLook>();
  }

  engine::GameObject& tag = world.CreateGameObject("Name Tag");
  tag.transform().SetPosition({0.0f, -1.5f, 0.0f});
  auto& text = tag.AddComponent<engine::TextMesh>();
  text.text = "Player1";
  text.characterSize = 0.45f;
  tag.AddComponent<NameTagLook>();

  for (int place = 1; place <= 4; ++place) {
    engine::GameObject& marker = world.CreateGameObject("Place " + std::to_string(place));
    // place counts from 1, so place - 1 puts the markers at the same x positions as the tokens.
    marker.transform().SetPosition({-3.0f + 2.0f * static_cast<float>(place - 1), -4.0f, 0.0f});
    marker.AddComponent<PlaceMarkerLook>().place = place;
  }
  world.Instantiate(FinishSparkle(palette.yellow), {-2.0f, -6.5f, 0.0f});
  world.Instantiate(Confetti(), {2.0f, -7.0f, 0.0f});
}

}  // namespace look
