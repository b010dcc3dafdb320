// `levels_bench`: Hard against Easy on the rules model, every variant. Two seats (2,000 matches,
// the seats swapped every other match) and four seats (Hard against three Easy, Hard's seat
// turning round the table): Hard's share of first places. Prints a table; the seed base and the
// number of matches can be given as arguments.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/match/RulesBoard.h"
#include "game/rules/RulesMatch.h"
#include "game/rules/Variant.h"

namespace {

using namespace game::rules;

struct Result {
  int matches = 0;
  int hardFirst = 0;
};

// Match i: Hard sits at seat i % seats (for two seats: swapped every other match).
Result Play(Variant variant, int seats, int matches, std::uint32_t seedBase, int threads) {
  const std::uint8_t colours[] = {1, 4, 3, 2};
  std::atomic<int> next{0}, hardFirst{0};
  auto work = [&] {
    for (int i = next++; i < matches; i = next++) {
      std::vector<RulesSeat> table;
      const int hardSeat = i % seats;
      for (int s = 0; s < seats; ++s) {
        table.push_back({colours[s], s == hardSeat ? Level::Hard : Level::Easy});
      }
      const auto outcome = PlayRulesMatch(content::match::RulesBoard(), variant, table,
                                          seedBase + static_cast<std::uint32_t>(i), false);
      if (!outcome.places.empty() && outcome.places.front() == colours[hardSeat]) ++hardFirst;
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  return {matches, hardFirst.load()};
}

}  // namespace

int main(int argc, char** argv) {
  const int matches = argc > 1 ? std::atoi(argv[1]) : 2000;
  const auto seedBase = static_cast<std::uint32_t>(argc > 2 ? std::atoll(argv[2]) : 1);
  const int threads = argc > 3 ? std::atoi(argv[3]) : 4;
  std::printf("%-14s %22s %22s\n", "variant", "2 seats: Hard 1st", "4 seats: Hard 1st");
  for (const game::rules::VariantRule& rule : game::rules::Variants()) {
    const Result two = Play(rule.variant, 2, matches, seedBase, threads);
    const Result four = Play(rule.variant, 4, matches, seedBase, threads);
    std::printf("%-14s %15.1f %% (%d) %15.1f %% (%d)\n", std::string(rule.id).c_str(),
                100.0 * two.hardFirst / two.matches, two.matches,
                100.0 * four.hardFirst / four.matches, four.matches);
    std::fflush(stdout);
  }
  return 0;
}
