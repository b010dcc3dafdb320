#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/core/WorldStatic.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/match/MatchTypes.h"

namespace game::economy {
class CurrencyManager;
}

namespace game::match {

// One line of the ranking list.
class Property_WinnerTag : public engine::Component {
 public:
  std::string winnerFeedbackIcon;  // the place icon
  std::string tokenIcon;           // the colour's token, as the template sets it
  engine::Ref<engine::TextMesh> nameText;
};

// A place marker template and the sprite that stands for its place.
struct PlaceMarker {
  engine::Prefab prefab;
  std::string sprite;
};

// Ranks the seats as they leave the game, ends the match when one is left, stages the
// celebration and the result panel and pays out the stake. It sleeps between places.
class WinManager : public engine::Component {
 public:
  static inline engine::WorldStatic<engine::Ref<WinManager>> instance{engine::Ref<WinManager>()};
  static WinManager* Instance() { return instance.Get().Get(); }

  bool finalFeedback = false;
  GameState gameState = GameState::Playing;
  int currentPrize = 1;
  engine::Ref<engine::GameObject> winMenu;
  std::vector<GotiColor> winners;
  engine::Ref<engine::GameObject> redCenterPosition, blueCenterPosition, greenCenterPosition,
      yellowCenterPosition;
  std::vector<PlaceMarker> winnerFeedbacks;
  engine::Ref<economy::CurrencyManager> goldCoinCurrency;
  engine::Prefab redWinnerTag, yellowWinnerTag, greenWinnerTag, blueWinnerTag;
  engine::Ref<engine::GameObject> winnerTagContainer;
  engine::Ref<engine::GameObject> coinIconObj;
  engine::Ref<engine::TextMesh> winFeedbackTextShadow, winFeedbackText;
  engine::Ref<engine::TextMesh> winAmountText;
  bool spawnEffect = false;
  bool completeTheGame = false;
  UniversalTiming winTime{2.0f};
  std::vector<engine::Ref<engine::ParticleSystem>> gameWinFireworks;
  engine::Ref<engine::GameObject> winningConfettiSpawnPoint;
  engine::Prefab WinningConfetti;
  float winBettedAmount = 0.0f;

  const std::vector<GotiColor>& Winners() const { return winners; }
  bool HasWinner(GotiColor color) const;

  void AddWinner(GotiColor gotiColor);
  void UpdateFeedback(GotiColor color);

  void Awake() override;
  void Update(float deltaTime) override;

 private:
  void PlaceLastSeat();
  void Celebrate();
  // Shows the Blitz result texts; true when the person's result is a loss.
  bool ShowBlitzResult();
  engine::GameObject* CenterOf(GotiColor color) const;
  const engine::Prefab* WinnerTagOf(GotiColor color) const;
};

}  // namespace game::match
