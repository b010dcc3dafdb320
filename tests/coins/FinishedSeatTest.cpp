// A seat played by a person whose last token has just finished is placed, not given another
// roll: the roll it could start in the frames before its placing would settle as the next
// seat's. The reported match replayed with the turn-order check, at both frame lengths.
#include <gtest/gtest.h>

#include "content/match/SimulationRun.h"
#include "content/match/TurnOrderCheck.h"

namespace {

using content::match::MatchConfig;
using game::match::GotiColor;

TEST(FinishedSeat, APersonSeatDoesNotRollAfterItsLastToken) {
  for (const float frameTime : {1.0f / 60.0f, 1.0f / 15.0f}) {
    SCOPED_TRACE(frameTime);
    MatchConfig config;
    config.seats = {{GotiColor::Red, false},
                    {GotiColor::Green, false},
                    {GotiColor::Yellow, false},
                    {GotiColor::Blue, false}};
    content::match::SimulationOptions options;
    options.frameTime = frameTime;
    options.trace = true;
    const auto outcome = content::match::PlayMatch(config, options, 110002);
    EXPECT_TRUE(outcome.finished);
    const auto rollFrames = content::match::RollFrames(frameTime, false);
    for (const auto& fault : content::match::CheckTurnOrder(outcome.trace, rollFrames)) {
      ADD_FAILURE() << "frame " << fault.frame << ": " << fault.what;
    }
  }
}

}  // namespace
