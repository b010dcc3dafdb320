// The store's two tools against coins made or lost: additions that merge with other writers'
// saves, and actions that save as one under the save lock.
#include <gtest/gtest.h>

#include "PrefsTestSupport.h"
#include "platform/files/FaultInjectingFileOps.h"
#include "platform/files/MemoryFileOps.h"

namespace {

using prefs_test::OpenStore;

// A write to the store shows up in the log as a rename, so the tests count renames to learn how
// often the save was written, however many Save calls were made.
int Renames(const files::FaultInjectingFileOps& ops) {
  int count = 0;
  for (const auto& record : ops.log()) count += record.op == files::FileOp::Rename ? 1 : 0;
  return count;
}

// Additions are kept as movements and applied to whatever the file holds at save time, so neither
// store overwrites the other. Coins end at 2000 + 250 - 500 - 100 = 1650 and Played at 4 + 1 + 1 =
// 6, whichever store saves first.
TEST(Additions, TwoStoresMovingOneNumberEndAtTheSumInEitherSaveOrder) {
  for (const bool aSavesFirst : {true, false}) {
    SCOPED_TRACE(aSavesFirst ? "a saves first" : "b saves first");
    auto files = std::make_shared<files::MemoryFileOps>();
    {
      auto start = OpenStore(files);
      start->SetDouble("Coins", 2000);
      start->SetInt("Played", 4);
      ASSERT_TRUE(start->Save());
    }
    auto a = OpenStore(files);
    auto b = OpenStore(files);
    a->AddDouble("Coins", 250);
    a->AddInt("Played", 1);
    b->AddDouble("Coins", -500);
    b->AddDouble("Coins", -100);
    b->AddInt("Played", 1);
    EXPECT_DOUBLE_EQ(a->GetDouble("Coins", 0), 2250) << "memory moves at once";
    ASSERT_TRUE((aSavesFirst ? a : b)->Save());
    ASSERT_TRUE((aSavesFirst ? b : a)->Save());
    ASSERT_TRUE(a->Save());  // nothing moved since: the other's movement is not added again
    auto end = OpenStore(files);
    EXPECT_DOUBLE_EQ(end->GetDouble("Coins", 0), 1650);
    EXPECT_EQ(end->GetInt("Played", 0), 6);
    EXPECT_DOUBLE_EQ(a->GetDouble("Coins", 0), 1650) << "after its save a store holds the file";
  }
}

// The addition is made before the other store writes its value, so the sum has to be worked out at
// save time from the file. Text that is no number counts as zero, so "lots" plus 3 gives 3, and a
// sum past either end of the int range stays at that end instead of wrapping.
TEST(Additions, CountFromZeroWhereNoNumberIsAndStopAtTheIntRange) {
  const struct {
    const char* name;
    const char* stored;  // nullptr: absent
    int amount;
    const char* expected;
  } cases[] = {{"absent", nullptr, 3, "3"},
               {"unreadable", "lots", 3, "3"},
               {"at the top", "2147483647", 1, "2147483647"},
               {"at the bottom", "-2147483648", -1, "-2147483648"},
               {"plain", "41", 1, "42"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto files = std::make_shared<files::MemoryFileOps>();
    auto other = OpenStore(files);
    auto store = OpenStore(files);
    store->AddInt("n", c.amount);
    if (c.stored != nullptr) {
      other->SetString("n", c.stored);
      ASSERT_TRUE(other->Save());
    }
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(OpenStore(files)->GetString("n", "?"), c.expected);
  }
}

// Setting a value drops the movement gathered before it and ignores the number in the file. The 5
// is lost at the reset, the 2 moves the new 0, and the 100 saved by the other store is replaced by
// 2.
TEST(Additions, ASetValueWinsAndLaterAdditionsMoveIt) {
  auto files = std::make_shared<files::MemoryFileOps>();
  auto other = OpenStore(files);
  auto store = OpenStore(files);
  store->AddInt("n", 5);
  store->SetInt("n", 0);  // a reset is a value, not a movement
  store->AddInt("n", 2);
  other->SetInt("n", 100);
  ASSERT_TRUE(other->Save());
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(OpenStore(files)->GetInt("n", -1), 2);
}

TEST(Actions, SaveEveryChangeInOneWriteAndSeeWhatOthersSavedFirst) {
  auto memory = std::make_shared<files::MemoryFileOps>();
  auto ops = std::make_shared<files::FaultInjectingFileOps>(memory);
  // The other store works on the memory files directly, so its own save never appears in the log
  // that is counted below.
  auto other = OpenStore(memory);
  auto store = OpenStore(ops);
  other->SetInt("Bought", 1);
  ASSERT_TRUE(other->Save());
  ops->ClearLog();
  store->BeginAction();
  EXPECT_EQ(store->GetInt("Bought", 0), 1) << "the action starts from the file";
  store->SetInt("a", 1);
  EXPECT_TRUE(store->Save());
  store->BeginAction();  // an inner action changes nothing
  store->AddDouble("Coins", 10);
  EXPECT_TRUE(store->Save());
  EXPECT_TRUE(store->EndAction());
  // The inner action has ended but the outer one is still open, so this change must join the same
  // single write.
  store->DeleteKey("gone");
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(Renames(*ops), 0) << "nothing is written before the action ends";
  EXPECT_TRUE(store->EndAction());
  EXPECT_EQ(Renames(*ops), 1);
  auto end = OpenStore(memory);
  EXPECT_EQ(end->GetInt("a", 0), 1);
  EXPECT_DOUBLE_EQ(end->GetDouble("Coins", 0), 10);
  EXPECT_EQ(end->GetInt("Bought", 0), 1);
}

TEST(Actions, HoldTheSaveLockSoAnotherWriterWaitsForTheWholeAction) {
  auto files = std::make_shared<files::MemoryFileOps>();
  auto store = OpenStore(files);
  // This writer runs on the same thread as the open action, so the lock cannot come free while it
  // waits. Its Save has to give up and return false.
  qv::DAVIROririvErezu other("GameData",
                             {prefs_test::kFolder, files, prefs_test::TestCipher(),
                              std::chrono::system_clock::now, std::chrono::milliseconds(20)});
  store->BeginAction();
  other.SetInt("x", 1);
  EXPECT_FALSE(other.Save()) << "the lock is the action's";
  EXPECT_TRUE(store->EndAction());
  EXPECT_TRUE(other.Save());
}

TEST(Actions, AnActionWithoutASaveWritesNothingAndAFailedWriteIsReported) {
  auto memory = std::make_shared<files::MemoryFileOps>();
  auto ops = std::make_shared<files::FaultInjectingFileOps>(memory);
  auto store = OpenStore(ops);
  store->BeginAction();
  store->SetInt("a", 1);
  EXPECT_TRUE(store->EndAction());
  EXPECT_EQ(Renames(*ops), 0);
  // The value set in the first action was never saved, yet it is still in memory. This second
  // action changes nothing itself, so that leftover value is what its Save asks to have written.
  // The failure appears only at EndAction, because Save inside an action merely notes the request.
  store->BeginAction();
  EXPECT_TRUE(store->Save());
  ops->FailOperation(1, true);
  EXPECT_FALSE(store->EndAction());
  ops->ClearFaults();
  EXPECT_EQ(store->GetInt("a", 0), 1) << "memory keeps the change for the next save";
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(OpenStore(memory)->GetInt("a", 0), 1);
}

}  // namespace
