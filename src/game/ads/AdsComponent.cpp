/*
 * Connects a component to the world's ad client and turns the client's answers into log lines.
 * Requests go out through Initialize, LoadPlacement and ShowPlacement, each passing the same
 * bridge as listener. The client calls the bridge, and the bridge looks up its component and calls
 * the matching virtual handler, so a derived class can react by overriding it. Without an
 * installed client the requests do nothing.
 */
#include "game/ads/AdsComponent.h"

#include "engine/log/Log.h"
#include "game/ads/AdNetworkService.h"

namespace game::ads {

// Forwards the client's callbacks to its component while the component exists.
class AdsComponent::Bridge : public ::ads::InitializationListener,
                             public ::ads::LoadListener,
                             public ::ads::ShowListener {
 public:
  explicit Bridge(AdsComponent& owner) : owner_(owner) {}

  void OnInitializationComplete() override {
    // Checked on each callback, as the component may be gone by the time the client answers.
    if (auto* c = owner_.Get()) c->OnInitializationComplete();
  }
  void OnInitializationFailed(InitializationError error, const std::string& message) override {
    if (auto* c = owner_.Get()) c->OnInitializationFailed(error, message);
  }
  void OnAdsAdLoaded(const std::string& placementId) override {
    if (auto* c = owner_.Get()) c->OnAdsAdLoaded(placementId);
  }
  void OnAdsFailedToLoad(const std::string& placementId, LoadError error,
                         const std::string& message) override {
    if (auto* c = owner_.Get()) c->OnAdsFailedToLoad(placementId, error, message);
  }
  void OnAdsShowFailure(const std::string& placementId, ShowError error,
                        const std::string& message) override {
    if (auto* c = owner_.Get()) c->OnAdsShowFailure(placementId, error, message);
  }
  void OnAdsShowStart(const std::string& placementId) override {
    if (auto* c = owner_.Get()) c->OnAdsShowStart(placementId);
  }
  void OnAdsShowClick(const std::string& placementId) override {
    if (auto* c = owner_.Get()) c->OnAdsShowClick(placementId);
  }
  void OnAdsShowComplete(const std::string& placementId, ShowCompletionState state) override {
    if (auto* c = owner_.Get()) c->OnAdsShowComplete(placementId, state);
  }

 private:
  engine::Ref<AdsComponent> owner_;
};

void WriteAdsLine(const std::string& msg) {
  // The text is passed as an argument and not as the format, so braces in an ad network's message
  // print as they are.
  engine::Debug::Log("{}", msg);
}

// The id is copied at construction, so a client installed later does not change GAME_ID; install
// it before creating the components.
AdsComponent::AdsComponent() : GAME_ID(DefaultGameId()) {}
AdsComponent::~AdsComponent() = default;

std::shared_ptr<AdsComponent::Bridge> AdsComponent::Listener() {
  // The component keeps the owning reference, since the client holds listeners weakly: a bridge
  // made per call and not stored would be gone before its callback.
  if (!bridge_) bridge_ = std::make_shared<Bridge>(*this);
  return bridge_;
}

void AdsComponent::Initialize() {
  ::ads::AdNetwork* network = Network();
  if (network == nullptr) return;
  // Support only decides whether this line is logged; the client's Initialize is called either
  // way.
  if (network->IsSupported()) DebugLog(network->PlatformName() + " supported by Advertisement");
  network->Initialize(GAME_ID, testMode, Listener());
}

void AdsComponent::LoadPlacement(const std::string& placementId) {
  ::ads::AdNetwork* network = Network();
  if (network == nullptr) return;
  network->Load(placementId, Listener());
}

void AdsComponent::ShowPlacement(const std::string& placementId) {
  ::ads::AdNetwork* network = Network();
  if (network == nullptr) return;
  network->Show(placementId, Listener());
}

void AdsComponent::OnInitializationComplete() {
  DebugLog("Init Success");
}

void AdsComponent::OnInitializationFailed(InitializationError error, const std::string& message) {
  DebugLog("Init Failed: [" + std::string(::ads::NameOf(error)) + "]: " + message);
}

// Separate from the handler so that an override can place the line itself: InterstitialAds asks
// for the show first and logs after.
void AdsComponent::LogLoaded(const std::string& placementId) {
  DebugLog("Load Success: " + placementId);
}

void AdsComponent::OnAdsAdLoaded(const std::string& placementId) {
  LogLoaded(placementId);
}

void AdsComponent::OnAdsFailedToLoad(const std::string& placementId, LoadError error,
                                     const std::string& message) {
  DebugLog("Load Failed: [" + std::string(::ads::NameOf(error)) + ":" + placementId + "] " +
           message);
}

// The placement id is left out of this line, unlike in the load failure above.
void AdsComponent::OnAdsShowFailure(const std::string&, ShowError error,
                                    const std::string& message) {
  DebugLog("OnAdsShowFailure: [" + std::string(::ads::NameOf(error)) + "]: " + message);
}

void AdsComponent::OnAdsShowStart(const std::string& placementId) {
  DebugLog("OnAdsShowStart: " + placementId);
}

void AdsComponent::OnAdsShowClick(const std::string& placementId) {
  DebugLog("OnAdsShowClick: " + placementId);
}

void AdsComponent::LogShowComplete(const std::string& placementId, ShowCompletionState state) {
  DebugLog("OnAdsShowComplete: [" + std::string(::ads::NameOf(state)) + "]: " + placementId);
}

void AdsComponent::OnAdsShowComplete(const std::string& placementId, ShowCompletionState state) {
  LogShowComplete(placementId, state);
}

}  // namespace game::ads
