#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/rewards/ChallengeView.h"
#include "game/rewards/RewardedAd.h"

namespace game::rewards {

enum class ChallengeType { ReachingDistance = 0, PlayedGame = 1, Score = 2 };

// One challenge: a counter in the preference store that must reach a target.
struct ChallengeProperty {
  bool onUI = false;
  bool isChallengeCompleted = false;
  std::string challengeMessage;
  int challengeAmount = 1;
  ChallengeType challengeType = ChallengeType::PlayedGame;
  std::string challengePrefs;  // 1 once claimed; unique per challenge
};

// The challenge panel: a few cards at a time. A card can be claimed when its counter is exactly
// at the target, or after a rewarded ad; a claim records the challenge and puts the next open
// one on the card.
class ChallengeSystem : public engine::Component {
 public:
  int challengeAtOnce = 3;
  std::vector<ChallengeProperty> challengeProperties;
  engine::Prefab cardTemplate;  // builds a card with a ChallengeView on its root
  engine::Ref<engine::GameObject> cardContainer;
  std::vector<engine::Ref<ChallengeView>> views;
  engine::ui::SpriteRef _normalClaimButton;
  engine::ui::SpriteRef _claimAdsButton;
  RewardedAd rewardedAds;
  std::string playedGamePrefs = "PlayedGame";
  std::string scorePrefs = "Score";
  std::string maxDistanceReachingPrefs = "ReachedDistance";

  void ClaimChallenge(ChallengeView& view);
  void UpdateUIAndStats();
  void NewChallenge();
  const std::string& getChallengeAddress(ChallengeType challengeType) const;

  void Awake() override;
  void Update(float deltaTime) override;

 private:
  int CounterOf(const ChallengeProperty& challenge) const;
  float ProgressOf(const ChallengeProperty& challenge) const;
  // Each card's button shows the claim picture when it can be claimed, else the ad picture.
  void ShowClaimPictures();
};

}  // namespace game::rewards
