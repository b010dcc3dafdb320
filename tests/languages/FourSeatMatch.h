#pragma once

#include <gtest/gtest.h>

#include "app/MatchConfig.h"
#include "content/match/MatchConfig.h"

namespace languagetest {

// The name typed for the first seat: too long for any box that shows it.
inline constexpr const char* kLongName = "Maximiliana Konstantinopolskaya-Wolkenstein";

// Writes a match of four seats: Red with the long typed name, Green the hard computer, Yellow
// with no typed name and Blue the easy computer.
inline void WriteFourSeatMatch() {
  app::MatchArgs args;
  args.seats = "Red,Green,Yellow,Blue";
  args.computer = "Green,Blue";
  args.computerLevel = "Green=hard";
  args.names = kLongName;
  const app::ParsedMatch match = app::ParseMatchArgs(args);
  ASSERT_TRUE(match.config) << match.error;
  ASSERT_TRUE(content::match::WriteMatchConfiguration(*match.config));
}

}  // namespace languagetest
