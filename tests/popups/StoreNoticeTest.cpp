/*
 * Checks that a failed load of the save reaches the player as one Warning box. Each test hands
 * QVPrefs a file layer, adds a StoreNotice to a headless world and counts objects named Warning
 * after a few frames. QVPrefs is used through static calls, so the file layer has to be set before
 * the notice runs.
 */
#include <gtest/gtest.h>

#include "PopUpFixture.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/popups/PopUpSystem.h"
#include "game/popups/StoreNotice.h"
#include "platform/files/FaultInjectingFileOps.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace {

using namespace popuptest;
using game::popups::PopUpSystem;
using game::popups::StoreNotice;

engine::ApplicationSettings DataIn(const char* folder) {
  engine::ApplicationSettings settings;
  settings.persistentDataPath = folder;
  return settings;
}

TEST(StoreNotice, AnUnreadableSaveIsToldOnceInAWarningBoxAfterTheCurrentPopUp) {
  engine::HeadlessRunner runner(1.0f / 60.0f, 5489u, DataIn("/data"));
  auto disk = std::make_shared<files::MemoryFileOps>();
  disk->PutDurableFile("/data/GameData.QVSF", "whatever it holds");
  auto faults = std::make_shared<files::FaultInjectingFileOps>(disk);
  // Operations count from 1, so the first file call made through this layer fails with an I/O
  // error.
  faults->FailOperation(1, false, std::make_error_code(std::errc::io_error));
  ASSERT_TRUE(qv::QVPrefs::UseFileOps(faults));
  ASSERT_FALSE(qv::QVPrefs::LoadMessage().empty());

  auto& system = MakeSystem<PopUpSystem>(runner.world());
  system.CreateDialogueBox("Busy", nullptr, nullptr, nullptr);
  runner.world().CreateGameObject("Notice").AddComponent<StoreNotice>();
  runner.Step(3);
  // Three frames pass without a Warning while the question box is open; once it is deleted, two
  // frames are enough.
  EXPECT_EQ(CountNamed(runner.world(), "Warning"), 0) << "waits for the question box";
  system.DeleteCurrentPopUps();
  runner.Step(2);
  ASSERT_EQ(CountNamed(runner.world(), "Warning"), 1);
  EXPECT_EQ(system.currentPopUps()->WarningDialogueBoxPopUps.DescriptionText->text,
            qv::QVPrefs::LoadMessage());
  system.DeleteCurrentPopUps();
  runner.world().CreateGameObject("Again").AddComponent<StoreNotice>();
  runner.Step(3);
  EXPECT_EQ(CountNamed(runner.world(), "Warning"), 0) << "once per run";
}

TEST(StoreNotice, AGoodSaveShowsNothing) {
  engine::HeadlessRunner runner(1.0f / 60.0f, 5489u, DataIn("/data"));
  // This disk holds no file, so a missing save counts as good.
  qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
  MakeSystem<PopUpSystem>(runner.world());
  runner.world().CreateGameObject("Notice").AddComponent<StoreNotice>();
  runner.Step(3);
  EXPECT_EQ(CountNamed(runner.world(), "Warning"), 0);
}

}  // namespace
