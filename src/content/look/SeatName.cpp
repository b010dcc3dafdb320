/*
 * Chooses a seat's display name at the time of the call, either from the preferences or from a
 * match record. Both ways share the same translated wording for computers and unnamed players, so
 * a change of language shows at the next call.
 */
#include "content/look/SeatName.h"

#include "engine/i18n/Localization.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace look {

namespace {

// The seat's place in the turn order (1 for the first), as the match configuration stores it.
int SeatNumber(game::match::GotiColor seat) {
  const int seats =
      qv::QVPrefs::GetInt(keys::PlayerPlaying.text, keys::PlayerPlaying.readerDefault);
  for (int n = 1; n <= seats; ++n) {
    const auto key = keys::SeatKey(n);
    if (qv::QVPrefs::GetInt(key.text, key.readerDefault) == static_cast<int>(seat)) return n;
  }
  // A seat that is not among the stored ones is shown as number 1.
  return 1;
}

std::string ComputerName(bool hard) {
  // Both names are marked with N_ because the text handed to Translate is picked at run time.
  return engine::i18n::Translate(hard ? engine::i18n::N_("Computer (Hard)")
                                      : engine::i18n::N_("Computer (Easy)"));
}

std::string PlayerName(int number) {
  return engine::i18n::Format("Player {0}", {std::to_string(number)});
}

}  // namespace

std::string ShownSeatName(game::match::GotiColor seat) {
  const std::string colour(game::match::getGotiNameFromColor(seat));
  const auto computer = keys::TokenKey(colour);
  // Tested before the typed name, so a name left over from a person does not show on a computer
  // seat.
  if (qv::QVPrefs::GetInt(computer.text, computer.readerDefault) == 1) {
    const auto level = keys::TokenLevelKey(colour);
    return ComputerName(qv::QVPrefs::GetInt(level.text, level.readerDefault) == 1);
  }
  const auto typed = keys::TokenNameKey(colour);
  const std::string name = qv::QVPrefs::GetString(typed.text, typed.readerDefault);
  if (!name.empty()) return name;
  return PlayerName(SeatNumber(seat));
}

std::string ShownSeatName(const game::record::RecordSeat& seat, int number) {
  if (seat.computer && seat.name == "AI")
    return ComputerName(*seat.computer == game::rules::Level::Hard);
  // Only the exact default is translated: "Player 2" at number 2 is, but at number 3 it is kept as
  // a typed name.
  if (seat.name == "Player" + std::to_string(number)) return PlayerName(number);
  return seat.name;
}

}  // namespace look
