#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "engine/runner/HeadlessRunner.h"

namespace game::match {
class GameManager;
class Goti;
}  // namespace game::match

namespace content::match {

// Plays a person's seat the way a person would, through taps: rolls the die when it waits at
// the seat's spot, then taps a random token of the seat that can use the number (a yard token
// on a six). It draws from its own generator, so it never disturbs the game's numbers. Told to
// pick by the roll, it draws each pick from the seed and the number of rolls the match has drawn,
// and gives its pick to the match driver at once instead of tapping, so a match continued from
// its record picks as the uninterrupted one would have.
class PersonBot {
 public:
  enum class Picks { InTurn, ByRoll };
  explicit PersonBot(std::uint32_t seed, Picks picks = Picks::InTurn)
      : seed_(seed), picks_(picks), random_(seed) {}

  // Looks at the match after the last frame and queues at most one tap for the next one.
  // Returns true when it tapped.
  bool Act(engine::HeadlessRunner& runner);

 private:
  // False when no token of the seat with the chance is a person's. Who plays a seat is fixed
  // once its tokens have spawned, so the seats are read again only when the count of tokens
  // changes: most frames of a match of computer seats end here.
  bool SeatMayBePersons(const game::match::GameManager& gm);

  std::uint32_t seed_;
  Picks picks_;
  engine::RandomGenerator random_;
  std::vector<engine::Ref<game::match::Goti>> choices_;
  std::size_t seatsReadFor_ = SIZE_MAX;  // the count of tokens the seats were read at
  std::array<bool, 5> personsSeat_{};    // by GotiColor value
};

}  // namespace content::match
