// The match driver under an authority that decides elsewhere (an online room): the scene's
// commands go to it and change nothing; its decided actions are applied when the scene is
// ready, for the seat they name, with its numbers.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "MatchFixture.h"
#include "game/match/MatchAuthority.h"
#include "game/match/MatchDriver.h"

namespace {

using namespace matchtest;
using game::match::MatchAuthority;
using game::match::MatchDriver;

struct Asked {
  int colour;
  int token;
  bool operator==(const Asked&) const = default;
};

// Keeps what the driver asks for.
class RecordingAuthority final : public MatchAuthority {
 public:
  explicit RecordingAuthority(std::vector<Asked>& asked) : asked_(asked) {}
  void Ask(int colour, int token) override { asked_.push_back({colour, token}); }
  int LocalColour() const override { return static_cast<int>(GotiColor::Red); }
  std::string Seal() const override { return std::string(64, 'a'); }
  Verdict Dice() const override { return Verdict::Pending; }

 private:
  std::vector<Asked>& asked_;
};

struct RemoteMatch {
  std::vector<Asked> asked;
  MatchWorld match;
  RemoteMatch() : match(Seats({{GotiColor::Red, false}, {GotiColor::Yellow, false}})) {
    MatchAuthority::next = [this] { return std::make_unique<RecordingAuthority>(asked); };
    match.Load();
    match.Step(60);
  }
  MatchDriver& driver() { return *MatchDriver::Instance(); }
  // Steps until the die has settled a roll, or fails after a few seconds of frames.
  void Settle() {
    ASSERT_TRUE(match.StepUntil([&] { return match.dice().isRolled; }, 600));
  }
};

TEST(RemoteAuthority, TheScenesCommandsAreAskedForAndAppliedOnlyWhenDecided) {
  RemoteMatch remote;
  EXPECT_EQ(remote.driver().Seal(), std::string(64, 'a'));
  EXPECT_FALSE(MatchAuthority::next.Get()) << "an authority serves one match scene";
  // A tap on the die asks; the die stays still.
  EXPECT_FALSE(
      remote.driver().Submit(MatchDriver::Command::Roll(game::record::CommandSource::Player)));
  remote.match.Step(30);
  EXPECT_FALSE(remote.match.dice().isRolling || remote.match.dice().isRolled);
  ASSERT_FALSE(remote.asked.empty());
  EXPECT_EQ(remote.asked.front(), (Asked{static_cast<int>(GotiColor::Red), -1}));

  // A roll decided for the other seat waits; the seat with the chance rolls the room's number.
  EXPECT_FALSE(remote.driver().ApplyRoomRoll(GotiColor::Yellow, 6));
  ASSERT_TRUE(remote.driver().ApplyRoomRoll(GotiColor::Red, 6));
  remote.Settle();
  EXPECT_EQ(remote.match.dice().number, 6);

  // A token chosen by the scene is asked for and stays in its yard until the room decides.
  remote.asked.clear();
  Goti& token = *remote.match.Tokens(GotiColor::Red)[2];
  EXPECT_FALSE(remote.driver().Submit(
      MatchDriver::Command::Move(token, game::record::CommandSource::Player)));
  remote.match.Step();
  EXPECT_TRUE(token.IsInYard());
  EXPECT_NE(std::find(remote.asked.begin(), remote.asked.end(),
                      Asked{static_cast<int>(GotiColor::Red), 2}),
            remote.asked.end());
  ASSERT_TRUE(remote.driver().ApplyRoomMove(GotiColor::Red, 2));
  EXPECT_FALSE(token.IsInYard());
}

}  // namespace
