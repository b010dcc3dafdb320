/*
 * Chooses one of three looks for a daily card from two flags of its reward, and draws the button
 * pills and the check mark in code. DailyCardLook::Update does the whole pass afresh on each call:
 * it pairs the panel's views with its shown rewards by index, turns the reward into a state, and
 * writes colours, text and badge visibility through the card's DailyCardParts. It keeps nothing
 * between calls, so a change in a reward's flags shows at the next update with no notice sent.
 */
#include "content/economy/DailyCardLook.h"

#include "content/economy/ScreenParts.h"
#include "content/theme/Theme.h"
#include "engine/core/GameObject.h"

namespace content::economy {

using engine::ui::Sprite;
using engine::ui::SpriteRef;

namespace {

constexpr glm::vec2 kPillSize{300.0f, 100.0f};
constexpr glm::vec4 kClaimedFace{0.10f, 0.13f, 0.22f, 1.0f};
constexpr glm::vec4 kMutedCoin{0.55f, 0.58f, 0.66f, 0.7f};

SpriteRef Pill(const char* name, glm::vec4 color) {
  return Sprite::FromDrawing(
      name,
      [color](engine::Painter& p, const engine::Rect& r, glm::vec4 tint) {
        // Multiplying by the tint lets the button's own colour changes reach the picture; a white
        // tint leaves the pill as given.
        p.FillRoundedRect(r, r.h * 0.45f, color * tint);
      },
      kPillSize);
}

}  // namespace

DailyCardState StateOf(const game::rewards::Rewards& reward) {
  // Claimed is tested first, so a reward with both flags set counts as claimed.
  if (reward.rewardIsClaimed) return DailyCardState::Claimed;
  return reward.canClaimReward ? DailyCardState::Claimable : DailyCardState::Locked;
}

SpriteRef DailyClaimPicture() {
  static const SpriteRef sprite = Pill("DailyClaim", theme::kSuccess);
  return sprite;
}

SpriteRef DailyLockedPicture() {
  static const SpriteRef sprite = Pill("DailyLocked", theme::kNeutral);
  return sprite;
}

SpriteRef CheckMarkPicture() {
  static const SpriteRef sprite = Sprite::FromDrawing(
      "DailyCheck",
      [](engine::Painter& p, const engine::Rect& r, glm::vec4 tint) {
        const glm::vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        const float radius = std::min(r.w, r.h) * 0.5f;
        p.FillCircle(c, radius, theme::kSuccess * tint);
        const float width = radius * 0.22f;
        // The y axis points down: with a radius of 48 the elbow lies 17.28 below the centre, the
        // lowest point of the mark.
        const glm::vec2 elbow = c + glm::vec2(-0.12f, 0.36f) * radius;
        p.DrawLine(c + glm::vec2(-0.5f, 0.0f) * radius, elbow, width, theme::kText * tint);
        p.DrawLine(elbow, c + glm::vec2(0.5f, -0.4f) * radius, width, theme::kText * tint);
      },
      {96.0f, 96.0f});
  return sprite;
}

void DailyCardLook::Update(float) {
  game::rewards::DailyRewardSystem* ladder = panel.Get();
  if (ladder == nullptr) return;
  std::vector<game::rewards::Rewards>& shown = ladder->ShownRewards();
  // Stops at the shorter list, so a view without a reward keeps its last look.
  for (std::size_t i = 0; i < ladder->views.size() && i < shown.size(); ++i) {
    game::rewards::RewardView* view = ladder->views[i].Get();
    DailyCardParts* parts = view != nullptr ? view->GetComponent<DailyCardParts>() : nullptr;
    if (parts == nullptr) continue;
    const DailyCardState state = StateOf(shown[i]);
    if (auto* rim = parts->rim.Get())
      rim->color = state == DailyCardState::Claimable ? kGold : kCard;
    if (auto* face = parts->face.Get()) {
      face->color = state == DailyCardState::Claimed ? kClaimedFace : kCard;
    }
    if (auto* coin = parts->coin.Get()) {
      coin->color = state == DailyCardState::Claimable ? glm::vec4(1.0f) : kMutedCoin;
    }
    if (auto* badge = parts->badge.Get()) {
      badge->gameObject().SetActive(state == DailyCardState::Claimed);
    }
    if (auto* label = parts->buttonLabel.Get()) {
      label->text = state == DailyCardState::Claimed     ? "Claimed"
                    : state == DailyCardState::Claimable ? "Claim"
                                                         : "Locked";
      label->color = state == DailyCardState::Claimable ? theme::kText : theme::kMutedText;
    }
  }
  if (auto* caption = countdownCaption.Get())
    caption->gameObject().SetActive(!ladder->isTimeCompleted);
}

}  // namespace content::economy
