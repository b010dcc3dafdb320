/*
 * Draws the text of an object's TextMesh on a rounded pill that keeps its world size, with an
 * optional coin before it and a glow while its seat has the chance. Draw decides whether the tag
 * shows, converts world sizes to pixels, shortens the text and builds a key for the finished
 * picture. Paint does the drawing, either into that picture or straight to the screen, so both
 * routes give the same tag. Draw's frame and Shortened's room both rely on the paddings Paint
 * uses, so these must change together.
 */
#include "content/look/NameTagLook.h"

#include <algorithm>

#include "content/look/Palette.h"
#include "content/look/SeatColors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureKey.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCut.h"
#include "engine/render/WorldView.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"

namespace look {

void NameTagLook::Awake() {
  drawOrder.sortingLayer = layer::kLabels;
}

namespace {

// The label as drawn on a pill at most `widest` pixels wide (with its padding); unlimited when
// `widest` is not positive.
std::string Shortened(engine::Painter& painter, const std::string& label, float size,
                      float widest) {
  const float room = widest - size * 1.2f;  // the pill's padding at both ends
  const auto fits = [&](const std::string& text) {
    return painter.MeasureText(text, size, true).x <= room;
  };
  return widest <= 0.0f || fits(label) ? label : engine::CutWithEllipsis(label, fits);
}

}  // namespace

void NameTagLook::Draw(engine::Painter& painter, const engine::Camera& camera) {
  const auto* label = GetComponent<engine::TextMesh>();
  if (label == nullptr || label->text.empty()) return;
  const game::match::GameManager* match = game::match::GameManager::Instance();
  // White means no filter, and without a running match the tag is drawn regardless.
  if (onlyWithTokensOf != game::match::GotiColor::White && match != nullptr) {
    const auto& tokens = match->Gotis();
    const bool seated = std::any_of(tokens.begin(), tokens.end(), [&](const auto& token) {
      return token && token->gotiColor == onlyWithTokensOf;
    });
    if (!seated) return;
  }
  const engine::WorldView view(camera);
  const float size = view.ToPixels(label->characterSize * transform().LossyScale().y);
  if (size < 4.0f) return;
  const glm::vec2 c = view.ToScreen(transform().Position());
  const float icon = coin ? size * 1.1f : 0.0f;
  // The coin's share is taken off first, since Shortened allows only for the pill's padding. An
  // unset `widest` gives zero or less here, which Shortened treats as unlimited.
  const std::string shown = Shortened(painter, label->text, size, view.ToPixels(widest) - icon);
  const glm::vec2 text = painter.MeasureText(shown, size, true);
  const bool hasChance =
      seat != game::match::GotiColor::White && match != nullptr && match->currentGotiColor == seat;
  // The pill and its glow, with a pixel for the rims.
  const engine::Rect frame = engine::PictureRect(
      c, glm::vec2(text.x * 0.5f + size * 0.8f + icon * 0.5f, text.y * 0.5f + size * 0.45f) + 2.0f);
  const glm::vec2 origin(frame.x, frame.y);
  // The centre is keyed relative to the frame, not the screen. The measured text size is left out
  // because it follows from the text and `size`.
  const std::uint64_t key = engine::PictureKey()
                                .Add("name tag")
                                .Add(shown)
                                .Add(c - origin)
                                .Add(size)
                                .Add(hasChance)
                                .Add(label->color)
                                .Add(static_cast<int>(seat))
                                .Add(background)
                                .Add(coin)
                                .Value();
  if (painter.DrawPicture(key, frame, [&](engine::Painter& p) {
        Paint(p, shown, c - origin, size, text, hasChance, label->color);
      })) {
    return;
  }
  Paint(painter, shown, c, size, text, hasChance, label->color);
}

void NameTagLook::Paint(engine::Painter& painter, const std::string& label, glm::vec2 c, float size,
                        glm::vec2 text, bool hasChance, glm::vec4 textColor) const {
  const float padX = size * 0.6f;
  const float padY = size * 0.25f;
  const float icon = coin ? size * 1.1f : 0.0f;  // the coin's diameter and the gap after it
  // With size 20, text 100 wide and a coin, the icon takes 22 and each padding 12, so the pill is
  // 146 wide and starts 73 left of the centre.
  const engine::Rect pill{c.x - text.x * 0.5f - padX - icon * 0.5f, c.y - text.y * 0.5f - padY,
                          text.x + padX * 2.0f + icon, text.y + padY * 2.0f};
  if (hasChance) {
    const float glow = size * 0.18f;
    painter.FillRoundedRect(
        {pill.x - glow, pill.y - glow, pill.w + glow * 2.0f, pill.h + glow * 2.0f},
        pill.h * 0.5f + glow, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f));
  }
  painter.FillRoundedRect(pill, pill.h * 0.5f,
                          hasChance ? Darker(SeatColor(seat), 0.25f) : background);
  if (coin) {
    const glm::vec2 at{pill.x + pill.h * 0.5f, c.y};
    const float r = pill.h * 0.36f;
    painter.FillCircle(at, r, glm::vec4(0.80f, 0.55f, 0.08f, 1.0f));
    painter.FillCircle(at, r * 0.78f, glm::vec4(1.00f, 0.80f, 0.20f, 1.0f));
    painter.FillCircle(at - glm::vec2(r * 0.25f), r * 0.28f, glm::vec4(1.0f, 0.95f, 0.70f, 0.9f));
  }
  // Moving the text right by half the icon leaves the coin's room on the left and the plain
  // padding on the right.
  painter.DrawText(label, {c.x + icon * 0.5f, c.y - text.y * 0.5f}, size, textColor,
                   engine::TextAlign::Center, true);
}

}  // namespace look
