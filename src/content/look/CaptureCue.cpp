/*
 * Polls the match's tokens every frame and turns the moment a token's isKilled flag goes up into a
 * burst, a rising tag and a sound. killed_ keeps the flags seen last frame, so a flag that stays
 * up for many frames gives one cue, and it has to drop before the same token can give another.
 */
#include "content/look/CaptureCue.h"

#include "content/look/Effects.h"
#include "content/look/NameTagLook.h"
#include "content/look/SeatColors.h"
#include "content/sound/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimedRemoval.h"
#include "engine/render/Renderer.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/presentation/AudioInstanceManager.h"

namespace look {

namespace {

// The tag rises over the capture and goes when the cue is over.
class RisingTag : public engine::Component {
 public:
  void Update(float deltaTime) override {
    // Scaled by the frame time, so over the cue's 1.2 seconds the tag climbs about 1.08 units at
    // any frame rate.
    transform().SetPosition(transform().Position() + glm::vec3(0.0f, deltaTime * 0.9f, 0.0f));
  }
};

}  // namespace

void CaptureCue::Update(float) {
  const auto* gm = game::match::GameManager::Instance();
  if (gm == nullptr) return;
  const auto& tokens = gm->Gotis();
  // New entries start as false, so a token already flagged when first seen still gets its cue.
  killed_.resize(tokens.size(), false);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const game::match::Goti* token = tokens[i].Get();
    const bool killed = token != nullptr && token->isKilled;
    if (killed && !killed_[i]) {
      const glm::vec3 at = token->transform().Position();
      engine::GameObject& burst = world().Instantiate(CaptureBurst(SeatColor(token->gotiColor)),
                                                      at + glm::vec3(0, 0, -0.5f));
      engine::Destroy(&burst, kSeconds);
      engine::GameObject& tag = world().CreateGameObject(kTagName);
      tag.transform().SetPosition(at + glm::vec3(0.0f, 0.8f, -0.6f));
      auto& text = tag.AddComponent<engine::TextMesh>();
      text.text = "Captured!";
      text.characterSize = 0.42f;
      // The tag takes the match's current colour, while the burst takes the captured token's own.
      tag.AddComponent<NameTagLook>().seat = gm->currentGotiColor;
      tag.AddComponent<RisingTag>();
      engine::Destroy(&tag, kSeconds);
      presentation::AudioInstanceManager::CreateAudioInstance(
          content::sound::SoundBank::Shared().explosion);
    }
    killed_[i] = killed;
  }
}

}  // namespace look
