/*
 * Builds the recurring pieces of the menu's look from engine UI objects: tinted seats, placed
 * rectangles, pictures, panel shells, cards, round buttons and section labels. The builders hang
 * new objects under the parent they are given and return references or pointers to them, so the
 * caller can place or fill them further. BuildPanel gets its back button from RoundIconButton, and
 * both button builders get their icons from Picture and wrap the caller's action so that the click
 * sound comes first. Offsets are in canvas units, with y growing downwards.
 */
#include "content/menu/MenuKit.h"

#include "content/look/SeatColors.h"
#include "content/menu/MenuArt.h"
#include "content/panels/PanelKit.h"
#include "content/theme/Theme.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Widgets.h"

namespace content::menu {

using namespace engine::ui;

glm::vec4 colors::Seat(game::match::GotiColor color) {
  const glm::vec4 board = look::SeatColor(color);
  // Scaling and then lifting pulls strong colours in and dark ones up: a red or green channel of
  // 1.0 becomes 0.94 and one of 0 becomes 0.12, while blue ends at 0.98 and 0.16. Channels from 0
  // to 1 therefore stay in that range.
  const glm::vec3 soft = glm::vec3(board) * 0.82f + glm::vec3(0.12f, 0.12f, 0.16f);
  return {soft, board.a};
}

namespace {

// Cut off the top of the column by BuildPanel. The header's parts must end above it: the back
// button does at 44 + 128 = 172 and the title at 40 + 136 = 176.
constexpr float kHeaderHeight = 200.0f;

}  // namespace

WidgetStyle Style(glm::vec4 accent) {
  // Works on a copy, so the shared theme keeps its own accent.
  WidgetStyle style = theme::kWidgets;
  style.accent = accent;
  return style;
}

RectTransform& PlaceRect(engine::GameObject& parent, std::string name, glm::vec2 anchor,
                         glm::vec2 topLeft, glm::vec2 size) {
  RectTransform& rt = CreateRect(parent, std::move(name));
  // With both anchors on one point the parent's size adds nothing, so sizeDelta is the whole size,
  // and the zero pivot makes anchoredPosition the top-left corner.
  rt.anchorMin = rt.anchorMax = anchor;
  rt.pivot = {0.0f, 0.0f};
  rt.anchoredPosition = topLeft;
  rt.sizeDelta = size;
  return rt;
}

Image& Picture(engine::GameObject& parent, std::string name, SpriteRef sprite, glm::vec4 tint) {
  Image& image = CreatePanel(parent, std::move(name), tint, 0.0f);
  image.sprite = std::move(sprite);
  image.preserveAspect = true;
  // The picture takes no presses itself, so an icon leaves them to the button it sits on.
  image.raycastTarget = false;
  image.cacheDrawing = true;
  return image;
}

PanelParts BuildPanel(engine::GameObject& root, std::string name, std::string title,
                      std::function<void()> onBack) {
  PanelParts parts;
  RectTransform& panel = CreateRect(root, std::move(name));
  panel.Stretch();
  parts.panel = &panel.gameObject();
  // The column: the reference width, the full height, in the middle of any screen.
  RectTransform& column = CreateRect(panel.gameObject(), "Column");
  column.anchorMin = {0.5f, 0.0f};
  column.anchorMax = {0.5f, 1.0f};
  // The anchors meet horizontally, so x is the full width; vertically they span the parent, so 0
  // adds nothing to its height.
  column.sizeDelta = {kColumnWidth, 0.0f};
  Button& back = RoundIconButton(column.gameObject(), "BackButton", art::BackIcon(),
                                 colors::kCardLight, 128.0f, std::move(onBack));
  // Has to follow RoundIconButton, which creates the "Icon" child that this call looks up.
  SetRightToLeftIcon(back, art::ForwardIcon());
  RectTransform& backRect = *back.GetComponent<RectTransform>();
  backRect.anchorMin = backRect.anchorMax = {0.0f, 0.0f};
  backRect.pivot = {0.0f, 0.0f};
  backRect.anchoredPosition = {48.0f, 44.0f};
  parts.backButton = &back;
  Text& heading = CreateLabel(column.gameObject(), "Title", std::move(title), 62.0f, theme::kText,
                              TextAnchor::MiddleCenter);
  heading.bold = true;
  RectTransform& headingRect = *heading.GetComponent<RectTransform>();
  headingRect.anchorMin = {0.0f, 0.0f};
  headingRect.anchorMax = {1.0f, 0.0f};
  headingRect.pivot = {0.5f, 0.0f};
  headingRect.anchoredPosition = {0.0f, 40.0f};
  // Takes 180 off each side, which clears the back button ending at 48 + 128 = 176 and keeps the
  // title centred in the column.
  headingRect.sizeDelta = {-360.0f, 136.0f};
  RectTransform& body = CreateRect(column.gameObject(), "Body");
  body.Stretch();
  // Shortening a stretched rectangle takes half from each end, so it also moves down by half the
  // header. In a column 1920 high the body is 1720 high with its centre at 1060, and so runs from
  // 200 to 1920.
  body.anchoredPosition = {0.0f, kHeaderHeight * 0.5f};
  body.sizeDelta = {0.0f, -kHeaderHeight};
  parts.body = &body.gameObject();
  return parts;
}

Button& CardButton(engine::GameObject& parent, std::string name, std::string label,
                   std::string detail, glm::vec4 color, SpriteRef icon, glm::vec2 size,
                   std::function<void()> action) {
  RectTransform& rt = CreateRect(parent, std::move(name));
  rt.sizeDelta = size;
  // Gives the height to a parent layout group as well; sizeDelta alone serves a card that is
  // placed by hand.
  rt.gameObject().AddComponent<LayoutElement>().preferredHeight = size.y;
  Image& face = rt.gameObject().AddComponent<Image>();
  face.color = color;
  face.cornerRadius = 44.0f;
  rt.gameObject().AddComponent<Shadow>().offset = {0.0f, 10.0f};
  Button& button = rt.gameObject().AddComponent<Button>();
  button.targetGraphic = &face;
  // A lighter band along the top gives the card some depth.
  Image& shine = CreatePanel(rt.gameObject(), "Shine", glm::vec4(1.0f, 1.0f, 1.0f, 0.10f), 40.0f);
  shine.raycastTarget = false;
  RectTransform& shineRect = *shine.GetComponent<RectTransform>();
  shineRect.anchorMin = {0.0f, 0.0f};
  shineRect.anchorMax = {1.0f, 0.5f};
  shineRect.sizeDelta = {-16.0f, -8.0f};
  shineRect.anchoredPosition = {0.0f, 6.0f};
  // Leaves 24 above and below the centred badge; half of this value as corner radius makes it a
  // circle.
  const float badge = size.y - 48.0f;
  Image& circle =
      CreatePanel(rt.gameObject(), "Badge", glm::vec4(1.0f, 1.0f, 1.0f, 0.22f), badge * 0.5f);
  circle.raycastTarget = false;
  circle.GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {28.0f, 0.0f}, {badge, badge});
  if (icon) {
    Image& image = Picture(circle.gameObject(), "Icon", std::move(icon));
    image.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                               {badge * 0.6f, badge * 0.6f});
  }
  const float textLeft = badge + 64.0f;
  Text& title = CreateLabel(rt.gameObject(), "Label", std::move(label), 60.0f, theme::kText,
                            TextAnchor::LowerLeft);
  title.bold = true;
  RectTransform& titleRect = *title.GetComponent<RectTransform>();
  titleRect.anchorMin = {0.0f, 0.0f};
  titleRect.anchorMax = {1.0f, 0.56f};
  // The width loses textLeft on the left and 24 on the right, and the shift below moves the centre
  // to match. For a card 1000 by 200, badge is 152 and textLeft 216, so the text is 760 wide,
  // centred at 596, and runs from 216 to 976.
  titleRect.sizeDelta = {-textLeft - 24.0f, 0.0f};
  titleRect.anchoredPosition = {(textLeft - 24.0f) * 0.5f, 0.0f};
  // With a detail line, the label sits at the bottom of the upper 56% and the detail hangs from
  // 58%, so the two stay close together at any card height. Without one, the label takes the full
  // height and is centred vertically.
  if (!detail.empty()) {
    Text& line = CreateLabel(rt.gameObject(), "Detail", std::move(detail), 38.0f,
                             glm::vec4(1.0f, 1.0f, 1.0f, 0.82f), TextAnchor::UpperLeft);
    RectTransform& lineRect = *line.GetComponent<RectTransform>();
    lineRect.anchorMin = {0.0f, 0.58f};
    lineRect.anchorMax = {1.0f, 1.0f};
    lineRect.sizeDelta = {-textLeft - 24.0f, 0.0f};
    lineRect.anchoredPosition = {(textLeft - 24.0f) * 0.5f, 0.0f};
  } else {
    titleRect.anchorMax = {1.0f, 1.0f};
    title.alignment = TextAnchor::MiddleLeft;
  }
  // The button owns the action from here on. An empty action is allowed and leaves just the click
  // sound.
  button.onClick.AddListener([run = std::move(action)] {
    panels::PlayClick();
    if (run) run();
  });
  return button;
}

void SetRightToLeftIcon(Button& button, SpriteRef icon) {
  // Relies on the child name used by RoundIconButton; a button without such a child, or whose
  // child has no Image, is left as it is.
  if (engine::Transform* child = button.transform().Find("Icon")) {
    if (Image* image = child->gameObject().GetComponent<Image>()) {
      image->rightToLeftSprite = std::move(icon);
    }
  }
}

Button& RoundIconButton(engine::GameObject& parent, std::string name, SpriteRef icon,
                        glm::vec4 color, float diameter, std::function<void()> action) {
  RectTransform& rt = CreateRect(parent, std::move(name));
  rt.sizeDelta = {diameter, diameter};
  Image& face = rt.gameObject().AddComponent<Image>();
  face.color = color;
  // Half the diameter as radius turns the square face into a circle; the icon scales with it, at
  // 0.52 of the diameter.
  face.cornerRadius = diameter * 0.5f;
  rt.gameObject().AddComponent<Shadow>().offset = {0.0f, 6.0f};
  Button& button = rt.gameObject().AddComponent<Button>();
  button.targetGraphic = &face;
  Image& image = Picture(rt.gameObject(), "Icon", std::move(icon));
  image.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                             {diameter * 0.52f, diameter * 0.52f});
  button.onClick.AddListener([run = std::move(action)] {
    panels::PlayClick();
    if (run) run();
  });
  return button;
}

Text& SectionLabel(engine::GameObject& parent, std::string name, std::string text, float height) {
  Text& label = CreateLabel(parent, std::move(name), std::move(text), 46.0f, theme::kMutedText,
                            TextAnchor::MiddleLeft);
  label.bold = true;
  label.gameObject().AddComponent<LayoutElement>().preferredHeight = height;
  return label;
}

}  // namespace content::menu
