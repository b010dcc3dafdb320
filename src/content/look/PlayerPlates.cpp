#include "content/look/PlayerPlates.h"

#include <algorithm>
#include <array>

#include "content/look/SeatColors.h"
#include "content/look/SeatName.h"
#include "content/panels/Icons.h"
#include "content/theme/Theme.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/keys/PreferenceKeys.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/MatchAuthority.h"
#include "game/match/MatchDriver.h"
#include "game/match/WinManager.h"
#include "qv/save/QVPrefs.h"

namespace look {

namespace {

using game::match::GotiColor;
using namespace engine::ui;

constexpr int kPlatesCanvasOrder = 12;  // over the board, under the hint (15) and pause (20)
constexpr glm::vec2 kPlateSize{480.0f, 150.0f};
constexpr glm::vec4 kPlateFace{0.10f, 0.12f, 0.20f, 0.92f};
constexpr float kDimmed = 0.55f;

bool IsComputerSeat(GotiColor seat) {
  const auto key = keys::TokenKey(game::match::getGotiNameFromColor(seat));
  return qv::QVPrefs::GetInt(key.text, key.readerDefault) == 1;
}

// Where a seat's yard is: top or bottom, left or right.
bool YardOnTop(GotiColor seat) {
  return seat == GotiColor::Green || seat == GotiColor::Yellow;
}
bool YardOnLeft(GotiColor seat) {
  return seat == GotiColor::Green || seat == GotiColor::Red;
}

// A person: head and shoulders; the computer: a robot head with an antenna.
SpriteRef BadgePicture(bool computer) {
  static const SpriteRef person = Sprite::FromDrawing(
      "plate-person",
      [](engine::Painter& p, const engine::Rect& r, glm::vec4 t) {
        const glm::vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        p.FillCircle(c + glm::vec2(0, -r.h * 0.12f), r.w * 0.2f, t);
        p.FillRoundedRect({c.x - r.w * 0.3f, c.y + r.h * 0.14f, r.w * 0.6f, r.h * 0.3f},
                          r.w * 0.15f, t);
      },
      {96.0f, 96.0f});
  static const SpriteRef robot = Sprite::FromDrawing(
      "plate-computer",
      [](engine::Painter& p, const engine::Rect& r, glm::vec4 t) {
        const glm::vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.55f};
        p.DrawLine(c + glm::vec2(0, -r.h * 0.22f), c + glm::vec2(0, -r.h * 0.36f), r.w * 0.06f, t);
        p.FillCircle(c + glm::vec2(0, -r.h * 0.38f), r.w * 0.06f, t);
        p.FillRoundedRect({c.x - r.w * 0.3f, c.y - r.h * 0.22f, r.w * 0.6f, r.h * 0.44f},
                          r.w * 0.1f, t);
        const glm::vec4 eye{0.10f, 0.12f, 0.20f, 1.0f};
        p.FillCircle(c + glm::vec2(-r.w * 0.12f, -r.h * 0.03f), r.w * 0.07f, eye);
        p.FillCircle(c + glm::vec2(r.w * 0.12f, -r.h * 0.03f), r.w * 0.07f, eye);
      },
      {96.0f, 96.0f});
  return computer ? robot : person;
}

// A die face with `number` pips (1 to 6).
SpriteRef DieFace(int number) {
  static std::array<SpriteRef, 6> faces{};
  const auto index = static_cast<std::size_t>(std::clamp(number, 1, 6) - 1);
  if (!faces[index]) {
    faces[index] = Sprite::FromDrawing(
        "plate-die-" + std::to_string(index + 1),
        [n = static_cast<int>(index) + 1](engine::Painter& p, const engine::Rect& r, glm::vec4 t) {
          p.FillRoundedRect(r, r.w * 0.2f, glm::vec4(1.0f) * t);
          const glm::vec4 pip{0.10f, 0.12f, 0.20f, 1.0f};
          const auto at = [&](float x, float y) {
            p.FillCircle({r.x + r.w * x, r.y + r.h * y}, r.w * 0.09f, pip);
          };
          if (n % 2 == 1) at(0.5f, 0.5f);
          if (n >= 2) {
            at(0.27f, 0.27f);
            at(0.73f, 0.73f);
          }
          if (n >= 4) {
            at(0.73f, 0.27f);
            at(0.27f, 0.73f);
          }
          if (n == 6) {
            at(0.27f, 0.5f);
            at(0.73f, 0.5f);
          }
        },
        {64.0f, 64.0f});
  }
  return faces[index];
}

// Whether a person plays the seat on this device: in an online match only the local seat, the
// others being played in the room; otherwise every seat the computer does not play.
bool PlayedHere(GotiColor seat) {
  const game::match::MatchDriver* driver = game::match::MatchDriver::Instance();
  if (const game::match::MatchAuthority* authority =
          driver != nullptr ? driver->Authority() : nullptr) {
    return static_cast<int>(seat) == authority->LocalColour();
  }
  return !IsComputerSeat(seat);
}

bool IsLandscape() {
  const glm::ivec2 screen = engine::Input::ScreenSize();
  return screen.x > screen.y;
}

}  // namespace

void PlayerPlates::Start() {
  auto* gm = game::match::GameManager::Instance();
  if (gm == nullptr) return;
  bool avatarShown = false;  // the player's avatar stands for the first person's seat
  for (auto& seat : gm->playingGotis) {
    // The name the plate and the seat's tag on the board show.
    const std::string shownName = ShownSeatName(seat.gotiColor);
    const std::string tag =
        std::string(game::match::getGotiNameFromColor(seat.gotiColor)) + "NameTag";
    if (engine::GameObject* onBoard = world().Find(tag)) {
      if (auto* text = onBoard->GetComponent<engine::TextMesh>()) text->text = shownName;
    }
    SeatPlate plate;
    plate.seat = seat.gotiColor;
    const std::string colour(game::match::getGotiNameFromColor(seat.gotiColor));
    Image& rim = CreatePanel(gameObject(), colour + "Plate", SeatColor(seat.gotiColor), 40.0f);
    rim.raycastTarget = false;
    plate.plate = rim.gameObject();
    plate.rim = rim;
    Image& face = CreatePanel(rim.gameObject(), "Face", kPlateFace, 34.0f);
    face.raycastTarget = false;
    face.GetComponent<RectTransform>()->Stretch();
    face.GetComponent<RectTransform>()->sizeDelta = {-12.0f, -12.0f};
    Image& badge = CreatePanel(face.gameObject(), "Badge", SeatColor(seat.gotiColor), 52.0f);
    badge.raycastTarget = false;
    badge.GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {18.0f, 0.0f}, {104.0f, 104.0f});
    Image& figure = CreatePanel(badge.gameObject(), "Figure", glm::vec4(1.0f), 0.0f);
    figure.sprite = BadgePicture(IsComputerSeat(seat.gotiColor));
    if (PlayedHere(seat.gotiColor) && !avatarShown) {
      avatarShown = true;
      const auto& avatars = content::panels::Avatars();
      const int index = qv::QVPrefs::GetInt(keys::AvatarIconIndex.text, 0);
      if (index >= 0 && static_cast<std::size_t>(index) < avatars.size()) {
        figure.sprite = avatars[static_cast<std::size_t>(index)];
        figure.gameObject().SetName("Avatar");
      }
    }
    figure.raycastTarget = false;
    figure.GetComponent<RectTransform>()->Stretch();
    Text& name = CreateLabel(face.gameObject(), "Name", shownName, 31.0f, content::theme::kText,
                             TextAnchor::MiddleLeft);
    name.translate = false;    // already in the current language, or as the player typed it
    name.minimumScale = 0.8f;  // a long name is cut while it still reads like the others
    name.bold = true;
    name.raycastTarget = false;
    name.horizontalOverflow = Text::HorizontalOverflow::Overflow;
    // From the badge to the last roll's corner.
    name.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {134.0f, 14.0f}, {280.0f, 64.0f});
    Text& turn = CreateLabel(face.gameObject(), "TurnMark",
                             PlayedHere(seat.gotiColor) ? "Your turn" : "Thinking...", 34.0f,
                             SeatColor(seat.gotiColor), TextAnchor::MiddleLeft);
    turn.bold = true;
    turn.raycastTarget = false;
    turn.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {136.0f, 76.0f}, {220.0f, 56.0f});
    plate.turnMark = turn.gameObject();
    Text& notice = CreateLabel(face.gameObject(), "Notice", "No move", 34.0f,
                               content::theme::kDanger, TextAnchor::MiddleLeft);
    notice.bold = true;
    notice.raycastTarget = false;
    notice.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {136.0f, 76.0f}, {220.0f, 56.0f});
    notice.gameObject().SetActive(false);
    plate.notice = notice;
    Image& roll = CreatePanel(rim.gameObject(), "LastRoll", glm::vec4(1.0f), 0.0f);
    roll.raycastTarget = false;
    // The last roll sits on the plate's top-right corner, clear of the name and inside the
    // plate's width, which a phone's screen only just holds.
    roll.GetComponent<RectTransform>()->Place({1.0f, 0.0f}, {-8.0f, -26.0f}, {66.0f, 66.0f});
    roll.gameObject().SetActive(false);
    plate.lastRoll = roll;
    plates.push_back(std::move(plate));
  }
  if (const game::match::Dice* die = game::match::Dice::Instance())
    settledRolls_ = die->settledRolls;
  Place(IsLandscape());
}

const SeatPlate* PlayerPlates::PlateOf(GotiColor seat) const {
  const auto it = std::find_if(plates.begin(), plates.end(),
                               [seat](const SeatPlate& p) { return p.seat == seat; });
  return it != plates.end() ? &*it : nullptr;
}

void PlayerPlates::Place(bool wide) {
  // In landscape the canvas is drawn larger (a smaller reference), so the plates in the side
  // margins read as well as in portrait. Units from the screen's centre: the board spans the
  // width in portrait and the height in landscape.
  const glm::vec2 reference = wide ? glm::vec2(810.0f, 1440.0f) : glm::vec2(1080.0f, 1920.0f);
  if (auto* scaler = GetComponent<CanvasScaler>()) scaler->referenceResolution = reference;
  const float halfBoard = wide ? reference.y * 0.5f : reference.x * 0.5f;
  for (const SeatPlate& p : plates) {
    auto* rect = p.plate ? p.plate->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) continue;
    const float side = YardOnLeft(p.seat) ? -1.0f : 1.0f;
    const float up = YardOnTop(p.seat) ? -1.0f : 1.0f;
    const glm::vec2 at =
        wide ? glm::vec2(side * (halfBoard + 40.0f + kPlateSize.x * 0.5f), up * halfBoard * 0.55f)
             : glm::vec2(side * 290.0f, up * (halfBoard + 40.0f + kPlateSize.y * 0.5f));
    rect->Place({0.5f, 0.5f}, at, kPlateSize);
  }
  placed_ = wide ? 1 : 0;
}

void PlayerPlates::Update(float) {
  if (placed_ != (IsLandscape() ? 1 : 0)) Place(IsLandscape());
  const auto* gm = game::match::GameManager::Instance();
  const game::match::Dice* die = game::match::Dice::Instance();
  if (gm == nullptr) return;
  const double now = world().time().realtimeSinceStartup;
  // A settled roll shows on its seat's plate; the seat must then move a token, or it had none.
  const auto& tokens = gm->Gotis();
  moveTo_.resize(tokens.size(), 0);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const game::match::Goti* token = tokens[i].Get();
    const int at = token != nullptr ? token->moveTo : 0;
    if (token != nullptr && at != moveTo_[i] && token->gotiColor == roller_) rollerMoved_ = true;
    moveTo_[i] = at;
  }
  if (die != nullptr && die->settledRolls != settledRolls_) {
    settledRolls_ = die->settledRolls;
    roller_ = gm->currentGotiColor;
    rollerMoved_ = false;
    for (SeatPlate& p : plates) {
      if (Image* roll = p.lastRoll.Get()) {
        roll->gameObject().SetActive(p.seat == roller_);
        if (p.seat == roller_) roll->sprite = DieFace(die->Number());
      }
    }
  }
  if (roller_ != GotiColor::White && gm->currentGotiColor != roller_) {
    // The chance passed on: without a move, the roll could not be used.
    if (!rollerMoved_) {
      for (SeatPlate& p : plates) {
        if (p.seat == roller_) p.noticeUntil = now + kNoticeSeconds;
      }
    }
    roller_ = GotiColor::White;
  }
  // Once the result panel is up nobody's turn is marked.
  const auto* results = game::match::WinManager::Instance();
  const bool over = results != nullptr && results->completeTheGame;
  for (SeatPlate& p : plates) {
    const bool turn = !over && p.seat == gm->currentGotiColor;
    const bool notice = now < p.noticeUntil;
    if (Image* rim = p.rim.Get()) {
      rim->color =
          turn ? SeatColor(p.seat) : glm::vec4(glm::vec3(SeatColor(p.seat)) * kDimmed, 0.6f);
    }
    if (engine::GameObject* mark = p.turnMark.Get()) mark->SetActive(turn && !notice);
    if (Text* text = p.notice.Get()) text->gameObject().SetActive(notice);
  }
}

void BuildPlayerPlates(engine::World& world) {
  Canvas& canvas = CreateCanvas(world, "PlayerPlates", kPlatesCanvasOrder);
  // Each plate stands by its seat's yard, so the plates keep their places in every language.
  canvas.GetComponent<RectTransform>()->keepDirection = true;
  canvas.gameObject().AddComponent<PlayerPlates>();
}

}  // namespace look
