/*
 * Polls the match's authority every frame, so the label follows the dice verdict as it changes.
 * The label's object is active only while an authority exists.
 */
#include "content/look/DiceVerdictCaption.h"

#include "engine/core/GameObject.h"
#include "game/match/MatchDriver.h"

namespace look {

using Verdict = game::match::MatchAuthority::Verdict;

void DiceVerdictCaption::Update(float) {
  engine::ui::Text* text = label.Get();
  const game::match::MatchDriver* driver = game::match::MatchDriver::Instance();
  if (text == nullptr) return;
  // A match with no driver counts as having no authority, so the label is hidden instead of
  // keeping an old verdict on screen.
  const game::match::MatchAuthority* authority = driver != nullptr ? driver->Authority() : nullptr;
  const bool shown = authority != nullptr;
  if (text->gameObject().ActiveSelf() != shown) text->gameObject().SetActive(shown);
  if (!shown) return;
  switch (authority->Dice()) {
    case Verdict::Pending:
      text->text = "Checking the dice against the revealed seed...";
      break;
    case Verdict::Verified:
      text->text = "Every roll verified against the revealed seed";
      break;
    case Verdict::Failed:
      text->text = "The dice did not verify against the revealed seed!";
      break;
  }
}

}  // namespace look
