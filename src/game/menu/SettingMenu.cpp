/*
 * Ties the settings panel to the stored preferences. Waking shows the stored values and then
 * attaches listeners that write and save each change; the per-frame update turns the music and
 * effects switches into mixer volumes and refreshes the labels. The language arrows share
 * languageIndex with that update: they may step it outside the list, and the update brings it back
 * into range.
 */
#include "game/menu/SettingMenu.h"

#include <algorithm>
#include <cmath>

#include "game/keys/PreferenceKeys.h"
#include "game/language/GameLanguage.h"
#include "game/presentation/Motion.h"
#include "qv/save/QVPrefs.h"

namespace game::menu {

using language::ApplyLanguage;
using language::kGameLanguages;
using language::ShownLanguageIndex;

using qv::QVPrefs;

namespace {
// Shows the stored setting without writing it, then stores each change.
void BindSwitch(const engine::Ref<engine::ui::Toggle>& ref, const keys::BoolKey& key) {
  engine::ui::Toggle* toggle = ref.Get();
  if (toggle == nullptr) return;
  toggle->SetIsOnWithoutNotify(QVPrefs::GetBool(key.text, key.readerDefault));
  // The listener keeps its own copy of the key text, because it runs long after this call has
  // returned.
  toggle->onValueChanged.AddListener([text = std::string(key.text)](bool on) {
    QVPrefs::SetBool(text, on);
    QVPrefs::Save();
  });
}
}  // namespace

void SettingMenu::Awake() {
  engine::ui::Toggle* musicToggle = music.Get();
  engine::ui::Toggle* sfxToggle = sfx.Get();
  // The switches are set before they are listened to, so waking writes nothing.
  if (musicToggle != nullptr) {
    musicToggle->SetIsOnWithoutNotify(
        QVPrefs::GetBool(keys::Music.text, keys::Music.readerDefault));
  }
  if (sfxToggle != nullptr) {
    sfxToggle->SetIsOnWithoutNotify(QVPrefs::GetBool(keys::SFX.text, keys::SFX.readerDefault));
  }
  BindSwitch(seatShapes, keys::SeatShapes);
  BindSwitch(highContrast, keys::HighContrast);
  BindSwitch(lessMotion, keys::LessMotion);
  if (engine::ui::Toggle* calm = lessMotion.Get()) {
    // A second listener beside the one that stores the setting, so a change also takes effect at
    // once.
    calm->onValueChanged.AddListener([](bool on) { presentation::SetLessMotion(on); });
  }
  languageIndex = QVPrefs::GetInt(keys::Language.text, keys::Language.readerDefault);
  ApplyLanguage(languageIndex);
  if (musicToggle != nullptr) {
    musicToggle->onValueChanged.AddListener([](bool on) {
      QVPrefs::SetBool(keys::Music.text, on);
      QVPrefs::Save();
    });
  }
  if (sfxToggle != nullptr) {
    sfxToggle->onValueChanged.AddListener([](bool on) {
      QVPrefs::SetBool(keys::SFX.text, on);
      QVPrefs::Save();
    });
  }
}

void SettingMenu::Update(float /*deltaTime*/) {
  // Volumes follow the switches every frame, which is why the listeners only store. Without a
  // mixer the labels below still refresh.
  if (audioMixer) {
    const engine::ui::Toggle* musicToggle = music.Get();
    const engine::ui::Toggle* sfxToggle = sfx.Get();
    if (musicToggle != nullptr) {
      audioMixer->SetFloat("MusicVolume", musicToggle->isOn() ? kOnDecibels : kOffDecibels);
    }
    if (sfxToggle != nullptr) {
      audioMixer->SetFloat("SFXVolume", sfxToggle->isOn() ? kOnDecibels : kOffDecibels);
    }
  }
  // Must come before the name lookup below, which indexes the list unchecked: a step back from 0
  // leaves -1 here, which becomes the last language.
  languageIndex = ShownLanguageIndex(languageIndex);
  if (engine::ui::Text* size = textSizeLabel.Get()) {
    // Rounded, not truncated, so a product just under a whole number is not shown one percent too
    // low; 1.25 gives 125.
    size->args = {
        std::to_string(static_cast<int>(std::lround(engine::ui::Text::textScale * 100.0f)))};
  }
  if (engine::ui::Text* label = languageText.Get()) {
    label->text = kGameLanguages[static_cast<std::size_t>(languageIndex)].name;
  }
}

// The index is stored before the next frame wraps it, so -1 and 9 can be stored; they read
// back as the last and the first language.
void SettingMenu::StoreLanguage() {
  QVPrefs::SetInt(keys::Language.text, languageIndex);
  QVPrefs::Save();
  ApplyLanguage(languageIndex);
}

void SettingMenu::NextTextSize() {
  const int now =
      language::ShownTextSize(QVPrefs::GetInt(keys::TextSize.text, keys::TextSize.readerDefault));
  const auto at = std::find(language::kTextSizes.begin(), language::kTextSizes.end(), now);
  // Wraps after the last size: 100 goes to 125, and 150 back to 100. This relies on the current
  // size being in the list.
  const int next = at + 1 == language::kTextSizes.end() ? language::kTextSizes.front() : *(at + 1);
  QVPrefs::SetInt(keys::TextSize.text, next);
  QVPrefs::Save();
  language::ApplyTextSize(next);
}

void SettingMenu::NextLanguage() {
  ++languageIndex;
  StoreLanguage();
}

void SettingMenu::PreviousLanguage() {
  --languageIndex;
  StoreLanguage();
}

}  // namespace game::menu
