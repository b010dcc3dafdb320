/*
 * Builds the objects of the match scene in code and wires them together by reference.
 * BuildMatchScene makes the camera, die and manager first, because the later helpers fill the
 * manager's lists: one stacking system per cell, then a seat record, a chance and a clock per
 * colour. The board's positions come from BoardLayout, so the cells, paths and yards agree with
 * each other. MatchLooks supplies optional hooks that dress single objects, and the scene is
 * complete without them. RegisterMatchScene stores the builder under the match scene's index,
 * which is the one ContinueMatch loads.
 */
#include "content/match/MatchScene.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "content/match/BoardLayout.h"
#include "content/match/CoinDefinition.h"
#include "content/match/MatchPalette.h"
#include "content/match/TokenTemplate.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/economy/CurrencyManager.h"
#include "game/language/GameLanguage.h"
#include "game/match/AutomaticMover.h"
#include "game/match/ComputerAIHandler.h"
#include "game/match/Dice.h"
#include "game/match/DicePhysics.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/KeyboardPlay.h"
#include "game/match/LudoBoard.h"
#include "game/match/MatchDriver.h"
#include "game/match/MatchSounds.h"
#include "game/match/Node.h"
#include "game/match/StackingSystem.h"
#include "game/match/TimeManager.h"
#include "game/match/WinManager.h"
#include "game/pause/PauseKey.h"
#include "game/pause/PauseMenu.h"

namespace content::match {

using engine::GameObject;
using engine::Ref;
using engine::World;
using game::match::GotiColor;
using game::match::kPlayingColors;
namespace gm = game::match;

namespace {

constexpr float kCameraSize = 9.0f;
constexpr float kDieZ = -0.5f;        // in front of the tokens, for taps
constexpr float kCellReach = 0.3f;    // a cell finds tokens standing inside its own square
constexpr float kSlotSpacing = 0.4f;  // between the slots of a cell's 2 x 2 layout grid
constexpr float kBlitzSeconds = 75.0f;
constexpr float kUnlockHopSpeed = 6.0f;

std::string NameOf(GotiColor color) {
  return std::string(gm::getGotiNameFromColor(color));
}

// The position is a board position even when the parent has been moved: AddYard puts its parent at
// the yard's centre and still passes YardSpots unchanged.
GameObject& Child(World& world, const std::string& name, GameObject& parent,
                  glm::vec3 position = glm::vec3(0.0f)) {
  GameObject& object = world.CreateGameObject(name, &parent.transform());
  object.transform().SetPosition(position);
  return object;
}

engine::TextMesh& Label(World& world, const std::string& name, GameObject& parent,
                        glm::vec3 position, const std::string& text = "") {
  GameObject& object = Child(world, name, parent, position);
  auto& label = object.AddComponent<engine::TextMesh>();
  label.text = text;
  return label;
}

// Makes one square of the board, named after its cell number, and enters its stacking system in
// both the manager's and the board's list. A cell with an owner takes that colour; on the track,
// safe squares are grey and the others white.
void AddCell(World& world, GameObject& parent, const BoardCell& cell, gm::GameManager& manager,
             gm::LudoBoard& board) {
  GameObject& object = Child(world, std::to_string(cell.number), parent, SquareCenter(cell.square));
  auto& look = object.AddComponent<engine::MeshRenderer>();
  look.material = {cell.isSafePoint ? "SafeCell" : "Cell", cell.owner != GotiColor::White
                                                               ? ColorOf(cell.owner)
                                                           : cell.isSafePoint ? kSafeColor
                                                                              : kTrackColor};
  auto& stacking = object.AddComponent<gm::StackingSystem>();
  stacking.IsSafePoint = cell.isSafePoint;
  // The mask has just the bit of the tokens' detection layer, the same bit BuildMatchScene takes
  // out of the raycast mask: cells look for these colliders, taps pass them by.
  stacking.detectingLayer = engine::LayerMask{1} << kTokenDetectionLayer;
  stacking.detectingRange = kCellReach;
  stacking.gridSize = 2;
  // The shifts in the assigner below are half of this value, 0.4 / 2 = 0.2, which keeps a layout
  // of two slots per side centred on the square. The grid size, the spacing and the shifts have to
  // change together.
  stacking.spacing = kSlotSpacing;
  // One token fills the square; two sit one above the other; three or four share a 2 x 2 grid.
  stacking.assigner = {{1, glm::vec3(0.0f), 1.0f},
                       {2, glm::vec3(0.0f, -kSlotSpacing / 2, 0.0f), 0.6f},
                       {3, glm::vec3(-kSlotSpacing / 2, -kSlotSpacing / 2, 0.0f), 0.5f}};
  manager.stackingSystem.emplace_back(stacking);
  board.stackingFlaws.emplace_back(stacking);
}

// Lays a colour's 57 path points as children in the order of travel, from its start square to its
// final point. The order of the children carries the route, so points must not be added in another
// order.
gm::Node& AddPath(World& world, GameObject& parent, GotiColor color) {
  GameObject& object = Child(world, NameOf(color) + "Node", parent);
  auto& node = object.AddComponent<gm::Node>();
  node.ID = NameOf(color);
  for (const GridSquare& square : PathSquares(color)) {
    Child(world, "point", object, SquareCenter(square));
  }
  node.CollectPoints();
  return node;
}

// The colour's yard spots, as a path of four points.
gm::Node& AddYard(World& world, GameObject& parent, GotiColor color) {
  GameObject& object = Child(world, NameOf(color) + "GotiPositionNode", parent, YardCenter(color));
  object.AddComponent<engine::MeshRenderer>().material = {"Yard", ColorOf(color)};
  auto& node = object.AddComponent<gm::Node>();
  node.ID = NameOf(color) + "Yard";
  for (const glm::vec3& spot : YardSpots(color)) Child(world, "spot", object, spot);
  // The points have to be collected here, after the spots exist, because AddSeatRecords copies
  // yard.Points as soon as this returns.
  node.CollectPoints();
  return node;
}

// Returns the board's own slot by reference, so the caller assigns through it: Blue with yard true
// gives BlueGotiPositionNode. Green is served by the default case, so a colour outside the four
// playing ones would land there too.
Ref<gm::Node>& BoardPath(gm::LudoBoard& board, GotiColor color, bool yard) {
  switch (color) {
    case GotiColor::Red:
      return yard ? board.RedGotiPositionNode : board.RedNode;
    case GotiColor::Blue:
      return yard ? board.BlueGotiPositionNode : board.BlueNode;
    case GotiColor::Yellow:
      return yard ? board.YellowGotiPositionNode : board.YellowNode;
    default:
      return yard ? board.GreenGotiPositionNode : board.GreenNode;
  }
}

GameObject& AddDie(World& world, const MatchLooks& looks) {
  GameObject& die = world.CreateGameObject("Dice");
  die.transform().SetPosition({0.0f, 0.0f, kDieZ});
  die.AddComponent<engine::MeshRenderer>().material = {"Dice", glm::vec4(1.0f)};
  // A collider of one square's size; with the die at kDieZ it lies nearer to the camera than
  // tokens at z = 0.
  die.AddComponent<engine::BoxCollider2D>(glm::vec2(1.0f));
  die.AddComponent<gm::Dice>();
  auto& physics = die.AddComponent<gm::DicePhysics>();
  // Face n up (towards the camera, -z) at entry n - 1.
  physics.diceRotations = {glm::vec3(0, 0, 0),   glm::vec3(90, 0, 0),  glm::vec3(0, 90, 0),
                           glm::vec3(0, -90, 0), glm::vec3(-90, 0, 0), glm::vec3(180, 0, 0)};
  // The look runs last, so it finds the die's mesh, collider and physics already in place.
  if (looks.die) looks.die(die);
  return die;
}

// Makes a path, a yard, a holder, a name tag and a die spot per colour, then binds them into one
// GotiFramework and one ChancesFramework. Both lists are filled in the same pass, so entry i of
// one has the same colour as entry i of the other.
void AddSeatRecords(World& world, GameObject& board, gm::GameManager& manager,
                    gm::LudoBoard& layout, const MatchLooks& looks) {
  for (GotiColor color : kPlayingColors) {
    const std::string name = NameOf(color);
    gm::Node& path = AddPath(world, board, color);
    gm::Node& yard = AddYard(world, board, color);
    BoardPath(layout, color, false) = Ref<gm::Node>(path);
    BoardPath(layout, color, true) = Ref<gm::Node>(yard);

    GameObject& holder = Child(world, name + "DiceHolder", board, YardCenter(color));
    holder.AddComponent<engine::MeshRenderer>().material = {"DiceHolder", ColorOf(color)};
    holder.SetActive(false);
    engine::TextMesh& nameTag = Label(world, name + "NameTag", board, NameTagPosition(color));
    if (looks.nameTag) looks.nameTag(nameTag.gameObject());
    // The spot carries the die's own depth, so a die moved to this position stays in front of the
    // yard's tokens.
    GameObject& dieSpot =
        Child(world, name + "DiceSpot", board, YardCenter(color) + glm::vec3(0.0f, 0.0f, kDieZ));

    gm::GotiFramework record;
    record.name = name + "Goti";
    record.GotiColor = color;
    record.gotiPrefab = TokenTemplate(color, looks);
    // A copy of the points AddYard collected, one for each of the four tokens set by
    // spawningAmount below.
    record.gotiSpawningPositions = yard.Points;
    record.Icon = name + "Icon";
    record.node = Ref<gm::Node>(path);
    record.diceHolder = Ref<GameObject>(holder);
    record.playerNameTag = Ref<engine::TextMesh>(nameTag);
    record.gotiMaterial = {name + "Token", ColorOf(color)};
    record.spawningAmount = kYardSpots;
    manager.gotiFrameworks.push_back(std::move(record));

    gm::ChancesFramework chance;
    chance.GotiColor = color;
    chance.diceChanceTransform = Ref<GameObject>(dieSpot);
    chance.diceColor = {name + "Dice", ColorOf(color)};
    manager.chances.push_back(std::move(chance));
  }
}

// Gives each playing colour a clock of 75 seconds, whether or not the match is a Blitz one. The
// clocks hang under one parent, and the manager gets that parent, through which the whole set can
// be reached.
void AddClocks(World& world, gm::GameManager& manager) {
  GameObject& clocks = world.CreateGameObject("TimeManager");
  for (GotiColor color : kPlayingColors) {
    GameObject& object = Child(world, NameOf(color) + "Clock", clocks);
    auto& clock = object.AddComponent<gm::TimeManager>();
    clock.managerOf = color;
    clock.timeToFinish = kBlitzSeconds;
    clock.timerText =
        Ref<engine::TextMesh>(Label(world, "TimerText", object, ClockPosition(color), ""));
  }
  manager.timeManager = Ref<GameObject>(clocks);
}

// Fills the WinManager with what the end of a match needs: the hidden result panel, a centre
// position and a winner tag per colour, markers for the four places, confetti and fireworks.
// Objects that are needed at once are made here, while tags, markers and confetti are stored as
// functions that set up an object later.
gm::WinManager& AddResults(World& world, const MatchLooks& looks,
                           game::economy::CurrencyManager& coins) {
  GameObject& object = world.CreateGameObject("WinManager");
  auto& results = object.AddComponent<gm::WinManager>();
  results.goldCoinCurrency = Ref<game::economy::CurrencyManager>(coins);

  GameObject& panel = world.CreateGameObject("WinMenu");
  results.winMenu = Ref<GameObject>(panel);
  // Each label is switched off on its own as well as with the panel, so showing the panel does not
  // reveal them; they have to be switched on one by one.
  auto hidden = [&](const std::string& name) -> engine::TextMesh& {
    engine::TextMesh& label = Label(world, name, panel, glm::vec3(0.0f));
    label.gameObject().SetActive(false);
    return label;
  };
  results.winFeedbackTextShadow = Ref<engine::TextMesh>(hidden("WinFeedbackTextShadow"));
  results.winFeedbackText = Ref<engine::TextMesh>(hidden("WinFeedbackText"));
  results.winAmountText = Ref<engine::TextMesh>(hidden("WinAmountText"));
  GameObject& coinIcon = Child(world, "CoinIcon", panel);
  coinIcon.SetActive(false);
  results.coinIconObj = Ref<GameObject>(coinIcon);
  results.winnerTagContainer = Ref<GameObject>(Child(world, "WinnerTagContainer", panel));

  for (GotiColor color : kPlayingColors) {
    GameObject& center = world.CreateGameObject(NameOf(color) + "CenterPosition");
    center.transform().SetPosition(YardCenter(color));
    const Ref<GameObject> ref(center);
    switch (color) {
      case GotiColor::Red:
        results.redCenterPosition = ref;
        break;
      case GotiColor::Blue:
        results.blueCenterPosition = ref;
        break;
      case GotiColor::Yellow:
        results.yellowCenterPosition = ref;
        break;
      default:
        results.greenCenterPosition = ref;
        break;
    }
    // The colour is captured by value because the function runs on a new object later, when this
    // loop's variable is gone. The text object is made in the world of that new object.
    engine::Prefab tag = [color](GameObject& line) {
      line.SetName(NameOf(color) + "WinnerTag");
      auto& widget = line.AddComponent<gm::Property_WinnerTag>();
      widget.tokenIcon = NameOf(color) + "Token";
      GameObject& text = line.world().CreateGameObject("NameText", &line.transform());
      widget.nameText = Ref<engine::TextMesh>(text.AddComponent<engine::TextMesh>());
    };
    switch (color) {
      case GotiColor::Red:
        results.redWinnerTag = tag;
        break;
      case GotiColor::Blue:
        results.blueWinnerTag = tag;
        break;
      case GotiColor::Yellow:
        results.yellowWinnerTag = tag;
        break;
      default:
        results.greenWinnerTag = tag;
        break;
    }
  }
  // Places are added in rising order, so the marker for place p is entry p - 1: third place is
  // entry 2, named Place3.
  for (int place = 1; place <= 4; ++place) {
    const std::string sprite = "Place" + std::to_string(place);
    // Captures copies, the looks included, because the marker is set up after this function has
    // returned and its reference parameter may no longer be valid.
    results.winnerFeedbacks.push_back({[sprite, place, looks](GameObject& marker) {
                                         marker.SetName(sprite);
                                         if (looks.placeMarker) looks.placeMarker(marker, place);
                                       },
                                       sprite});
  }

  GameObject& confettiSpot = world.CreateGameObject("WinningConfettiSpawnPoint");
  results.winningConfettiSpawnPoint = Ref<GameObject>(confettiSpot);
  // Without a confetti look the fallback just names the object, so WinningConfetti can still be
  // called.
  results.WinningConfetti =
      looks.confetti
          ? looks.confetti
          : engine::Prefab([](GameObject& confetti) { confetti.SetName("WinningConfetti"); });
  for (int i = 0; i < 2; ++i) {
    GameObject& fireworks = world.CreateGameObject("GameWinFireworks" + std::to_string(i + 1));
    // The two fireworks stand on either side of the board's middle, at x = -3 and x = 3.
    fireworks.transform().SetPosition({i == 0 ? -3.0f : 3.0f, 2.0f, -1.0f});
    if (looks.fireworks) {
      looks.fireworks(fireworks);
    } else {
      // The plain system must not play as soon as the scene starts; it waits until it is told to.
      fireworks.AddComponent<engine::ParticleSystem>().playOnAwake = false;
    }
    // The look may have put its particle system on a child, so the search goes below the object as
    // well. A look that adds none leaves no entry in gameWinFireworks, which can therefore hold
    // fewer than two.
    if (auto* particles = fireworks.GetComponentInChildren<engine::ParticleSystem>()) {
      results.gameWinFireworks.emplace_back(*particles);
    }
  }
  panel.SetActive(false);
  return results;
}

}  // namespace

// The order of the steps matters. The die and camera exist before the manager refers to them, the
// manager before the cells, seats and clocks that add to its fields, and the coin account before
// the results that point to it.
void BuildMatchScene(World& world, const MatchLooks& looks) {
  game::language::ApplyStoredLanguage();
  // Taps go to the tokens' tap targets, never to their detection colliders.
  world.raycastMask &= ~(engine::LayerMask{1} << kTokenDetectionLayer);
  // The sound player's world storage is made with the scene (headless, no player is installed),
  // so the match's first sound, in a frame that makes no object, allocates nothing.
  game::match::MatchSounds::player.Get();

  GameObject& cameraObject = world.CreateGameObject("Main Camera");
  // The camera stands on the negative side of z, so a smaller z is nearer to it: the die at -0.5
  // covers a token at 0.
  cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = kCameraSize;

  GameObject& die = AddDie(world, looks);

  GameObject& controller = world.CreateGameObject("GameManager");
  auto& manager = controller.AddComponent<gm::GameManager>();
  controller.AddComponent<gm::MatchDriver>();
  controller.AddComponent<gm::KeyboardPlay>();
  manager.DiceObj = Ref<GameObject>(die);
  manager.gameCamera = Ref<engine::Camera>(camera);
  // The entries are equal, so the hop has the same speed whichever one is used.
  manager.gotisAnimationSpeed = {kUnlockHopSpeed, kUnlockHopSpeed, kUnlockHopSpeed,
                                 kUnlockHopSpeed};
  controller.AddComponent<gm::AutomaticMover>();
  auto& computer = controller.AddComponent<gm::ComputerAIHandler>();
  // The numbers are 1, 9, 14, 22, 27, 35, 40 and 48, from the same list that sets isSafePoint on
  // the cells, so the computer and the board agree on which squares are safe.
  for (int number : SafeCellNumbers()) computer.safePointsIndex.push_back(number);

  GameObject& boardObject = world.CreateGameObject("Board");
  auto& board = boardObject.AddComponent<gm::LudoBoard>();
  GameObject& cells = Child(world, "Cells", boardObject);
  // This makes 52 track squares and 4 x (5 + 1) home squares, 76 in all. They keep BoardCells'
  // order, so cell 1 is entry 0 of the manager's list.
  for (const BoardCell& cell : BoardCells()) AddCell(world, cells, cell, manager, board);
  AddSeatRecords(world, boardObject, manager, board, looks);

  GameObject& wallet = world.CreateGameObject("Coins");
  // The account is bound to the same definition TakeStakeFromBalance uses, so both work on one
  // stored balance.
  auto& coins = wallet.AddComponent<game::economy::CurrencyManager>(CoinDefinition());
  coins.optimizeItMore = true;
  coins.textLabels.emplace_back(Label(world, "CoinLabel", wallet, glm::vec3(0.0f, 8.0f, 0.0f)));

  AddResults(world, looks, coins);
  AddClocks(world, manager);

  GameObject& pause = world.CreateGameObject("PauseMenu");
  auto& pauseMenu = pause.AddComponent<game::pause::PauseMenu>();
  pause.AddComponent<game::pause::PauseKey>();
  // The panel is a child, so hiding it leaves the parent active with its PauseMenu and PauseKey,
  // which must still run while the panel is hidden.
  GameObject& pausePanel = Child(world, "PausePanel", pause);
  pausePanel.SetActive(false);
  pauseMenu.pauseMenu = Ref<GameObject>(pausePanel);
}

// The looks are moved into the stored function and live as long as it does. It passes them on by
// const reference, so each load of the scene can build from the same set.
void RegisterMatchScene(engine::SceneRegistry& scenes, MatchLooks looks) {
  scenes.Register(kMatchSceneIndex, kMatchSceneName,
                  [looks = std::move(looks)](World& world) { BuildMatchScene(world, looks); });
}

}  // namespace content::match
