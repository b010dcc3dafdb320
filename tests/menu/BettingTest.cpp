/*
 * Checks the stake panel of the Blitz menu: when a start is allowed, how the slider is bounded and
 * which stake reaches the store. BlitzPanel stores a balance, opens the panel by a tap and steps
 * it once, so tests begin with the panel already running. The slider, the stored stake and the
 * label are checked apart because they can differ for a while.
 */
#include <string>

#include "MenuFixture.h"
#include "engine/ui/Slider.h"
#include "game/animation/TransformationScalizer.h"
#include "game/menu/BettingSystem.h"

namespace menutest {
namespace {

using game::menu::BettingSystem;

// The Blitz panel of the real menu with the balance given.
struct BlitzPanel {
  MenuWorld m;
  BettingSystem* bet = nullptr;

  explicit BlitzPanel(double balance) {
    QVPrefs::SetDouble("CurrencyPrefs", balance);
    m.Load();
    m.Tap("BlitzButton");
    bet = m.world().FindObjectOfType<BettingSystem>();
    m.Step();
  }
  engine::ui::Slider& slider() { return *bet->bettingAmountSlider; }
};

struct BalanceCase {
  double balance;
  bool canBet;
};

// The comparison is strict: 250 coins do not allow the stake of 250, while 251 do.
TEST(Betting, TheBalanceMustExceedTheSmallestStake) {
  const BalanceCase cases[] = {{0.0, false}, {250.0, false}, {251.0, true}, {5000.0, true}};
  for (const BalanceCase& c : cases) {
    BlitzPanel p(c.balance);
    EXPECT_EQ(p.bet->playButton->interactable, c.canBet) << c.balance;
    EXPECT_EQ(p.bet->bettingAmountText->text, c.canBet ? "+250" : "You don't have enought coins!");
    EXPECT_EQ(p.bet->playIcon->color, c.canBet ? p.bet->EnabledColor : p.bet->DisabledColor);
    auto* pulse = p.bet->playIcon->GetComponent<game::animation::TransformationScalizer>();
    EXPECT_EQ(pulse->Enabled(), c.canBet) << "the icon pulses only while a start is possible";
    if (!c.canBet) {
      p.m.Tap("LudoBlitZMenu/StartButton");
      EXPECT_TRUE(p.m.Shown("LudoBlitZMenu")) << "no start without the coins";
      // Int gives -1 for a missing key, so 0 means the flag is stored and off.
      EXPECT_EQ(Int("BettedGameplay"), 0);
    }
  }
}

TEST(Betting, AHugeBalanceBoundsTheSliderForOneFrameThenTheCapHolds) {
  BlitzPanel p(20000000.0);
  EXPECT_FLOAT_EQ(p.slider().minValue(), 250.0f);
  EXPECT_FLOAT_EQ(p.slider().maxValue(), 20000000.0f) << "the panel's first frame";
  p.m.Step();
  // The balance is the upper bound only at first; from the next frame on, the cap of 10,000,000
  // replaces it.
  EXPECT_FLOAT_EQ(p.slider().maxValue(), 10000000.0f);
  p.m.Step();
  EXPECT_FLOAT_EQ(p.slider().maxValue(), 10000000.0f);
}

TEST(Betting, TheStartingStakeIsWrittenAndTheFirstSliderChangeIsNotStored) {
  BlitzPanel p(5000.0);
  EXPECT_EQ(Int(keys::BettingAmount.text), 0) << "the slider's own minimum is not above 250";
  p.slider().SetValue(1000.0f);
  EXPECT_EQ(Int(keys::BettingAmount.text), 0) << "the first notification only arms the panel";
  // 1210.7 is brought to the step of 50 at 1200 before it is stored.
  p.slider().SetValue(1210.7f);
  EXPECT_EQ(Int(keys::BettingAmount.text), 1200) << "the stake moves in steps of 50";
  // A direct call skips the steps of 50, so 99.9 is stored as 99. The label still shows the
  // slider's 1200, since it does not read the stored stake.
  p.bet->ApplyBet(99.9f);
  EXPECT_EQ(Int(keys::BettingAmount.text), 99) << "truncated toward zero";
  p.m.Step();
  EXPECT_EQ(p.bet->bettingAmountText->text, "+1200");
}

TEST(Betting, ADragPicksTheStakeAndTheLabelFollows) {
  BlitzPanel p(5000.0);
  p.m.LayOut();
  auto& canvas = *p.m.world().FindObjectOfType<engine::ui::Canvas>();
  const engine::Rect track = p.slider().GetComponent<engine::ui::RectTransform>()->ScreenRect();
  const float y = track.y + track.h * 0.5f;
  // The drag reports several positions because the first change is not stored; the last one, at
  // the right edge, stands for the whole balance of 5000.
  ASSERT_TRUE(canvas.HandlePointerDown({track.x + 40.0f, y}));
  canvas.HandlePointerHeld({track.x + track.w * 0.5f, y});
  canvas.HandlePointerHeld({track.x + track.w, y});
  canvas.HandlePointerUp({track.x + track.w, y});
  p.m.Step();
  EXPECT_FLOAT_EQ(p.slider().value(), 5000.0f);
  EXPECT_EQ(Int(keys::BettingAmount.text), 5000);
  EXPECT_EQ(p.bet->bettingAmountText->text, "+5000");
}

}  // namespace
}  // namespace menutest
