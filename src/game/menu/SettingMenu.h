#pragma once

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game::menu {

// The settings panel: music and sound-effect switches that set the mixer's group volumes, and
// the language chosen with two arrows, which the whole game shows at once.
class SettingMenu : public engine::Component {
 public:
  static constexpr float kOnDecibels = 0.0f;
  static constexpr float kOffDecibels = -80.0f;

  engine::Ref<engine::ui::Toggle> music;
  engine::Ref<engine::ui::Toggle> sfx;
  // Each seat's shape on the board besides its colour ("SeatShapes").
  engine::Ref<engine::ui::Toggle> seatShapes;
  // The seats in high-contrast colours ("HighContrast").
  engine::Ref<engine::ui::Toggle> highContrast;
  // No camera easing or shake and no decorative animation in the match ("LessMotion").
  engine::Ref<engine::ui::Toggle> lessMotion;
  // Shows the text size ("{0} %"); NextTextSize steps through 100, 125 and 150.
  engine::Ref<engine::ui::Text> textSizeLabel;
  std::shared_ptr<engine::audio::AudioMixer> audioMixer;
  int languageIndex = 0;
  engine::Ref<engine::ui::Text> languageText;

  void NextLanguage();
  void NextTextSize();
  void PreviousLanguage();

  void Awake() override;
  void Update(float deltaTime) override;

 private:
  void StoreLanguage();
};

}  // namespace game::menu
