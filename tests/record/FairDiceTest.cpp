// The verifier printed in docs/FAIR-DICE.md, taken from the page itself, and `ludo verify`, run
// as a stranger would on records the game writes to disk and on tampered copies of them.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../app/LudoProcess.h"
#include "RecordedMatch.h"
#include "game/record/SealedDice.h"
#include "platform/files/PosixFileOps.h"

namespace {

using game::rules::Variant;
using Json = nlohmann::json;

// The page's one Python block.
std::string PageVerifier() {
  const std::string page = ReadFile(FAIR_DICE_PAGE);
  // Only the first python block of the page is taken. If the opening fence is missing, start is
  // npos, the search for the closing fence from there finds nothing either, and the empty result
  // makes SetUp fail.
  const std::string open = "```python\n";
  const auto start = page.find(open);
  const auto end = page.find("\n```\n", start);
  if (start == std::string::npos || end == std::string::npos) return {};
  // The + 1 keeps the newline that begins the closing fence, so the script ends in a full line.
  // For a block holding just "x", the opening fence is 10 characters long and end is 11, which
  // gives a length of 2: "x" and its newline.
  return page.substr(start + open.size(), end - start - open.size() + 1);
}

// Member order matters here: script and folder are both built from the scratch folder of process,
// so process must stay declared first.
struct FairDice : ::testing::Test {
  LudoProcess process;
  std::filesystem::path script = process.scratch() / "verify.py";
  game::record::RecordFolder folder{process.scratch() / "matches",
                                    std::make_shared<files::PosixFileOps>()};

  void SetUp() override {
    const std::string verifier = PageVerifier();
    // A fatal failure in SetUp keeps the test body from running, so a page without its code block
    // is reported once, here, and not as a puzzling Python error.
    ASSERT_FALSE(verifier.empty()) << "no ```python block in " << FAIR_DICE_PAGE;
    WriteFile(script, verifier);
  }
  LudoRun Python(const std::filesystem::path& record) const {
    return process.RunProgram({PYTHON_BINARY, script.string(), record.string()});
  }
  LudoRun Ludo(const std::filesystem::path& record) const {
    return process.Run({"verify", record.string()});
  }
};

TEST_F(FairDice, ThePageAndTheGameDrawTheSameThousandRolls) {
  std::vector<crypto::DieSecret> secrets{crypto::DieSecretFromSeed(42),
                                         crypto::DieSecretFromSeed(7)};
  // Two fixed secrets make the comparison repeatable, and a random one widens it on each run. The
  // failure messages below print the secret in hex, so that a mismatch on the random one can be
  // replayed.
  secrets.push_back(crypto::RandomDieSecret().value());
  for (const auto& secret : secrets) {
    game::rules::Die die = game::record::SealedDie(secret);
    std::string expected;
    // Built the way Python's print(*values) writes: a space between two values and one newline
    // after the last, so the outputs can be compared as whole strings.
    for (int i = 0; i < 1000; ++i) expected += std::to_string(die.Roll()) + (i < 999 ? " " : "\n");
    // run_path executes the page's script and returns its globals, from which rolls is picked.
    // islice stops after 1000 values, so rolls may be endless. With -c, argv[1] is the script and
    // argv[2] the secret in hex.
    const auto run =
        process.RunProgram({PYTHON_BINARY, "-c",
                            "import itertools, runpy, sys\n"
                            "rolls = runpy.run_path(sys.argv[1])['rolls']\n"
                            "print(*itertools.islice(rolls(bytes.fromhex(sys.argv[2])), 1000))\n",
                            script.string(), crypto::ToHex(secret)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, expected) << crypto::ToHex(secret);
  }
}

TEST_F(FairDice, BothVerifiersAcceptEveryRecordTheGameWrites) {
  for (const Variant variant :
       {Variant::NormalLudo, Variant::AtomicLudo, Variant::AntiLudo, Variant::OneKickedLudo}) {
    // Only the atomic match is played with clocks, so the four records cover both the timed and
    // the untimed form.
    const auto played = record_test::PlayRecordedMatch(
        folder, record_test::FourSeats(variant, variant == Variant::AtomicLudo), 21);
    const auto python = Python(played.path);
    EXPECT_EQ(python.exitCode, 0) << python.out << python.err;
    EXPECT_EQ(python.out, "sound\n");
    const auto ludo = Ludo(played.path);
    EXPECT_EQ(ludo.exitCode, 0) << ludo.out << ludo.err;
    EXPECT_TRUE(ludo.out.starts_with("sound: the secret matches the seal")) << ludo.out;
    EXPECT_EQ(std::count(ludo.out.begin(), ludo.out.end(), '\n'), 1) << ludo.out;
  }
}

TEST_F(FairDice, BothVerifiersRefuseATamperedRecord) {
  const auto played =
      record_test::PlayRecordedMatch(folder, record_test::FourSeats(Variant::NormalLudo), 22);
  const Json good = Json::parse(ReadFile(played.path));
  // Finds the first move, since the position changed below hangs on a move and not on a roll. The
  // search has no bound of its own: it ends because a match played to its end contains a move.
  std::size_t move = 0;
  while (good["commands"][move]["do"] != "move") ++move;
  const std::string otherSecret = crypto::ToHex(crypto::DieSecretFromSeed(23));
  struct Case {
    const char* what;
    std::function<void(Json&)> change;
    int python;         // exit code of the page's verifier
    const char* fault;  // in the verdict of `ludo verify`, which exits with 1
  };
  // The changed roll goes to the next face, 3 to 4 or 6 to 1. It therefore stays a valid number
  // and always differs, so the dice check has to catch it and not the range check.
  const Case cases[] = {
      {"a changed roll", [](Json& j) { j["rolls"][4] = j["rolls"][4].get<int>() % 6 + 1; }, 1,
       "roll 4 is"},
      {"another secret", [&](Json& j) { j["secret"] = otherSecret; }, 1, "does not match the seal"},
      {"another seal", [&](Json& j) { j["seal"] = crypto::DieSeal(crypto::DieSecretFromSeed(23)); },
       1, "does not match the seal"},
      // The page checks the dice only; the game also replays the positions.
      {"a changed position", [&](Json& j) { j["commands"][move]["after"]["tokens"][0][1][0] = 30; },
       0, "is not the one its commands and rolls lead to"},
      {"a match not over", [](Json& j) { j["secret"] = nullptr; }, 1, "has not ended"},
  };
  for (const Case& c : cases) {
    // Each case starts from a new copy of the good record, so that one case's damage can't hide
    // behind another's.
    Json changed = good;
    c.change(changed);
    const auto path = process.scratch() / "tampered.json";
    WriteFile(path, changed.dump() + "\n");
    const auto python = Python(path);
    EXPECT_EQ(python.exitCode, c.python) << c.what << ": " << python.out << python.err;
    // Compares two booleans: the refusal text must appear when the page's verifier exits with 1,
    // and must be absent for the changed position, which it accepts.
    EXPECT_EQ(python.out.starts_with("not sound: "), c.python == 1) << c.what << ": " << python.out;
    const auto ludo = Ludo(path);
    EXPECT_EQ(ludo.exitCode, 1) << c.what << ": " << ludo.out << ludo.err;
    EXPECT_NE(ludo.out.find(c.fault), std::string::npos) << c.what << ": " << ludo.out;
  }
}

TEST_F(FairDice, LudoVerifyRefusesWhatIsNoRecordWithExitTwoAndNothingOnOutput) {
  const auto played =
      record_test::PlayRecordedMatch(folder, record_test::FourSeats(Variant::NormalLudo), 24);
  const std::string text = ReadFile(played.path);
  const auto cut = process.scratch() / "cut.json";
  WriteFile(cut, text.substr(0, text.size() / 2));
  struct Case {
    std::filesystem::path path;
    const char* error;
  };
  // The last path is the scratch folder itself: it exists but can't be read as a file, and must be
  // answered like a missing one.
  const Case cases[] = {
      {cut, "is damaged: not JSON"},
      {process.scratch() / "missing.json", "cannot read"},
      {process.scratch(), "cannot read"},
  };
  for (const Case& c : cases) {
    const auto ludo = Ludo(c.path);
    EXPECT_EQ(ludo.exitCode, 2) << c.path << ": " << ludo.err;
    EXPECT_EQ(ludo.out, "") << c.path;
    EXPECT_NE(ludo.err.find(c.error), std::string::npos) << c.path << ": " << ludo.err;
  }
  EXPECT_EQ(ReadFile(cut), text.substr(0, text.size() / 2)) << "the damaged file stays as it was";
}

}  // namespace
