/*
 * Fills chests with random loot and lets the player open them for attempts, which are drawn as
 * keys. Awake loads the attempts, draws the loot and binds the chest buttons to OpenTheChest,
 * which pays the loot, uses up one attempt and saves. Attempts and storedAttempts_ work as a pair:
 * their difference is what ads have added and the store does not hold yet. When the attempts run
 * out, Update offers an ad, and its reward adds three and hides the offer.
 */
#include "game/rewards/PrizeMachineSystem.h"

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::rewards {

namespace {

using qv::QVPrefs;

// The callers make sure that count is not zero, since an empty list has no index to give.
int RandomIndex(std::size_t count) {
  return engine::Random::Range(0, static_cast<int>(count));
}

}  // namespace

int Prizes::randomCurrencyPrize() const {
  if (currencyPrizeAmount.empty()) return 0;
  return currencyPrizeAmount[static_cast<std::size_t>(RandomIndex(currencyPrizeAmount.size()))];
}

void PrizeMachineSystem::randomizeTheChestLoot() {
  if (Chests.empty()) return;
  if (!specialPrizes.empty()) {
    for (int i = 0; i < specialPrizesCount; ++i) {
      // The same chest can be drawn twice, so specialPrizesCount is an upper bound: 2 draws may
      // leave one special chest, holding the later prize.
      PrizePool& chest = Chests[static_cast<std::size_t>(RandomIndex(Chests.size()))];
      chest.specialPrize = true;
      chest.prizes = specialPrizes[static_cast<std::size_t>(RandomIndex(specialPrizes.size()))];
    }
  }
  if (prizes.empty()) return;
  for (PrizePool& chest : Chests) {
    if (chest.specialPrize) continue;
    chest.prizes = prizes[static_cast<std::size_t>(RandomIndex(prizes.size()))];
    // The amount is drawn on the chest's own copy, so two chests with the same prize entry can pay
    // different sums.
    chest.prizes.prizeAmount = static_cast<float>(chest.prizes.randomCurrencyPrize());
  }
}

void PrizeMachineSystem::Awake() {
  Attempts = QVPrefs::GetInt(::keys::Attempts.text, ::keys::Attempts.readerDefault);
  storedAttempts_ = Attempts;
  totalSections = static_cast<int>(Chests.size());
  randomizeTheChestLoot();
  for (std::size_t i = 0; i < Chests.size(); ++i) {
    if (auto* button = Chests[i].chest.Get()) {
      button->onClick.AddListener([self = engine::Ref<PrizeMachineSystem>(*this), i] {
        if (self) self->OpenTheChest(i);
      });
    }
    if (auto* picture = Chests[i].chestImage.Get()) picture->sprite = chestBGIcon;
    if (auto* loot = Chests[i].lootIcon.Get()) loot->gameObject().SetActive(false);
  }
  UpdateUI();
}

void PrizeMachineSystem::UpdateUI() {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (auto* key = keys[i].Get()) {
      // With 2 attempts, keys 0 and 1 are golden; more attempts than keys show as a full golden
      // row.
      key->sprite = static_cast<int>(i) < Attempts ? goldenKey : greyKey;
    }
  }
}

void PrizeMachineSystem::OpenTheChest(std::size_t chestIndex) {
  if (Attempts <= 0 || chestIndex >= Chests.size()) return;
  PrizePool& chest = Chests[chestIndex];
  // An opened chest has paid its loot; it does not pay again.
  if (chest.opened) return;
  // The prize and the used key are saved as one. The attempts are those the file holds (the
  // openings of another copy of the game count) plus this panel's own, an ad's three.
  QVPrefs::Transaction opening;
  const int stored = QVPrefs::GetInt(::keys::Attempts.text, ::keys::Attempts.readerDefault);
  // Say the panel read 3 and an ad made it 6. If another copy has since used 2, the store holds 1,
  // and the result is 1 + (6 - 3) = 4.
  Attempts = stored + (Attempts - storedAttempts_);
  storedAttempts_ = stored;
  // The stored count may have dropped to zero meanwhile; the chest then stays closed and can be
  // opened later.
  if (Attempts <= 0) {
    UpdateUI();
    return;
  }
  chest.opened = true;
  if (chest.specialPrize) {
    QVPrefs::SetInt(chest.prizes.prizePrefs, 1);
    QVPrefs::SetInt(::keys::PrizeSelectionKey(chest.prizes.prizePrefs).text, 1);
    QVPrefs::Save();
  } else if (auto* coins = chest.prizes.currency.Get()) {
    coins->AddCurrency(chest.prizes.prizeAmount);
  }
  if (auto* button = chest.chest.Get()) button->interactable = false;
  if (auto* picture = chest.chestImage.Get()) picture->sprite = emptyChestBGIcon;
  if (auto* loot = chest.lootIcon.Get()) {
    loot->sprite = chest.prizes.prizeIcon;
    loot->gameObject().SetActive(true);
  }
  --Attempts;
  // This also writes attempts from an ad that were held in memory; with storedAttempts_ level
  // again, they are not added twice.
  QVPrefs::SetInt(::keys::Attempts.text, Attempts);
  storedAttempts_ = Attempts;
  QVPrefs::Save();
  --totalSections;
  UpdateUI();
}

void PrizeMachineSystem::AddMoreAttempts() {
  if (!rewardedAds) return;
  rewardedAds([self = engine::Ref<PrizeMachineSystem>(*this)] {
    PrizeMachineSystem* machine = self.Get();
    if (machine == nullptr) return;
    // storedAttempts_ is left as it is: raising it too would make the difference zero, and the
    // next opening would lose the three attempts.
    machine->Attempts += 3;
    if (auto* button = machine->noThanksButton.Get()) button->SetActive(false);
    if (auto* button = machine->addMoreAttemptsButton.Get()) button->SetActive(false);
    machine->UpdateUI();
  });
}

void PrizeMachineSystem::Update(float) {
  if (Attempts > 0) return;
  // totalSections counts the chests still closed; with none left, more attempts would be of no
  // use, so the ad is not offered.
  if (auto* button = addMoreAttemptsButton.Get()) button->SetActive(totalSections > 0);
  if (auto* button = noThanksButton.Get()) button->SetActive(true);
}

}  // namespace game::rewards
