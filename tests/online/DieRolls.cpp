// Prints 1,000 rolls of the game's sealed die for each match seed given, one line of digits per
// seed, for the test that holds the server's die to the game's.
// Usage: die_rolls SEED...

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/record/SealedDice.h"
#include "platform/crypto/SealedDie.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(argv[i], &end, 10);
    if (end == argv[i] || *end != '\0') {
      std::fprintf(stderr, "die_rolls: %s is not a match seed\n", argv[i]);
      return 2;
    }
    game::rules::Die die = game::record::SealedDie(crypto::DieSecretFromSeed(seed));
    std::string line;
    for (int r = 0; r < 1000; ++r) line += static_cast<char>('0' + die.Roll());
    std::printf("%s\n", line.c_str());
  }
  return 0;
}
