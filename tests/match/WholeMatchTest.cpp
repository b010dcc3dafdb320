#include <gtest/gtest.h>

#include "content/match/MatchSimulator.h"

namespace {

using namespace content::match;
using game::match::GotiColor;
using game::match::LudoGameMode;

TEST(WholeMatch, FourComputerSeatsPlayToTheEnd) {
  MatchConfig config;
  config.seats = {{GotiColor::Red, true},
                  {GotiColor::Green, true},
                  {GotiColor::Yellow, true},
                  {GotiColor::Blue, true}};
  SimulationOptions options;
  options.trace = true;
  const MatchOutcome outcome = PlayMatch(config, options, 7);
  for (std::size_t i = 0; i < outcome.trace.size() && i < 60; ++i) {
    std::printf("%s\n", outcome.trace[i].c_str());
  }
  std::printf("frames %llu rolls %d captures %d places %zu\n",
              static_cast<unsigned long long>(outcome.frames), outcome.rolls, outcome.captures,
              outcome.places.size());
  EXPECT_TRUE(outcome.finished);
  EXPECT_EQ(outcome.places.size(), 4u);
}

}  // namespace
