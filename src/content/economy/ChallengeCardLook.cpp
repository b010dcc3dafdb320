#include "content/economy/ChallengeCardLook.h"

#include <array>

#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::economy {

using engine::ui::Sprite;
using engine::ui::SpriteRef;

namespace {

constexpr glm::vec4 kAmber{0.96f, 0.62f, 0.13f, 1.0f};
constexpr glm::vec4 kMarkDisc{1.0f, 1.0f, 1.0f, 1.0f};
// Canvas units kept free at the button's left for the picture's mark.
constexpr float kMarkSpace = 84.0f;
// Small enough that "Watch ad" fits beside the mark with a margin.
constexpr float kLabelSize = 40.0f;

// The two pictures share their shape: a pill in the state's colour with a white disc at its
// left end, and the state's mark on the disc. Every colour is multiplied by the tint, so the
// button's pressed and disabled looks (and its shadow) apply to the whole picture.
struct MarkedPill {
  glm::vec2 center;
  float radius;
};

MarkedPill PaintPill(engine::Painter& painter, const engine::Rect& r, glm::vec4 color,
                     glm::vec4 tint) {
  painter.FillRoundedRect(r, r.h * 0.45f, color * tint);
  const MarkedPill disc{{r.x + r.h * 0.5f, r.y + r.h * 0.5f}, r.h * 0.32f};
  painter.FillCircle(disc.center, disc.radius, kMarkDisc * tint);
  return disc;
}

glm::vec2 On(const MarkedPill& disc, float x, float y) {
  return disc.center + glm::vec2(x, y) * disc.radius;
}

// Green, with a check mark.
void PaintClaim(engine::Painter& painter, const engine::Rect& r, glm::vec4 tint) {
  const glm::vec4 green = theme::kSuccess * tint;
  const MarkedPill disc = PaintPill(painter, r, theme::kSuccess, tint);
  const float width = disc.radius * 0.26f;
  const glm::vec2 elbow = On(disc, -0.12f, 0.42f);
  painter.DrawLine(On(disc, -0.5f, 0.02f), elbow, width, green);
  painter.DrawLine(elbow, On(disc, 0.52f, -0.38f), width, green);
}

// Amber, with a play triangle.
void PaintWatchAd(engine::Painter& painter, const engine::Rect& r, glm::vec4 tint) {
  const MarkedPill disc = PaintPill(painter, r, kAmber, tint);
  const std::array<glm::vec2, 3> play{On(disc, -0.3f, -0.5f), On(disc, -0.3f, 0.5f),
                                      On(disc, 0.55f, 0.0f)};
  painter.FillPolygon(play, kAmber * tint);
}

constexpr glm::vec2 kPictureSize{300.0f, 100.0f};

}  // namespace

SpriteRef ClaimButtonPicture() {
  return Sprite::FromDrawing("ClaimButton", PaintClaim, kPictureSize);
}

SpriteRef WatchAdButtonPicture() {
  return Sprite::FromDrawing("WatchAdButton", PaintWatchAd, kPictureSize);
}

void ChallengeButtonLabels::Awake() {
  if (const game::rewards::ChallengeSystem* cards = panel.Get()) {
    for (const auto& ref : cards->views) {
      const engine::ui::Button* button = ref ? ref->claimButton.Get() : nullptr;
      engine::Transform* label =
          button != nullptr ? button->gameObject().transform().Find("Label") : nullptr;
      auto* text =
          label != nullptr ? label->gameObject().GetComponent<engine::ui::Text>() : nullptr;
      labels_.push_back(text != nullptr ? engine::Ref<engine::ui::Text>(*text)
                                        : engine::Ref<engine::ui::Text>());
    }
  }
  Refresh();
}

void ChallengeButtonLabels::Refresh() {
  const game::rewards::ChallengeSystem* cards = panel.Get();
  if (cards == nullptr) return;
  for (std::size_t i = 0; i < labels_.size() && i < cards->views.size(); ++i) {
    const game::rewards::ChallengeView* card = cards->views[i].Get();
    engine::ui::Text* text = labels_[i].Get();
    const engine::ui::Button* button = card != nullptr ? card->claimButton.Get() : nullptr;
    if (text == nullptr || button == nullptr) continue;
    const bool done = !button->interactable;
    const char* wanted = done ? "Done" : card->canClaimChallenge ? "Claim" : "Watch ad";
    if (text->text == wanted) continue;
    text->text = wanted;
    text->color = done ? theme::kMutedText : theme::kText;
  }
}

void DressClaimButton(game::rewards::ChallengeView& view, engine::ui::Button& button) {
  if (auto* face = button.GetComponent<engine::ui::Image>()) {
    face->color = glm::vec4(1.0f);
    face->cacheDrawing = true;
    view.claimButtonImage = *face;
  }
  engine::Transform* labelObject = button.gameObject().transform().Find("Label");
  if (labelObject == nullptr) return;
  if (auto* rect = labelObject->gameObject().GetComponent<engine::ui::RectTransform>()) {
    rect->sizeDelta = {-kMarkSpace, 0.0f};
    rect->anchoredPosition = {kMarkSpace * 0.5f, 0.0f};
  }
  if (auto* text = labelObject->gameObject().GetComponent<engine::ui::Text>()) {
    text->fontSize = kLabelSize;
  }
}

}  // namespace content::economy
