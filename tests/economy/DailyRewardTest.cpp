/*
 * Runs the daily reward panel and its stored timer against an in-memory save and a clock the tests
 * can set to any moment. A panel reads or creates the timer in the save when it wakes, works out
 * the remaining wait from the clock as frames pass, and on a claim pays the coins, marks the
 * reward and starts the next wait. Tests set the clock before opening a panel, because waking
 * already uses it. After moving the clock they step two frames, since one frame reads the new time
 * and the next acts on it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RewardPanelFixture.h"
#include "game/keys/PreferenceKeys.h"
#include "game/rewards/DailyRewardSystem.h"
#include "game/rewards/DailyRewardTimer.h"
#include "game/rewards/TimeSpan.h"

namespace {

using economytest::At;
using economytest::EconomyWorld;
using game::economy::DateTime;
using game::rewards::DailyRewardSystem;
using game::rewards::RewardView;
using game::rewards::TimeSpan;
using qv::QVPrefs;

// The day count is written only when it is not zero, so 3 * 86400 + 3723 s gives "3.01:02:03".
// Fractions are cut off, not rounded, which is why 59.9 s reads 00:00:59 and the way back is
// compared in whole seconds.
TEST(TimeSpanText, WritesAndReadsTheTextForm) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"},       {9 * 3600 + 5 * 60, "09:05:00"},
               {86400, "1.00:00:00"}, {86400 * 3 + 3723, "3.01:02:03"},
               {-5, "-00:00:05"},     {-(86400 + 60), "-1.00:01:00"},
               {59.9, "00:00:59"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TimeSpan{c.seconds}.ToText(), c.text);
    EXPECT_EQ(TimeSpan::Parse(c.text)->WholeSeconds(), TimeSpan{c.seconds}.WholeSeconds());
  }
  // 13:45:10 is 13 * 3600 + 45 * 60 + 10 = 49510 s, and a fraction in the text is kept when
  // reading even though ToText drops it.
  EXPECT_NEAR(TimeSpan::Parse("13:45:10.1234567")->seconds, 49510.1234567, 1e-6);
  // Each field needs two digits and must stay in its range. 24 hours has to be written as one day,
  // and nothing may follow the text, not even a space.
  for (const char* bad : {"", "1:00:00", "24:00:00", "00:60:00", "00:00:60", "1.2.00:00:00", "abc",
                          "00:00:00 ", "1.00:00"}) {
    EXPECT_FALSE(TimeSpan::Parse(bad).has_value()) << bad;
  }
}

// A ladder of groups of three rewards with rising amounts, each waiting `waitHours`.
class DailyRewards : public ::testing::Test {
 protected:
  explicit DailyRewards(float frameTime = 1.0f / 60.0f) : economy(frameTime) {}

  // Builds and wakes a panel whose rewards all share one wait. Zero groups are allowed, and the
  // groupSize member sets how many rewards go in each group. The clock and any stored keys must be
  // ready before the call, because waking the panel reads them.
  DailyRewardSystem& OpenPanel(int groups = 2, int waitHours = 24, int waitSeconds = 0) {
    auto& object = economy.runner.world().CreateGameObject("DailyRewards");
    // Set before the panel wakes, as content does: build it inactive, then switch it on.
    object.SetActive(false);
    auto& panel = object.AddComponent<DailyRewardSystem>();
    panel.remainingTimeText = engine::ui::CreateLabel(*economy.canvas, "Remaining", "", 40);
    badge = &economy.runner.world().CreateGameObject("Badge");
    panel.NewIconUI = *badge;
    panel.cardContainer = engine::ui::CreateRect(*economy.canvas, "Cards").gameObject();
    // The panel calls this for the cards it makes, so the labels and button must be attached here;
    // the tests later reach them through panel.views.
    panel.cardTemplate = [](engine::GameObject& card) {
      auto& view = card.AddComponent<RewardView>();
      view.dayText = engine::ui::CreateLabel(card, "Day", "", 40);
      view.amountText = engine::ui::CreateLabel(card, "Amount", "", 40);
      auto& button = engine::ui::CreateButton(card, "Claim", "Claim");
      view.claimButton = button;
      view.claimButtonImage = *button.GetComponent<engine::ui::Image>();
    };
    panel.claimedIcon = claimed;
    panel.nonClaimedIcon = notClaimed;
    for (int g = 0; g < groups; ++g) {
      game::rewards::RewardReplacer group;
      for (int i = 0; i < groupSize; ++i) {
        game::rewards::Rewards reward;
        // The id is also the save key that marks the reward as claimed. Numbers run in threes, so
        // group 1 starts at 1 * 3 + 0 + 1 = "Day 4" and pays 100 * 4 = 400.
        reward.RewardID = "Day " + std::to_string(g * 3 + i + 1);
        reward.hour = waitHours;
        reward.second = waitSeconds;
        reward.PriceAmount = 100 * (g * 3 + i + 1);
        reward.currency = economy.coins;
        group.rewards.push_back(reward);
      }
      panel.rewardReplacer.push_back(group);
    }
    // The panel has a rewards list of its own, which holds an entry even when no groups are added.
    // Its first entry gets the same wait, so the first wait has the same length whichever list it
    // comes from.
    panel.rewards.front().hour = waitHours;
    panel.rewards.front().second = waitSeconds;
    object.SetActive(true);
    return panel;
  }
  std::string Remaining(DailyRewardSystem& panel) { return panel.remainingTimeText->text; }
  // The index is not checked, so a test must first know that the panel made its cards; a group
  // that is too short leaves views empty.
  RewardView& Card(DailyRewardSystem& panel, int i) { return *panel.views[static_cast<size_t>(i)]; }

  EconomyWorld economy;
  int groupSize = 3;
  // Points at the badge of the panel opened last; an earlier panel keeps its own.
  engine::GameObject* badge = nullptr;
  engine::ui::SpriteRef claimed = engine::ui::Sprite::FromDrawing("claimed", {}, {1, 1});
  engine::ui::SpriteRef notClaimed = engine::ui::Sprite::FromDrawing("locked", {}, {1, 1});
};

// The wait is stored as a start time, a start date and a length, not as an end moment. One frame
// after opening, a little under 24 hours is left, and cutting the fraction makes that 23:59:59.
TEST_F(DailyRewards, AFirstRunSetsTheTimerAndTheFirstRewardWaitsItsWholeTime) {
  economy.SetNow(At(2024, 5, 14, 10, 0, 0));
  DailyRewardSystem& panel = OpenPanel();
  economy.runner.Step();
  EXPECT_EQ(QVPrefs::GetInt("timerSeted"), 1);
  EXPECT_EQ(QVPrefs::GetString("startingTime"), "10:00:00");
  EXPECT_EQ(QVPrefs::GetString("startingDate"), "2024-05-14");
  EXPECT_EQ(QVPrefs::GetString("endingTime"), "1.00:00:00");
  EXPECT_EQ(Remaining(panel), "23:59:59");
  ASSERT_EQ(panel.views.size(), 3u);
  EXPECT_EQ(Card(panel, 0).dayText->text, "Day 1");
  EXPECT_EQ(Card(panel, 2).amountText->shownText(), "300X");
  EXPECT_FALSE(Card(panel, 0).claimButton->interactable);
  EXPECT_EQ(Card(panel, 0).claimButtonImage->sprite, notClaimed);
  EXPECT_FALSE(badge->ActiveSelf());

  panel.TakeReward();  // while counting: nothing
  EXPECT_EQ(QVPrefs::GetInt("Day 1"), 0);
  EXPECT_EQ(economy.Balance(), 0.0);

  // One second past the 24 hours. Only the first card opens, since rewards are claimed in order.
  economy.SetNow(At(2024, 5, 15, 10, 0, 1));
  economy.runner.Step(2);
  EXPECT_TRUE(panel.isTimeCompleted);
  EXPECT_EQ(Remaining(panel), "Take Your Reward!");
  EXPECT_TRUE(Card(panel, 0).claimButton->interactable);
  EXPECT_EQ(Card(panel, 0).claimButtonImage->sprite, claimed);
  EXPECT_FALSE(Card(panel, 1).claimButton->interactable);
  EXPECT_TRUE(badge->ActiveSelf());
}

// Waits across midnight and across days, against the wall clock of the trusted clock.
TEST_F(DailyRewards, TheWaitRunsOutAtTheRightMomentAcrossMidnightAndDays) {
  // The extra 1.0 / 3600 hours is one second past the end, while 23.98 hours is 72 seconds short
  // of 24. The two 48-hour rows separate counting days from merely noticing a midnight: 25 hours
  // after 22:00 one midnight has passed and the wait must go on.
  const struct {
    const char* name;
    int startHour, startMinute, waitHours;
    double checkAfterHours;
    bool completed;
  } cases[] = {
      {"2 h from 23:00, at 00:30", 23, 0, 2, 1.5, false},
      {"2 h from 23:00, at 01:00:01", 23, 0, 2, 2.0 + 1.0 / 3600, true},
      {"24 h from 10:00, at 09:59 next day", 10, 0, 24, 23.98, false},
      {"24 h from 10:00, at 10:00:01 next day", 10, 0, 24, 24.0 + 1.0 / 3600, true},
      {"48 h from 22:00, two midnights later", 22, 0, 48, 48.5, true},
      {"48 h from 22:00, one midnight later", 22, 0, 48, 25.0, false},
      {"1 h from 23:30, a week later", 23, 30, 1, 24.0 * 7, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the save makes the next panel set a new timer; otherwise it would carry on with the
    // wait of the case before.
    QVPrefs::DeleteAll();
    const DateTime start = At(2024, 5, 14, c.startHour, c.startMinute, 0);
    economy.SetNow(start);
    DailyRewardSystem& panel = OpenPanel(2, c.waitHours);
    economy.runner.Step();
    economy.SetNow(start + c.checkAfterHours * 3600.0);
    economy.runner.Step(2);
    EXPECT_EQ(panel.isTimeCompleted, c.completed) << Remaining(panel);
    // The old panel is destroyed and a frame stepped, so it is gone before the next case opens its
    // own and cannot act on the cleared save.
    economy.runner.world().Destroy(&panel.gameObject());
    economy.runner.Step();
  }
}

// The wait ends at 18:00. By time of day alone, 00:01 would lie before the 12:00 start and the
// wait would seem to run again, so the start date has to count.
TEST_F(DailyRewards, ACompletedWaitLeftUnclaimedPastMidnightStaysCompleted) {
  economy.SetNow(At(2024, 5, 14, 12, 0, 0));
  DailyRewardSystem& panel = OpenPanel(2, 6);
  economy.SetNow(At(2024, 5, 14, 23, 59, 0));
  economy.runner.Step(2);
  ASSERT_TRUE(panel.isTimeCompleted);
  economy.SetNow(At(2024, 5, 15, 0, 1, 0));
  economy.runner.Step(2);
  EXPECT_TRUE(panel.isTimeCompleted);
  EXPECT_EQ(Remaining(panel), "Take Your Reward!");
}

// A wait of 10 hours from 20:00 ends at 06:00. The second panel must continue the stored wait: at
// 05:00 it shows just under an hour, where a restarted timer would show almost ten.
TEST_F(DailyRewards, TheTimerSurvivesAReopeningOnALaterDay) {
  economy.SetNow(At(2024, 5, 14, 20, 0, 0));
  DailyRewardSystem* panel = &OpenPanel(2, 10);
  economy.runner.Step();
  economy.runner.world().Destroy(&panel->gameObject());
  economy.SetNow(At(2024, 5, 15, 5, 0, 0));  // 9 h later, after midnight
  // Opening with the same wait as before keeps the reward's length equal to the stored one, so
  // only the start moment can make a difference.
  panel = &OpenPanel(2, 10);
  economy.runner.Step();
  EXPECT_FALSE(panel->isTimeCompleted);
  EXPECT_EQ(Remaining(*panel).substr(0, 5), "00:59");
  economy.SetNow(At(2024, 5, 15, 6, 0, 1));
  economy.runner.Step(2);
  EXPECT_TRUE(panel->isTimeCompleted);
}

// Without a date the start is taken as the latest moment with that time of day. At 01:00 a start
// of 22:00 must be yesterday's, so 3 of the 4 hours are gone; at 09:00 a start of 08:00 is today's
// and 3 hours are left. The date found is then saved.
TEST_F(DailyRewards, AnOldSaveWithOnlyATimeOfDayIsReadBackAndGetsItsDate) {
  const struct {
    const char* startingTime;
    DateTime now;
    const char* remaining;
    const char* date;
  } cases[] = {
      // Started yesterday evening: 3 hours have passed, across midnight.
      {"22:00:00.1234567", At(2024, 5, 15, 1, 0, 0), "01:00:00", "2024-05-14"},
      // Started this morning: 1 hour has passed.
      {"08:00:00", At(2024, 5, 15, 9, 0, 0), "03:00:00", "2024-05-15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.startingTime);
    QVPrefs::DeleteAll();
    QVPrefs::SetInt("timerSeted", 1);
    QVPrefs::SetString("startingTime", c.startingTime);
    QVPrefs::SetString("endingTime", "04:00:00");
    QVPrefs::Save();
    economy.SetNow(c.now);
    DailyRewardSystem& panel = OpenPanel(2, 4);
    // Checked without stepping a frame, so the text is the one set on waking, before the run takes
    // any time off it.
    EXPECT_EQ(Remaining(panel), c.remaining);
    EXPECT_EQ(QVPrefs::GetString("startingDate"), c.date);
    EXPECT_EQ(QVPrefs::GetString("startingTime"), c.startingTime);  // left as it was
    economy.runner.world().Destroy(&panel.gameObject());
    economy.runner.Step();
  }
}

// One unreadable part discards the whole stored timer. The ending time of two hours is readable
// here but is replaced as well, by the panel's own five, and the start becomes the current time.
TEST_F(DailyRewards, UnreadableStoredTimesSetTheTimerAnew) {
  for (const char* bad : {"", "soon", "25:00:00"}) {
    SCOPED_TRACE(bad);
    QVPrefs::DeleteAll();
    QVPrefs::SetInt("timerSeted", 1);
    QVPrefs::SetString("startingTime", bad);
    QVPrefs::SetString("endingTime", "02:00:00");
    economy.SetNow(At(2024, 5, 14, 7, 30, 0));
    DailyRewardSystem& panel = OpenPanel(2, 5);
    EXPECT_EQ(QVPrefs::GetString("startingTime"), "07:30:00");
    EXPECT_EQ(QVPrefs::GetString("endingTime"), "05:00:00");
    EXPECT_EQ(Remaining(panel), "05:00:00");
    economy.runner.world().Destroy(&panel.gameObject());
    economy.runner.Step();
  }
}

// Six claims go through both groups and pay 100 + 200 + ... + 600 = 2100. CurrentDay is the place
// within the group and runs 1, 2, 0 twice; the third claim completes group 0, so Phase moves to 1
// and the cards show Day 4 onwards.
TEST_F(DailyRewards, ClaimsPayClimbTheGroupAndMoveToTheNextGroupThenBackToTheFirst) {
  DateTime now = At(2024, 5, 14, 9, 0, 0);
  economy.SetNow(now);
  DailyRewardSystem& panel = OpenPanel(2, 1);
  double paid = 0.0;
  for (int claim = 1; claim <= 6; ++claim) {
    SCOPED_TRACE(claim);
    // One second more than the one-hour wait, counted from the last claim, because each claim
    // starts a new wait at the current time.
    now = now + 3601.0;
    economy.SetNow(now);
    economy.runner.Step(2);  // one frame reads the clock, the next sees the wait is over
    ASSERT_TRUE(panel.isTimeCompleted);
    panel.TakeReward();
    paid += 100.0 * claim;
    EXPECT_EQ(economy.Balance(), paid);
    EXPECT_EQ(QVPrefs::GetInt("Day " + std::to_string(claim)), 1);
    EXPECT_EQ(QVPrefs::GetInt("CurrentDay"), claim % 3);
    // Straight after a claim the panel must not be marked completed while a whole second or more
    // of the new wait is left, or the second press below would pay again.
    EXPECT_FALSE(panel.isTimeCompleted && panel.remainingTime.HasWholePositivePart());
    panel.TakeReward();  // a second press before the next wait is over pays nothing more
    economy.runner.Step();
    EXPECT_EQ(economy.Balance(), paid);
    if (claim == 3) {
      EXPECT_EQ(QVPrefs::GetInt("Phase"), 1);
      EXPECT_EQ(Card(panel, 0).dayText->text, "Day 4");
      EXPECT_EQ(Card(panel, 0).amountText->shownText(), "400X");
    }
  }
  // The last group done, the ladder is over: the panel stays and no card can be pressed.
  EXPECT_TRUE(panel.NoRewardLeft);
  EXPECT_EQ(panel.claimedRewardsAmount, 6);
  // No group has a reward left to return to, so Phase stays at the last one.
  EXPECT_EQ(QVPrefs::GetInt("Phase"), 1);
  // Two hours is well past the one-hour wait, so the cards stay locked because the ladder is over
  // and not because time is still running.
  now = now + 7200.0;
  economy.SetNow(now);
  economy.runner.Step(2);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Card(panel, i).claimButton->interactable);
}

// Group 1 is fully claimed but group 0 is not, so Phase goes back to 0. Only the value 1 counts as
// a claim: Day 1 holds 2, which leaves it open and the total at 3.
TEST_F(DailyRewards, AfterTheLastGroupThePhaseReturnsToTheFirstWithRewardsLeft) {
  QVPrefs::SetInt("Phase", 1);
  for (const char* day : {"Day 4", "Day 5", "Day 6"}) QVPrefs::SetInt(day, 1);
  QVPrefs::SetInt("Day 1", 2);  // 2 is not a claim
  economy.SetNow(At(2024, 5, 14, 9, 0, 0));
  DailyRewardSystem& panel = OpenPanel(2, 1);
  economy.runner.Step(2);
  EXPECT_EQ(QVPrefs::GetInt("Phase"), 0);
  EXPECT_EQ(Card(panel, 0).dayText->text, "Day 1");
  EXPECT_EQ(panel.claimedRewardsAmount, 3);
  EXPECT_FALSE(panel.NoRewardLeft);
}

// A skip changes the remaining time held by the panel and not the stored start, so the next
// reading of the clock undoes it. Five hours less one still leaves four, so the wait goes on and
// the clock then restores 04:59:59.
TEST_F(DailyRewards, TimeSkipsShortenOnlyTheWaitInMemory) {
  economy.SetNow(At(2024, 5, 14, 9, 0, 0));
  DailyRewardSystem& panel = OpenPanel(2, 5);
  economy.runner.Step();
  panel.AdvanceAHour();  // 5 h left: the next frame reads the clock again
  economy.runner.Step();
  EXPECT_FALSE(panel.isTimeCompleted);
  EXPECT_EQ(Remaining(panel).substr(0, 2), "04");
  // A day is more than the five hours left, so the wait falls below zero and the next frame
  // completes it before the clock is read again.
  panel.AdvanceADay();
  economy.runner.Step();
  EXPECT_TRUE(panel.isTimeCompleted);
  panel.TakeReward();
  EXPECT_EQ(economy.Balance(), 100.0);
}

// The panel shows three cards, and a group with fewer rewards could not fill them, so none are
// made. This covers both no group at all and a group of two.
TEST_F(DailyRewards, AGroupShorterThanTheCardsShowsNoCards) {
  economy.SetNow(At(2024, 5, 14, 9, 0, 0));
  auto& panel = OpenPanel(0, 1);
  EXPECT_TRUE(panel.views.empty());
  groupSize = 2;
  DailyRewardSystem& shortGroup = OpenPanel(1, 1);
  EXPECT_TRUE(shortGroup.views.empty());
  economy.runner.Step(2);  // and nothing breaks while it runs
  EXPECT_TRUE(shortGroup.views.empty());
}

// The wait follows the clock, not the number or length of frames.
class DailyRewardsAtFrameLength : public DailyRewards, public ::testing::WithParamInterface<float> {
 protected:
  // The test parameter is the frame length in seconds and has to reach the world while it is being
  // constructed, hence the pass through the base constructor.
  DailyRewardsAtFrameLength() : DailyRewards(GetParam()) {}
};

TEST_P(DailyRewardsAtFrameLength, AThreeSecondWaitEndsAfterThreeSecondsAcrossMidnight) {
  // Rounding is needed because 1 divided by a float such as 1/60 need not be exactly 60, and a
  // plain cast could drop it to 59.
  const int framesPerSecond = static_cast<int>(std::lround(1.0f / GetParam()));
  economy.SetNow(At(2024, 5, 14, 23, 59, 58));
  DailyRewardSystem& panel = OpenPanel(2, 0, 3);
  economy.runner.Step(framesPerSecond * 2);
  EXPECT_FALSE(panel.isTimeCompleted);
  // The third second runs out on the last of these full frames, and one frame more lets the panel
  // see it. From 23:59:58 the end falls at 00:00:01 on the next day.
  economy.runner.Step(framesPerSecond + 1);
  EXPECT_TRUE(panel.isTimeCompleted);
  EXPECT_EQ(economy.Now().DateText(), "2024-05-15");
}

INSTANTIATE_TEST_SUITE_P(Frames, DailyRewardsAtFrameLength,
                         ::testing::Values(1.0f / 60.0f, 1.0f / 15.0f));

}  // namespace

namespace {

// The menu's badge asks the save alone; it must agree with the open panel at every moment.
TEST_F(DailyRewards, TheStoredTimerAnswersWhetherARewardIsClaimableAsThePanelDoes) {
  using game::rewards::DailyRewardClaimable;
  const DateTime start = At(2024, 5, 14, 23, 0, 0);
  const TimeSpan twoHours = TimeSpan::FromHms(2, 0, 0);
  // The second argument is used only when no readable timer is stored; here two hours are still to
  // wait, so the answer is no.
  EXPECT_FALSE(DailyRewardClaimable(start, twoHours)) << "no timer set yet: the first run's wait";
  economy.SetNow(start);
  DailyRewardSystem& panel = OpenPanel(2, 2);
  economy.runner.Step();
  // The moments lie on both sides of the two-hour end, the third being two seconds past it. The
  // stored answer is checked against the panel and also against the plain arithmetic, so both
  // being wrong together would be noticed.
  for (double hours : {0.5, 1.99, 2.0 + 2.0 / 3600, 30.0}) {
    SCOPED_TRACE(hours);
    economy.SetNow(start + hours * 3600.0);
    economy.runner.Step(2);
    EXPECT_EQ(DailyRewardClaimable(economy.Now(), twoHours), panel.isTimeCompleted);
    EXPECT_EQ(DailyRewardClaimable(economy.Now(), twoHours), hours > 2.0);
  }
  panel.TakeReward();  // a claim starts the next wait
  EXPECT_FALSE(DailyRewardClaimable(economy.Now(), twoHours));
}

// Without a readable stored wait the answer is the first run's: the wait the panel sets when it
// opens.
TEST_F(DailyRewards, WithoutAReadableStoredTimerTheFirstRunsWaitAnswers) {
  using game::rewards::DailyRewardClaimable;
  const DateTime now = At(2024, 5, 15, 9, 0, 0);
  // At 09:00 a two-hour wait from 06:00 is over and one from 08:00 is not. For the undated start
  // of 22:00, 11 of 12 hours have passed since last evening.
  const struct {
    const char* name;
    int timerSet;
    const char* startingTime;
    const char* startingDate;
    const char* endingTime;
    bool claimable;
  } cases[] = {
      {"run out", 1, "06:00:00", "2024-05-15", "02:00:00", true},
      {"still waiting", 1, "08:00:00", "2024-05-15", "02:00:00", false},
      {"old save, time of day only, run out", 1, "06:00:00", "", "02:00:00", true},
      {"old save, started last evening, waiting", 1, "22:00:00", "", "12:00:00", false},
      {"timer never set", 0, "06:00:00", "2024-05-15", "02:00:00", false},
      {"unreadable start", 1, "soon", "2024-05-15", "02:00:00", false},
      {"unreadable wait", 1, "06:00:00", "2024-05-15", "", false},
  };
  // A wait of 24 hours makes the fallback answer no, so a yes in the table can only come from the
  // stored timer.
  const TimeSpan firstRunWait = TimeSpan::FromHms(24, 0, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QVPrefs::DeleteAll();
    QVPrefs::SetInt("timerSeted", c.timerSet);
    QVPrefs::SetString("startingTime", c.startingTime);
    // An empty date in the table leaves the key out altogether, as a save that holds only a time
    // of day does.
    if (*c.startingDate != '\0') QVPrefs::SetString("startingDate", c.startingDate);
    QVPrefs::SetString("endingTime", c.endingTime);
    EXPECT_EQ(DailyRewardClaimable(now, firstRunWait), c.claimable);
    // The extra check picks its rows by the start of their name, so renaming an "unreadable" row
    // would silently skip it. With a first wait of zero these same saves must answer yes, which
    // shows that the fallback was used.
    if (c.timerSet == 0 || std::string(c.name).rfind("unreadable", 0) == 0) {
      EXPECT_TRUE(DailyRewardClaimable(now, TimeSpan{})) << "a first reward ready at once";
    }
  }
}

}  // namespace
