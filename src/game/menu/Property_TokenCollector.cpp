/*
 * Turns the choice of one colour option into stored preferences: a colour for each seat key and a
 * computer flag for each colour in play. A press on an option's button, the layout being enabled
 * and a seat changing its type all lead to SelectToken, which wipes the previous choice before it
 * writes the new one. The computer flags are read from the seats at that moment, so a seat must
 * already have its new type when the option is applied again.
 */
#include "game/menu/Property_TokenCollector.h"

#include <string>

#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::menu {

using qv::QVPrefs;

namespace {

void ShowHighlight(const Property_Token& option, bool shown) {
  if (engine::GameObject* highlight = option.tokenSelectionImg.Get()) highlight->SetActive(shown);
}

}  // namespace

void Property_TokenCollector::Awake() {
  for (std::size_t i = 0; i < playersFramework.size(); ++i) {
    Property_Token* option = playersFramework[i].Get();
    if (option == nullptr) continue;
    if (engine::ui::Button* button = option->tokenButton.Get()) {
      button->onClick.AddListener([this, i] {
        // The handler keeps the index and looks the option up on each press, so an option whose
        // reference is empty by then is skipped.
        if (Property_Token* chosen = playersFramework[i].Get()) SelectToken(*chosen);
        currentSelectedToken = static_cast<int>(i);
      });
    }
  }
}

void Property_TokenCollector::OnEnable() {
  UpdateToken(0);
}

void Property_TokenCollector::Update(float /*deltaTime*/) {
  if (engine::ui::Button* button = nameChangingMenuButton.Get()) {
    // Names can be edited only while at least one seat is played by a person.
    button->interactable = getPlayerAmount() != 0;
  }
}

void Property_TokenCollector::SelectToken(Property_Token& tokenFramework) {
  for (const auto& ref : playersFramework) {
    const Property_Token* option = ref.Get();
    if (option == nullptr) continue;
    ShowHighlight(*option, false);
    // Seat keys are zeroed first, so a seat that the new choice does not write cannot keep its
    // colour from the previous one.
    QVPrefs::SetInt(option->playerSelectionContainerName, 0);
    for (const auto& alternative : option->alternativeToken) {
      if (const Property_Token* other = alternative.Get()) ShowHighlight(*other, false);
    }
  }
  QVPrefs::Save();
  ShowHighlight(tokenFramework, true);
  UpdateAIFramework(tokenFramework);
  QVPrefs::SetInt(tokenFramework.playerSelectionContainerName,
                  static_cast<int>(tokenFramework.gotiColor));
  for (const auto& alternative : tokenFramework.alternativeToken) {
    const Property_Token* other = alternative.Get();
    if (other == nullptr) continue;
    UpdateAIFramework(*other);
    QVPrefs::SetInt(other->playerSelectionContainerName, static_cast<int>(other->gotiColor));
    ShowHighlight(*other, true);
  }
  QVPrefs::Save();
}

void Property_TokenCollector::UpdateToken(int index) {
  if (index < 0 || index >= static_cast<int>(playersFramework.size())) return;
  if (Property_Token* option = playersFramework[index].Get()) SelectToken(*option);
}

void Property_TokenCollector::UpdateAIFramework(const Property_Token& tokenFramework) {
  const int colour = static_cast<int>(tokenFramework.gotiColor);
  // Only colour values 1 to 4 have a computer flag. An option without a seat counts as played by a
  // person and stores 0.
  if (colour >= 1 && colour <= 4) {
    const Property_PlayerSwitcher* seat = tokenFramework.tokenHolderParent.Get();
    const bool computer = seat != nullptr && seat->isAI;
    QVPrefs::SetInt(keys::TokenKey(match::getGotiNameFromColor(tokenFramework.gotiColor)).text,
                    computer ? 1 : 0);
  }
  QVPrefs::Save();
}

int Property_TokenCollector::getAIAmount() const {
  int count = 0;
  for (const auto& ref : playersSwitcher) {
    if (const Property_PlayerSwitcher* seat = ref.Get(); seat != nullptr && seat->isAI) ++count;
  }
  return count;
}

int Property_TokenCollector::getPlayerAmount() const {
  int count = 0;
  for (const auto& ref : playersSwitcher) {
    if (const Property_PlayerSwitcher* seat = ref.Get(); seat != nullptr && !seat->isAI) ++count;
  }
  return count;
}

}  // namespace game::menu
