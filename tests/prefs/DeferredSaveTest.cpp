// Saves through a file layer that lends its lock only in rounds (the browser's save folder,
// shared by the game's tabs): a refused save waits for the next round and is made there, once
// per store however often it was asked, and the stores' keys merge as on the desktop.
#include <gtest/gtest.h>

#include <string>

#include "PrefsTestSupport.h"
#include "platform/files/MemoryFileOps.h"
#include "platform/files/RoundLentFileOps.h"

namespace {

using prefs_test::kSavePath;
using prefs_test::OpenStore;

struct DeferredSave : ::testing::Test {
  std::shared_ptr<files::MemoryFileOps> disk = std::make_shared<files::MemoryFileOps>();
  std::shared_ptr<files::SaveRounds> rounds = std::make_shared<files::SaveRounds>();
  int roundsAsked = 0;
  std::shared_ptr<files::FileOps> lent =
      std::make_shared<files::RoundLentFileOps>(disk, rounds, [this] { ++roundsAsked; });
};

TEST_F(DeferredSave, TwoStoresSavingBetweenRoundsKeepEveryKeyAndMergeAsOnTheDesktop) {
  auto a = OpenStore(lent);
  auto b = OpenStore(lent);
  constexpr int kKeys = 20;
  for (int i = 0; i < kKeys; ++i) {
    a->SetString("a" + std::to_string(i), "from a");
    a->AddInt("counter", 1);
    EXPECT_FALSE(a->Save()) << "refused outside a round";
    b->SetString("b" + std::to_string(i), "from b");
    b->AddInt("counter", 2);
    EXPECT_FALSE(b->Save());
  }
  a->SetString("both", "a's");
  a->Save();
  b->SetString("both", "b's");
  b->Save();
  // An action whose lock is refused saves all its keys at the round.
  b->BeginAction();
  b->SetInt("action.first", 1);
  b->Save();
  b->SetInt("action.second", 2);
  b->Save();
  EXPECT_FALSE(b->EndAction());

  EXPECT_FALSE(disk->Exists(kSavePath)) << "nothing is written outside a round";
  EXPECT_GT(roundsAsked, 0);
  EXPECT_EQ(rounds->waiting(), 2u) << "one retry per store";
  rounds->Run();
  EXPECT_EQ(rounds->waiting(), 0u);

  auto reader = OpenStore(disk);
  for (int i = 0; i < kKeys; ++i) {
    EXPECT_EQ(reader->GetString("a" + std::to_string(i), ""), "from a") << i;
    EXPECT_EQ(reader->GetString("b" + std::to_string(i), ""), "from b") << i;
  }
  EXPECT_EQ(reader->GetInt("counter", 0), 3 * kKeys) << "both stores' movements add up";
  EXPECT_EQ(reader->GetString("both", ""), "b's") << "the later save wins a key both set";
  EXPECT_EQ(reader->GetInt("action.first", 0), 1);
  EXPECT_EQ(reader->GetInt("action.second", 0), 2);
  EXPECT_EQ(b->GetString("a0", ""), "from a") << "after its save a store holds the file";
}

TEST_F(DeferredSave, AStoreGoneBeforeTheRoundIsNotCalledAndTheOthersSave) {
  auto a = OpenStore(lent);
  auto b = OpenStore(lent);
  a->SetString("a", "1");
  a->Save();
  b->SetString("b", "2");
  b->Save();
  a.reset();
  rounds->Run();
  auto reader = OpenStore(disk);
  EXPECT_FALSE(reader->HasKey("a"));
  EXPECT_EQ(reader->GetString("b", ""), "2");
}

TEST_F(DeferredSave, InARoundSavesAreMadeAtOnceAndARetryHandedOverWaitsForTheNext) {
  auto store = OpenStore(lent);
  bool saved = false;
  int calls = 0;
  const auto again = std::make_shared<const std::function<void()>>([&] { ++calls; });
  rounds->Wait(std::make_shared<const std::function<void()>>([&] {
    store->SetString("key", "value");
    saved = store->Save();
    lent->RetryWhenLockable(again);
  }));
  rounds->Run();
  EXPECT_TRUE(saved);
  EXPECT_EQ(OpenStore(disk)->GetString("key", ""), "value");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(rounds->waiting(), 1u);
  rounds->Run();
  EXPECT_EQ(calls, 1);
}

}  // namespace
