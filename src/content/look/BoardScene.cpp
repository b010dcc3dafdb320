/*
 * Fills a world with a still board: palette, camera, board art, tokens, name tags and die. The
 * palette comes first because the seat colours are read from it for the tokens and the die. The
 * camera and the board are tied together through CameraHandler, which gets references to both.
 */
#include "content/look/BoardScene.h"

#include "content/look/BackdropLook.h"
#include "content/look/BoardLook.h"
#include "content/look/DieLook.h"
#include "content/look/NameTagLook.h"
#include "content/look/Palette.h"
#include "content/look/TokenLook.h"
#include "content/match/BoardLayout.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/presentation/CameraHandler.h"
#include "game/presentation/FrameRateManager.h"
#include "game/presentation/TokaviColor.h"

namespace look {

void BuildBoardScene(engine::World& world) {
  namespace layout = content::match;
  auto& palette = world.CreateGameObject("Palette").AddComponent<presentation::TokaviColor>();
  world.CreateGameObject("Frame Rate").AddComponent<presentation::FrameRateManager>();

  engine::GameObject& board = world.CreateGameObject("Board");
  auto& art = board.AddComponent<BoardLook>();

  engine::GameObject& cam = world.CreateGameObject("Main Camera");
  cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.backgroundColor = glm::vec3(kTableColor);
  cam.AddComponent<BackdropLook>();
  // The fit target is the board's art, whose reported bounds include the frame around the grid and
  // not just the squares.
  auto& fit = cam.AddComponent<presentation::CameraHandler>();
  fit.camera = engine::Ref<engine::Camera>(camera);
  fit.target = engine::Ref<engine::SpriteRenderer>(art);

  // Pairs each seat with its palette colour as it stands now; the tints are copied, so later
  // palette changes do not reach this table.
  const std::pair<game::match::GotiColor, glm::vec4> seats[] = {
      {game::match::GotiColor::Red, palette.red},
      {game::match::GotiColor::Blue, palette.blue},
      {game::match::GotiColor::Yellow, palette.yellow},
      {game::match::GotiColor::Green, palette.green}};
  for (const auto& [color, tint] : seats) {
    const std::string name(game::match::getGotiNameFromColor(color));
    // Every token of a seat gets the same object name, so a lookup by name cannot tell them apart.
    for (const glm::vec3& spot : layout::YardSpots(color)) {
      engine::GameObject& token = world.CreateGameObject(name + " Token");
      token.transform().SetPosition(spot);
      token.AddComponent<engine::MeshRenderer>().material.color = tint;
      token.AddComponent<TokenLook>();
    }
    engine::GameObject& tag = world.CreateGameObject(name + " Name");
    tag.transform().SetPosition(layout::NameTagPosition(color));
    tag.AddComponent<engine::TextMesh>().text = name;
    tag.AddComponent<NameTagLook>();
  }
  engine::GameObject& die = world.CreateGameObject("Dice");
  die.transform().SetPosition(layout::YardCenter(game::match::GotiColor::Red));
  // Entry 5 is face 6, as entries are stored at face minus one: (0, 180, 0) degrees turns the six
  // toward the viewer. The angles are converted because the quaternion is built from radians.
  die.transform().SetRotation(glm::quat(glm::radians(DieLook::FaceRotations()[5])));
  // DieLook takes its colour from this material on each draw, so the seat is set here and not
  // through its color field.
  die.AddComponent<engine::MeshRenderer>().material.color = palette.red;
  die.AddComponent<DieLook>();
}

}  // namespace look
