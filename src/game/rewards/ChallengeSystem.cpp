/*
 * Runs a row of challenge cards whose counters and claimed marks live in the preference store.
 * Awake builds the cards, and the other methods treat views[i] as the card of
 * challengeProperties[i]. A press goes to ClaimChallenge, which either stores the claim and lets
 * UpdateUIAndStats and NewChallenge refill the card, or asks for a rewarded ad that sets
 * canClaimChallenge. Update redraws the button pictures from that flag on each frame.
 */
#include "game/rewards/ChallengeSystem.h"

#include <algorithm>

#include "engine/i18n/Localization.h"
#include "engine/log/Log.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::rewards {

namespace {
using qv::QVPrefs;
constexpr const char* kCompleted = engine::i18n::N_("Challenge Is Completed!");
}  // namespace

// Counters belong to the type, not to the challenge: two Score challenges with targets 10 and 50
// read the same key and advance together.
const std::string& ChallengeSystem::getChallengeAddress(ChallengeType challengeType) const {
  switch (challengeType) {
    case ChallengeType::Score:
      return scorePrefs;
    case ChallengeType::ReachingDistance:
      return maxDistanceReachingPrefs;
    default:
      return playedGamePrefs;
  }
}

int ChallengeSystem::CounterOf(const ChallengeProperty& challenge) const {
  return QVPrefs::GetInt(getChallengeAddress(challenge.challengeType), 0);
}

// The counter over the target within 0..1; a target of 0 or less counts as reached.
namespace {
float ProgressFraction(int counter, int target) {
  if (target <= 0) return 1.0f;
  // A counter of 5 with a target of 20 gives 0.25, and 30 with the same target is held at 1.0.
  return std::clamp(static_cast<float>(counter) / static_cast<float>(target), 0.0f, 1.0f);
}
}  // namespace

float ChallengeSystem::ProgressOf(const ChallengeProperty& challenge) const {
  return ProgressFraction(CounterOf(challenge), challenge.challengeAmount);
}

void ChallengeSystem::Awake() {
  // The list can be shorter than the row: challengeAtOnce 3 with 2 challenges builds 2 cards.
  const int cards = std::min(challengeAtOnce, static_cast<int>(challengeProperties.size()));
  engine::GameObject* container = cardContainer.Get();
  for (int i = 0; i < cards && cardTemplate; ++i) {
    ChallengeProperty& challenge = challengeProperties[static_cast<std::size_t>(i)];
    engine::GameObject& card =
        world().Instantiate(cardTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                            container ? &container->transform() : nullptr);
    ChallengeView* view = card.GetComponent<ChallengeView>();
    if (view == nullptr) continue;
    if (auto* text = view->challengeText.Get()) text->text = challenge.challengeMessage;
    // Keeps NewChallenge from putting the same challenge on a second card.
    challenge.onUI = true;
    if (auto* button = view->claimButton.Get()) {
      // The listener captures Refs and tests them at the press, rather than holding raw pointers
      // to the panel and the card.
      button->onClick.AddListener(
          [self = engine::Ref<ChallengeSystem>(*this), card = engine::Ref<ChallengeView>(*view)] {
            if (self && card) self->ClaimChallenge(*card);
          });
    }
    if (CounterOf(challenge) == challenge.challengeAmount) view->canClaimChallenge = true;
    views.emplace_back(*view);
  }
  // A challenge claimed in an earlier session is still on its card at this point; this call swaps
  // it for an open one through NewChallenge.
  UpdateUIAndStats();
  ShowClaimPictures();  // the first frame is drawn before the first Update
}

void ChallengeSystem::UpdateUIAndStats() {
  // The whole list is marked first, because NewChallenge, called from the loop below, picks by
  // these flags.
  for (ChallengeProperty& challenge : challengeProperties) {
    challenge.isChallengeCompleted = QVPrefs::GetInt(challenge.challengePrefs, 0) == 1;
  }
  for (std::size_t i = 0; i < views.size() && i < challengeProperties.size(); ++i) {
    ChallengeView* view = views[i].Get();
    if (view == nullptr) continue;
    const ChallengeProperty& challenge = challengeProperties[i];
    if (auto* bar = view->sliderImage.Get()) bar->SetFillAmount(ProgressOf(challenge));
    // The flag is raised here but not lowered, so an unlock earned by an ad on one card survives a
    // claim on another.
    if (CounterOf(challenge) == challenge.challengeAmount) view->canClaimChallenge = true;
    if (QVPrefs::GetInt(challenge.challengePrefs, 0) == 1) {
      // This completed look remains when NewChallenge finds no open challenge; otherwise it is
      // overwritten at once.
      if (auto* text = view->challengeText.Get()) text->text = kCompleted;
      view->canClaimChallenge = true;
      if (auto* picture = view->claimButtonImage.Get()) picture->sprite = _normalClaimButton;
      if (auto* button = view->claimButton.Get()) button->interactable = false;
      NewChallenge();
    }
  }
}

void ChallengeSystem::NewChallenge() {
  for (std::size_t i = 0; i < views.size() && i < challengeProperties.size(); ++i) {
    if (!challengeProperties[i].isChallengeCompleted) continue;
    auto open =
        std::find_if(challengeProperties.begin(), challengeProperties.end(),
                     [](const ChallengeProperty& c) { return !c.isChallengeCompleted && !c.onUI; });
    if (open == challengeProperties.end()) continue;
    // Marked before the copy, so both the slot and the entry left behind count as shown. With
    // three cards and slot 0 claimed, the open entry at index 3 is copied to slot 0, and later
    // searches pass over index 3. Both share one challengePrefs key, so a claim completes both.
    open->onUI = true;
    challengeProperties[i] = *open;
    ChallengeView* view = views[i].Get();
    if (view == nullptr) continue;
    const ChallengeProperty& challenge = challengeProperties[i];
    if (auto* text = view->challengeText.Get()) text->text = challenge.challengeMessage;
    // A challenge that arrives already reached can be claimed at once, without an ad.
    view->canClaimChallenge = CounterOf(challenge) == challenge.challengeAmount;
    if (auto* picture = view->claimButtonImage.Get()) {
      picture->sprite = view->canClaimChallenge ? _normalClaimButton : _claimAdsButton;
    }
    if (auto* button = view->claimButton.Get()) button->interactable = true;
    if (auto* bar = view->sliderImage.Get()) bar->SetFillAmount(ProgressOf(challenge));
  }
}

void ChallengeSystem::ClaimChallenge(ChallengeView& view) {
  // The card's place in views also selects its challenge, so a view that is not in the list cannot
  // claim.
  const auto shown = std::find(views.begin(), views.end(), engine::Ref<ChallengeView>(view));
  if (shown == views.end()) return;
  const auto index = static_cast<std::size_t>(shown - views.begin());
  if (index >= challengeProperties.size()) return;
  if (view.canClaimChallenge) {
    QVPrefs::SetInt(challengeProperties[index].challengePrefs, 1);
    QVPrefs::Save();
    engine::Debug::Log("Getting The Amount!");
    UpdateUIAndStats();
    return;
  }
  if (!rewardedAds) return;
  // The ad does not claim by itself: it sets the flag, and the next press takes the branch above.
  rewardedAds([card = engine::Ref<ChallengeView>(view)] {
    if (card) card->canClaimChallenge = true;
  });
}

void ChallengeSystem::Update(float) {
  ShowClaimPictures();
}

void ChallengeSystem::ShowClaimPictures() {
  for (const auto& ref : views) {
    ChallengeView* view = ref.Get();
    if (view == nullptr) continue;
    if (auto* picture = view->claimButtonImage.Get()) {
      picture->sprite = view->canClaimChallenge ? _normalClaimButton : _claimAdsButton;
    }
  }
}

}  // namespace game::rewards
