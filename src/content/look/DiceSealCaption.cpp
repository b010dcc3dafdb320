/*
 * Fills the label once at the start with the first 16 characters of the driver's seal, and leaves
 * it untouched when the label or the driver is absent.
 */
#include "content/look/DiceSealCaption.h"

#include "game/match/MatchDriver.h"

namespace look {

void DiceSealCaption::Start() {
  engine::ui::Text* text = label.Get();
  const game::match::MatchDriver* driver = game::match::MatchDriver::Instance();
  if (text == nullptr || driver == nullptr) return;
  text->text = "Dice seal {0}...";
  text->args = {driver->Seal().substr(0, kShownCharacters)};
}

}  // namespace look
