/*
 * Checks that a press on share fills the clipboard and raises a toast once a frame has been
 * stepped, not within the call itself.
 */
#include <gtest/gtest.h>

#include "engine/runner/HeadlessRunner.h"
#include "game/services/ShareSystem.h"
#include "qv/toast/QVToast.h"

namespace {

using game::services::ShareSystem;

TEST(Share, TheInvitationReachesTheClipboardAtTheEndOfTheFrameWithAToast) {
  engine::HeadlessRunner runner;
  auto& share = runner.world().CreateGameObject("Share").AddComponent<ShareSystem>();
  share.shareMessage = "Join me & play: https://example.org/ludo?ref=1";
  share.ClickShareButton();
  EXPECT_EQ(runner.backend().clipboardText(), "") << "not before the end of the frame";
  EXPECT_FALSE(qv::QVToast::ToastCanvas.Get().Get());
  runner.Step(1);
  // The component puts the game's name and an empty line before the message, which must arrive
  // unescaped.
  EXPECT_EQ(runner.backend().clipboardText(),
            "Game Name\n\nJoin me & play: https://example.org/ludo?ref=1");
  EXPECT_TRUE(qv::QVToast::ToastCanvas.Get().Get()) << "a toast says so";
}

}  // namespace
