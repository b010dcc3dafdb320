/*
 * Builds one name field for each seat a person plays whenever the panel is enabled, and removes
 * them when it is disabled. Seat count, colours and computer flags are read from the preference
 * store each time, so the lines follow the latest menu choices. Edits go straight back to the
 * store under the colour's name key.
 */
#include "game/menu/NameSelectionSystem.h"

#include <string>

#include "engine/i18n/Localization.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::menu {

using qv::QVPrefs;

engine::ui::SpriteRef NameSelectionSystem::getTokenIconFromColor(match::GotiColor color) const {
  switch (color) {
    case match::GotiColor::Red:
      return RedTokenIcon;
    case match::GotiColor::Blue:
      return BlueTokenIcon;
    case match::GotiColor::Yellow:
      return YellowTokenIcon;
    case match::GotiColor::Green:
      return GreenTokenIcon;
    default:
      return nullptr;
  }
}

void NameSelectionSystem::OnEnable() {
  engine::GameObject* container = TokenNameSelectionContainer.Get();
  if (container == nullptr || !tokenNameInputFieldTemplate) return;
  // i is the seat number, not a line number: with three seats and the second played by the
  // computer, the fields read "Player 1" and "Player 3".
  for (int i = 1;
       i - 1 < QVPrefs::GetInt(keys::PlayerPlaying.text, keys::PlayerPlaying.readerDefault); ++i) {
    const auto seat = keys::SeatKey(i);
    const auto color =
        static_cast<match::GotiColor>(QVPrefs::GetInt(seat.text, seat.readerDefault));
    const std::string colourName(getGotiNameFromColor(color));
    const auto flag = keys::TokenKey(colourName);
    if (QVPrefs::GetInt(flag.text, flag.readerDefault) != 0) continue;
    engine::GameObject& line =
        engine::Instantiate(tokenNameInputFieldTemplate, glm::vec3(0.0f),
                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &container->transform());
    auto* entry = line.GetComponentInChildren<Property_TokenNameInputField>();
    if (entry == nullptr) continue;
    if (engine::ui::Image* icon = entry->TokenIconImg.Get())
      icon->sprite = getTokenIconFromColor(color);
    if (engine::ui::InputField* field = entry->inputField.Get()) {
      // The seat's default name in the current language; it is stored only once edited.
      field->SetTextWithoutNotify(engine::i18n::Format("Player {0}", {std::to_string(i)}));
      // Runs on each change of the text, so a name is already saved when the player leaves the
      // panel.
      field->onValueChanged.AddListener(
          [key = keys::TokenNameKey(colourName).text](const std::string& text) {
            QVPrefs::SetString(key, text);
            QVPrefs::Save();
          });
    }
    shownInputFields.emplace_back(*entry);
  }
}

// The references are cleared along with the lines, so the next OnEnable starts from an empty list;
// an entry that is already gone is passed over.
void NameSelectionSystem::OnDisable() {
  for (const auto& ref : shownInputFields) {
    if (Property_TokenNameInputField* entry = ref.Get()) engine::Destroy(&entry->gameObject());
  }
  shownInputFields.clear();
}

}  // namespace game::menu
