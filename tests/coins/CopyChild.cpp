// A copy of the game for the crossing test: loads the coin account from $LUDO_DATA_DIR, says
// "loaded", waits for a line on its standard input, does its one action, says "saved".
//   credit N    the coins of a rewarded ad (CurrencyManager::AddCurrency)
//   stake N     a Blitz stake (CurrencyManager::SubCurrency)
//   absolute N  the balance written as one number, as a store without merging would
//   match       a finished match's challenge counters
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "content/match/CoinDefinition.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/economy/ChallengeCounters.h"
#include "game/economy/CurrencyManager.h"
#include "qv/save/QVPrefs.h"

namespace {
void Say(const char* word) {
  std::cout << word << std::endl;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 64;
  const std::string action = argv[1];
  const double amount = argc > 2 ? std::stod(argv[2]) : 0.0;
  engine::HeadlessRunner runner;
  auto& coins =
      runner.world().CreateGameObject("coins").AddComponent<game::economy::CurrencyManager>(
          content::match::CoinDefinition());
  Say("loaded");
  std::string go;
  if (!std::getline(std::cin, go)) return 65;
  if (action == "credit") {
    coins.AddCurrency(amount);
  } else if (action == "stake") {
    coins.SubCurrency(amount);
  } else if (action == "absolute") {
    qv::QVPrefs::SetDouble(content::match::CoinDefinition()->Currency_Prefs_Name,
                           coins.Amount() + amount);
    qv::QVPrefs::Save();
  } else if (action == "match") {
    game::economy::RecordFinishedMatch({true, false});
  } else {
    return 64;
  }
  Say("saved");
  return 0;
}
