#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"
#include "game/ads/DebugEvent.h"
#include "platform/ads/AdNetwork.h"

namespace game::ads {

using ::ads::BannerPosition;
using ::ads::InitializationError;
using ::ads::LoadError;
using ::ads::ShowCompletionState;
using ::ads::ShowError;

// What the three advertising components share: the game id and test flag, initialisation of
// the client when first active, and the client's callbacks, each written to the log with its
// fixed line. A component serves as its own listener through a bridge that the client holds
// weakly, so a callback due after the component is gone reaches nobody.
class AdsComponent : public engine::Component {
 public:
  AdsComponent();
  ~AdsComponent() override;

  std::string GAME_ID;
  bool testMode = true;

  virtual void Initialize();
  void OnGameIDFieldChanged(const std::string& newInput) { GAME_ID = newInput; }
  void ToggleTestMode(bool isOn) { testMode = isOn; }
  // Sends the line to the class's OnDebugLog subscribers, then writes it to the log.
  virtual void DebugLog(const std::string& msg) = 0;

  virtual void OnInitializationComplete();
  virtual void OnInitializationFailed(InitializationError error, const std::string& message);
  virtual void OnAdsAdLoaded(const std::string& placementId);
  virtual void OnAdsFailedToLoad(const std::string& placementId, LoadError error,
                                 const std::string& message);
  virtual void OnAdsShowFailure(const std::string& placementId, ShowError error,
                                const std::string& message);
  virtual void OnAdsShowStart(const std::string& placementId);
  virtual void OnAdsShowClick(const std::string& placementId);
  virtual void OnAdsShowComplete(const std::string& placementId, ShowCompletionState state);

  void Start() override { Initialize(); }

 protected:
  // Asks the client to load or show the placement with this component as listener.
  void LoadPlacement(const std::string& placementId);
  void ShowPlacement(const std::string& placementId);
  void LogLoaded(const std::string& placementId);
  void LogShowComplete(const std::string& placementId, ShowCompletionState state);

 private:
  class Bridge;
  // The listener handed to the client, made on first use (when the component is registered).
  std::shared_ptr<Bridge> Listener();
  std::shared_ptr<Bridge> bridge_;
};

// Writes an advertising line to the engine's log (information level).
void WriteAdsLine(const std::string& msg);

// The per-class half: each class has its own OnDebugLog, shared by all its instances.
template <typename Derived>
class AdsLogging : public AdsComponent {
 public:
  static inline engine::WorldStatic<DebugEvent> OnDebugLog{};
  void DebugLog(const std::string& msg) override {
    const DebugEvent& event = OnDebugLog.Get();
    if (event.HasSubscribers()) event.Invoke(msg);
    WriteAdsLine(msg);
  }
};

}  // namespace game::ads
