// Kills a saving child process with SIGKILL at random moments, 200 times: after each kill the
// file must hold the last acknowledged store or the one after it, and the next start leaves no
// temporary file.
#include <gtest/gtest.h>
#include <signal.h>

#include <random>

#include "ChildProcess.h"
#include "KillScenario.h"
#include "PrefsTestSupport.h"
#include "platform/files/PosixFileOps.h"

namespace {

// The last whole line the child printed, or `none`.
int LastAcknowledged(const std::string& output, int none) {
  const auto end = output.rfind('\n');
  if (end == std::string::npos) return none;
  const auto start = output.rfind('\n', end - 1);
  return std::stoi(output.substr(start == std::string::npos ? 0 : start + 1, end));
}

TEST(ProcessKill, FileHoldsTheLastAcknowledgedStoreOrTheNext) {
  prefs_test::TempFolder temp;
  const auto folder = temp.path() / "data";
  std::mt19937 random(20261223u);
  std::uniform_int_distribution<int> delayMicros(0, 4000);
  int onDisk = 0;
  for (int kill = 0; kill < 200; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    auto child = child_process::Start(PREFS_KILL_CHILD, {folder.string()});
    const pid_t pid = child.pid;
    const int output = child.out;
    ASSERT_GT(pid, 0);
    ::close(child.in);
    // Once the child is in its save loop (its start-up time varies a lot, for example under
    // sanitizers), kill it at a random moment of the loop.
    std::string printed;
    child_process::ReadOutput(output, printed,
                              [](const std::string& text) { return text.find('\n') != text.npos; });
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    child_process::ReadOutput(output, printed, [](const std::string&) { return false; });
    ::close(output);
    const int acknowledged = LastAcknowledged(printed, onDisk);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;

    // The next start: loads the file and clears what an interrupted save left.
    qv::DAVIROririvErezu store("GameData", {folder, std::make_shared<files::PosixFileOps>()});
    files::PosixFileOps disk;
    EXPECT_EQ(prefs_test::TempFiles(disk, folder), std::vector<std::string>{});
    const int counter = store.GetInt("counter", 0);
    EXPECT_TRUE(counter == acknowledged || counter == acknowledged + 1)
        << "file holds " << counter << ", last acknowledged " << acknowledged;
    if (counter > 0) {
      EXPECT_EQ(store.loadResult(), qv::DAVIROririvErezu::LoadResult::Loaded);
      EXPECT_EQ(kill_scenario::Mismatch(store, counter), "");
    }
    onDisk = counter;
  }
  EXPECT_GT(onDisk, 200) << "the child hardly saved between the kills";
}

}  // namespace
