/*
 * Shows full-screen ads and banners as objects in the current world, and sets up the ad network
 * that uses this presenter. The presenter keeps Refs to what it has built, to report or remove it
 * later. InstallHouseAds passes in OutsideTheMatch as the condition for presenting.
 */
#include "content/popups/HouseAdPresenter.h"

#include "content/match/MatchScene.h"
#include "content/popups/HouseAdScreen.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/ads/AdNetworkService.h"
#include "platform/ads/HouseAdNetwork.h"

namespace content::popups {

HouseAdPresenter::HouseAdPresenter(std::function<bool()> allowed) : allowed_(std::move(allowed)) {}

bool HouseAdPresenter::CanPresent() const {
  // An empty condition means that presenting is allowed.
  return !allowed_ || allowed_();
}

bool HouseAdPresenter::IsPresenting() const {
  // PresentFullScreen sets this Ref; the answer changes when the Ref no longer leads to a screen
  // object.
  return static_cast<bool>(screen_);
}

void HouseAdPresenter::PresentFullScreen(const ads::FullScreenAd& ad, std::function<void()> onClick,
                                         std::function<void(bool)> onClosed) {
  HouseAdScreen& screen =
      BuildHouseAdScreen(engine::World::Current(), ad, std::move(onClick), std::move(onClosed));
  screen_ = engine::Ref<engine::GameObject>(screen.gameObject());
}

void HouseAdPresenter::ShowBanner(ads::BannerPosition position, bool testMode) {
  // Removes the previous banner first, so that repeated calls leave one.
  HideBanner();
  banner_ =
      engine::Ref<engine::GameObject>(BuildBanner(engine::World::Current(), position, testMode));
}

void HouseAdPresenter::HideBanner() {
  if (engine::GameObject* banner = banner_.Get()) banner->world().Destroy(banner);
  banner_.Reset();
}

bool OutsideTheMatch() {
  const engine::World* current = engine::World::CurrentOrNull();
  // With no world the answer is false, so nothing is presented then.
  return current != nullptr && current->ActiveScene().buildIndex != match::kMatchSceneIndex;
}

void InstallHouseAds(engine::World& world, const ads::AdSettingsResult& settings) {
  // Problems are only logged; the installation goes on with the settings given.
  for (const std::string& problem : settings.problems) {
    engine::Debug::LogWarning("Ad settings: {}", problem);
  }
  auto presenter = std::make_shared<HouseAdPresenter>(OutsideTheMatch);
  // The network draws from a generator of its own, so ads never change the match's numbers.
  constexpr std::uint32_t kNetworkSeed = 20261223u;
  auto network = std::make_shared<ads::HouseAdNetwork>(settings.settings, presenter, kNetworkSeed);
  game::ads::InstallAdNetwork(world, network, settings.settings.gameId);
}

}  // namespace content::popups
