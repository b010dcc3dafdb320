/*
 * Paints the whole result panel anew on each draw, from the winner tags, the result texts and the
 * die's revealed secret. It first gathers what there is to show, then sizes the card from that,
 * and finally paints downwards with a running y. The height sum and the steps of y describe the
 * same layout, so a change to one needs the same change in the other.
 */
#include "content/look/ResultPanelLook.h"

#include <algorithm>
#include <optional>
#include <string>

#include "content/look/Palette.h"
#include "content/look/SeatColors.h"
#include "content/look/SeatName.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCut.h"
#include "game/match/MatchDriver.h"
#include "game/match/WinManager.h"

namespace look {

namespace {

constexpr glm::vec4 kCard{0.13f, 0.15f, 0.25f, 0.96f};
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.18f, 1.0f};

// Gives null for a text that is missing, inactive or empty, so the caller tests one pointer both
// to reserve room and to draw.
const engine::TextMesh* Shown(const engine::Ref<engine::TextMesh>& label) {
  const engine::TextMesh* text = label.Get();
  return text != nullptr && text->gameObject().ActiveInHierarchy() && !text->text.empty() ? text
                                                                                          : nullptr;
}

// The icon's name has to begin with the colour's name; whatever follows it is ignored. White means
// that no playing colour matched.
game::match::GotiColor ColorOfTag(const std::string& tokenIcon) {
  for (game::match::GotiColor c : game::match::kPlayingColors) {
    if (tokenIcon.rfind(std::string(game::match::getGotiNameFromColor(c)), 0) == 0) return c;
  }
  return game::match::GotiColor::White;
}

// Reads only the last character, so "Place3" gives 3, while a bare "Place" or a name ending in 0
// or a letter gives the fallback.
int PlaceOfIcon(const std::string& sprite, int fallback) {
  if (sprite.size() > 5 && sprite.rfind("Place", 0) == 0) {
    const char digit = sprite.back();
    if (digit >= '1' && digit <= '9') return digit - '0';
  }
  return fallback;
}

void Medal(engine::Painter& painter, glm::vec2 c, float r, int place) {
  const glm::vec4 colors[] = {
      kGold, {0.80f, 0.83f, 0.88f, 1.0f}, {0.84f, 0.52f, 0.26f, 1.0f}, {0.55f, 0.58f, 0.66f, 1.0f}};
  // Places from the fourth on share the last colour: place 6 is clamped to 4 and takes index 3,
  // while the medal still shows the number 6.
  const glm::vec4 medal = colors[std::clamp(place, 1, 4) - 1];
  painter.FillCircle(c, r, Darker(medal, 0.25f));
  painter.FillCircle(c, r * 0.82f, medal);
  const std::string text = std::to_string(place);
  const glm::vec2 extent = painter.MeasureText(text, r * 1.2f, true);
  painter.DrawText(text, {c.x, c.y - extent.y * 0.5f}, r * 1.2f, Darker(medal, 0.6f),
                   engine::TextAlign::Center, true);
}

}  // namespace

void ResultPanelLook::Awake() {
  drawOrder.sortingLayer = layer::kLabels;
  // The high order puts the panel over drawables of the same layer that have a lower one.
  drawOrder.order = 1000;
}

void ResultPanelLook::Draw(engine::Painter& painter, const engine::Camera& /*camera*/) {
  const game::match::WinManager* results = game::match::WinManager::Instance();
  if (results == nullptr) return;
  const glm::vec2 screen(painter.Size());
  painter.FillRect({0.0f, 0.0f, screen.x, screen.y}, glm::vec4(0.04f, 0.05f, 0.1f, 0.55f));

  // Winner tags: the children of the tag container, in the order they were ranked.
  struct Line {
    int place;
    game::match::GotiColor color;
    std::string name;
  };
  std::vector<Line> lines;
  if (const engine::GameObject* container = results->winnerTagContainer.Get()) {
    for (const engine::Transform* child : container->transform().Children()) {
      const auto* tag = child->gameObject().GetComponent<game::match::Property_WinnerTag>();
      if (tag == nullptr) continue;
      const engine::TextMesh* name = tag->nameText.Get();
      const game::match::GotiColor seat = ColorOfTag(tag->tokenIcon);
      // A recognised seat is named from the preferences; the tag's own text serves only when the
      // icon gave no colour, and a tag without a text gets an empty name.
      const std::string shown = seat != game::match::GotiColor::White ? ShownSeatName(seat)
                                : name != nullptr                     ? name->text
                                                                      : "";
      // Without a usable place icon the tag's position decides: with two lines already gathered,
      // the next one gets place 3.
      lines.push_back(
          {PlaceOfIcon(tag->winnerFeedbackIcon, static_cast<int>(lines.size()) + 1), seat, shown});
    }
  }
  const engine::TextMesh* title = Shown(results->winFeedbackText);
  const engine::TextMesh* amount = Shown(results->winAmountText);
  // The die's secret, revealed with the result: anyone can check the match's rolls with it.
  const game::match::MatchDriver* driver = game::match::MatchDriver::Instance();
  const std::optional<std::string> secret =
      driver != nullptr ? driver->RevealedSecret() : std::nullopt;

  // All sizes derive from this unit, and the factor 0.6 keeps a wide screen from inflating it. At
  // 1080 x 1920 it is min(1080, 1152) / 12 = 90, at 1920 x 1080 it is min(1920, 648) / 12 = 54.
  const float unit = std::min(screen.x, screen.y * 0.6f) / 12.0f;
  const float rowH = unit * 1.5f;
  const float cardW = std::min(screen.x * 0.86f, unit * 11.0f);
  // The rows start 2.6 units down, so 3.2 leaves 0.6 below the last block. With a unit of 90 and
  // four rows this is 288 + 540 = 828; the amount adds 144 and the secret 171.
  const float cardH = unit * 3.2f + rowH * static_cast<float>(lines.size()) +
                      (amount != nullptr ? unit * 1.6f : 0.0f) + (secret ? unit * 1.9f : 0.0f);
  // The card is centred a little above the middle, at 42 percent of the screen's height.
  const engine::Rect card{(screen.x - cardW) * 0.5f, screen.y * 0.42f - cardH * 0.5f, cardW, cardH};
  painter.FillRoundedRect({card.x, card.y + unit * 0.2f, card.w, card.h}, unit * 0.6f,
                          glm::vec4(0.0f, 0.0f, 0.0f, 0.35f));
  painter.FillRoundedRect(card, unit * 0.6f, kCard);

  // The title's text serves as the key for translation, with "Results" in its place when no title
  // is shown.
  const std::string heading =
      engine::i18n::Translate(title != nullptr ? title->text : engine::i18n::N_("Results"));
  const float titleSize = unit * 1.1f;
  painter.DrawText(heading, {card.x + card.w * 0.5f + 2.0f, card.y + unit * 0.8f + 2.0f}, titleSize,
                   glm::vec4(0.0f, 0.0f, 0.0f, 0.5f), engine::TextAlign::Center, true);
  painter.DrawText(heading, {card.x + card.w * 0.5f, card.y + unit * 0.8f}, titleSize, kGold,
                   engine::TextAlign::Center, true);

  float y = card.y + unit * 2.6f;
  for (const Line& line : lines) {
    const engine::Rect row{card.x + unit * 0.6f, y, card.w - unit * 1.2f, rowH - unit * 0.3f};
    painter.FillRoundedRect(row, row.h * 0.5f, glm::vec4(1.0f, 1.0f, 1.0f, 0.08f));
    const float cy = row.y + row.h * 0.5f;
    Medal(painter, {row.x + row.h * 0.5f, cy}, row.h * 0.42f, line.place);
    const glm::vec4 seat = SeatColor(line.color);
    painter.FillCircle({row.x + row.h * 1.5f, cy}, row.h * 0.32f, glm::vec4(1.0f));
    painter.FillCircle({row.x + row.h * 1.5f, cy}, row.h * 0.25f, seat);
    // A long name is drawn smaller, down to three quarters, then ends with an ellipsis.
    const float room = row.w - row.h * 2.7f;
    const float fullSize = unit * 0.75f;
    const float width = painter.MeasureText(line.name, fullSize, true).x;
    // With a full size of 67.5 and room for 529, a name 600 wide is drawn at about 59.5. One 800
    // wide would need 44.7, stops at the floor of 50.6 and is then still too wide, so it is cut.
    const float textSize =
        width > room ? std::max(fullSize * 0.75f, fullSize * room / width) : fullSize;
    // Measures at the reduced size, so a name that fits after shrinking is not cut.
    const auto fits = [&](const std::string& text) {
      return painter.MeasureText(text, textSize, true).x <= room;
    };
    const std::string name = fits(line.name) ? line.name : engine::CutWithEllipsis(line.name, fits);
    const glm::vec2 extent = painter.MeasureText(name, textSize, true);
    painter.DrawText(name, {row.x + row.h * 2.2f, cy - extent.y * 0.5f}, textSize, glm::vec4(1.0f),
                     engine::TextAlign::Left, true);
    y += rowH;
  }
  if (amount != nullptr) {
    const float size = unit * 0.9f;
    const glm::vec2 extent = painter.MeasureText(amount->text, size, true);
    const float cx = card.x + card.w * 0.5f;
    const float cy = y + unit * 0.5f;
    // The coin goes left of the measured text and the text moves 0.2 units right, which leaves 0.4
    // units between the coin's edge and the first character.
    painter.FillCircle({cx - extent.x * 0.5f - unit * 0.6f, cy + extent.y * 0.5f}, unit * 0.4f,
                       kGold);
    painter.DrawText(amount->text, {cx + unit * 0.2f, cy}, size, glm::vec4(1.0f),
                     engine::TextAlign::Center, true);
    y += unit * 1.6f;
  }
  if (secret) {
    // "Dice seed" and the 64 hexadecimal characters in two lines of 32.
    const float size = unit * 0.42f;
    const float cx = card.x + card.w * 0.5f;
    const glm::vec4 muted(1.0f, 1.0f, 1.0f, 0.6f);
    painter.DrawText(engine::i18n::Translate("Dice seed"), {cx, y + unit * 0.1f}, size, muted,
                     engine::TextAlign::Center, true);
    // Splitting by the real length keeps every character: an odd one would go to the second line.
    const std::size_t half = secret->size() / 2;
    painter.DrawText(secret->substr(0, half), {cx, y + unit * 0.65f}, size, muted,
                     engine::TextAlign::Center, false);
    painter.DrawText(secret->substr(half), {cx, y + unit * 1.15f}, size, muted,
                     engine::TextAlign::Center, false);
  }
}

}  // namespace look
