/*
 * Builds a seat layout in three stages that depend on each other. The seat switches come first,
 * then the board with its four corners, then one Property_Token per seat and colour that ties a
 * corner to a switch. Seat 1's options head the groups given to the collector, and each carries
 * the options the other seats take when seat 1 sits on that corner.
 */
#include "content/menu/SeatLayout.h"

#include <array>
#include <string>

#include "content/menu/MenuArt.h"
#include "content/menu/MenuKit.h"
#include "content/menu/SeatChipColour.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"

namespace content::menu {

using game::match::GotiColor;
using game::menu::Property_PlayerSwitcher;
using game::menu::Property_Token;
using game::menu::Property_TokenCollector;
using namespace engine::ui;

namespace {

// The board's corners in the order of travel (clockwise), and where each shows on the little
// board: Red bottom-left, Green top-left, Yellow top-right, Blue bottom-right.
constexpr std::array<GotiColor, 4> kClockwise{GotiColor::Red, GotiColor::Green, GotiColor::Yellow,
                                              GotiColor::Blue};
// Column and row of each corner, in the same order as kClockwise. Rows count downwards, so (0, 1)
// is bottom-left.
constexpr std::array<glm::vec2, 4> kCorner{glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0),
                                           glm::vec2(1, 1)};
constexpr float kBoardSide = 640.0f;
// Used three times along each side: at both edges and between the two corners.
constexpr float kCornerGap = 16.0f;

// The badge that shows seat `seat` sitting on a corner: a token with the seat number.
engine::GameObject& SeatBadge(engine::GameObject& corner, int seat, GotiColor color) {
  // Every corner gets one badge per seat, all centred on the same spot. They start inactive, since
  // otherwise their numbers would lie on top of each other.
  RectTransform& badge = CreateRect(corner, "Seat" + std::to_string(seat));
  badge.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 220.0f});
  Picture(badge.gameObject(), "Token", art::TokenIcon(color))
      .GetComponent<RectTransform>()
      ->Stretch();
  Text& number = CreateLabel(badge.gameObject(), "Number", std::to_string(seat), 84.0f,
                             {0.1f, 0.12f, 0.2f, 1.0f});
  number.bold = true;
  number.GetComponent<RectTransform>()->Stretch();
  badge.gameObject().SetActive(false);
  return badge.gameObject();
}

}  // namespace

Property_TokenCollector& BuildSeatLayout(engine::GameObject& parent, const char* name,
                                         const SeatPlan& plan, Button* nameButton) {
  // The seat count is the length of the plan's list; nothing else states it.
  const int seats = static_cast<int>(plan.computer.size());
  RectTransform& root = CreateRect(parent, name);
  root.Stretch();
  engine::GameObject& layout = root.gameObject();

  // The seats' switches, below the board.
  RectTransform& row = CreateRect(layout, "Seats");
  row.anchorMin = row.anchorMax = {0.5f, 0.0f};
  row.pivot = {0.5f, 0.0f};
  // The row starts 40 below the board's lower edge, at 680.
  row.anchoredPosition = {0.0f, kBoardSide + 40.0f};
  const float chipWidth = 210.0f;
  const float chipGap = 24.0f;
  const auto count = static_cast<float>(seats);
  // Widths plus the gaps between them: four seats need 4 * 210 + 3 * 24 = 912, two need 444. The
  // row is centred, so a wrong width would shift the switches sideways.
  row.sizeDelta = {count * chipWidth + (count - 1.0f) * chipGap, 150.0f};
  std::vector<Property_PlayerSwitcher*> switchers;
  for (int s = 0; s < seats; ++s) {
    RectTransform& chip =
        PlaceRect(row.gameObject(), "Seat" + std::to_string(s + 1), {0.0f, 0.0f},
                  {static_cast<float>(s) * (chipWidth + chipGap), 0.0f}, {chipWidth, 150.0f});
    Image& face = chip.gameObject().AddComponent<Image>();
    face.cornerRadius = 40.0f;
    face.color = colors::kCardLight;
    chip.gameObject().AddComponent<Shadow>().offset = {0.0f, 6.0f};
    Button& button = chip.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    button.interactable = plan.canChangeType;
    button.colors.disabledColor = glm::vec4(1.0f);  // a fixed seat looks the same, only inert
    Text& caption = CreateLabel(chip.gameObject(), "Caption", "Seat {0}", 32.0f,
                                glm::vec4(1.0f, 1.0f, 1.0f, 0.85f));
    caption.args = {std::to_string(s + 1)};
    caption.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 14.0f}, {chipWidth, 40.0f});
    Text& label = CreateLabel(chip.gameObject(), "Type", "", 64.0f, theme::kText);
    label.bold = true;
    label.GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -18.0f}, {chipWidth, 80.0f});
    auto& seat = chip.gameObject().AddComponent<Property_PlayerSwitcher>();
    seat.isAI = plan.computer[static_cast<std::size_t>(s)];
    // Seat ids count from 1, while plan.computer and switchers count from 0.
    seat.id = s + 1;
    seat.canChangeType = plan.canChangeType;
    seat.changingButton = &button;
    seat.PlayerText = &label;
    chip.gameObject().AddComponent<SeatChipColour>().seatNumber = s + 1;
    switchers.push_back(&seat);
  }

  // The little board: a tap on a corner chooses where player 1 sits.
  RectTransform& board = CreateRect(layout, "Board");
  board.keepDirection = true;  // its corners are the board's, in every language
  board.anchorMin = board.anchorMax = {0.5f, 0.0f};
  board.pivot = {0.5f, 0.0f};
  board.sizeDelta = {kBoardSide, kBoardSide};
  Image& frame = board.gameObject().AddComponent<Image>();
  frame.color = {0.98f, 0.97f, 0.94f, 1.0f};
  frame.cornerRadius = 36.0f;
  frame.raycastTarget = false;
  board.gameObject().AddComponent<Shadow>().offset = {0.0f, 12.0f};
  // Half of what three gaps leave: (640 - 48) / 2 = 296. The corners then start at 16 and 16 + 296
  // + 16 = 328, and the second ends at 624, one gap short of the edge.
  const float cell = (kBoardSide - 3.0f * kCornerGap) * 0.5f;
  std::array<engine::GameObject*, 4> corners{};
  for (std::size_t i = 0; i < kClockwise.size(); ++i) {
    const GotiColor color = kClockwise[i];
    RectTransform& corner = PlaceRect(
        board.gameObject(), std::string(game::match::getGotiNameFromColor(color)), {0.0f, 0.0f},
        {kCornerGap + kCorner[i].x * (cell + kCornerGap),
         kCornerGap + kCorner[i].y * (cell + kCornerGap)},
        {cell, cell});
    Image& face = corner.gameObject().AddComponent<Image>();
    face.color = colors::Seat(color);
    face.cornerRadius = 28.0f;
    corner.gameObject().AddComponent<Button>().targetGraphic = &face;
    // The radius is half the side, 0.32 against 0.64 of the cell, so the yard is a circle.
    Image& hole =
        CreatePanel(corner.gameObject(), "Yard", glm::vec4(1.0f, 1.0f, 1.0f, 0.85f), cell * 0.32f);
    // The yard covers the middle of the corner's button, so it must not catch the taps meant for
    // it.
    hole.raycastTarget = false;
    hole.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                              {cell * 0.64f, cell * 0.64f});
    corners[i] = &corner.gameObject();
  }

  // One option per seat and colour; seat 1's options carry the corners' buttons.
  const int step = seats == 2 ? 2 : 1;
  std::vector<std::array<Property_Token*, 4>> options(static_cast<std::size_t>(seats));
  for (int s = 0; s < seats; ++s) {
    for (std::size_t i = 0; i < kClockwise.size(); ++i) {
      // A corner carries one Property_Token for each seat, so looking the component up on the
      // corner would not tell the seats apart. The options table keeps them by seat and corner.
      auto& option = corners[i]->AddComponent<Property_Token>();
      option.playerSelectionContainerName = "Player " + std::to_string(s + 1);
      option.gotiColor = kClockwise[i];
      option.tokenSelectionImg = &SeatBadge(*corners[i], s + 1, kClockwise[i]);
      option.tokenHolderParent = switchers[static_cast<std::size_t>(s)];
      // Only seat 1 chooses by tapping; the other seats' options get no button and follow from
      // seat 1's choice.
      if (s == 0) option.tokenButton = corners[i]->GetComponent<Button>();
      options[static_cast<std::size_t>(s)][i] = &option;
    }
  }
  auto& collector = layout.AddComponent<Property_TokenCollector>();
  for (std::size_t i = 0; i < kClockwise.size(); ++i) {
    Property_Token& first = *options[0][i];
    for (int s = 1; s < seats; ++s) {
      // Counts on from seat 1's corner and wraps round. With three seats and seat 1 on Yellow (2),
      // seat 2 gets 3, Blue, and seat 3 gets 4 % 4 = 0, Red. With two seats and seat 1 on Red (0),
      // seat 2 gets 2, Yellow.
      const std::size_t at = (i + static_cast<std::size_t>(s * step)) % kClockwise.size();
      first.alternativeToken.emplace_back(options[static_cast<std::size_t>(s)][at]);
    }
    // Added only after its alternatives are filled in, in clockwise order from Red.
    collector.playersFramework.emplace_back(first);
  }
  // Keeps seat order, seat 1 first, the same order as the alternatives above.
  for (Property_PlayerSwitcher* seat : switchers) collector.playersSwitcher.emplace_back(seat);
  collector.nameChangingMenuButton = nameButton;
  return collector;
}

}  // namespace content::menu
