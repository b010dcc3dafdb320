// The online panel from the start panel: a code that cannot be one is refused before any
// server is asked; a server that cannot be reached ends in the panel's plain words with its
// choices shown again; back leaves the room and returns to the start panel.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "WallClockWait.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/online/OnlineMatch.h"

namespace {

using game::online::OnlineMatch;
using menutest::MenuWorld;

TEST(OnlinePanel, OpensFromTheStartPanelRefusesAShortCodeAndShowsAnUnreachableServer) {
  MenuWorld menu;
  // A port nothing listens on: the request fails at once.
  qv::QVPrefs::SetString(keys::OnlineServers.text, "127.0.0.1:1");
  menu.Load();
  menu.Tap("OnlineButton");
  menu.Step(2);
  ASSERT_TRUE(menu.Shown("OnlineMenu"));
  EXPECT_FALSE(menu.Shown("MainMenu"));

  menu.Find("RoomCodeField")->GetComponent<engine::ui::InputField>()->SetText("AB");
  menu.Tap("JoinRoomButton");
  menu.Step(2);
  EXPECT_EQ(OnlineMatch::Instance(), nullptr) << "a two-letter code asks no server";

  menu.Tap("CreateRoomButton");
  menu.Step();
  ASSERT_NE(OnlineMatch::Instance(), nullptr);
  const auto failed = testsupport::StepUntilAnswered(menu.runner(), [] {
    const OnlineMatch* match = OnlineMatch::Instance();
    return match != nullptr && match->Session()->State() == ::online::SessionState::Failed;
  });
  ASSERT_TRUE(failed);
  menu.Step(2);
  EXPECT_TRUE(menu.Shown("OnlineChoices"));
  EXPECT_FALSE(menu.Shown("OnlineLobby"));
  const auto* status = menu.Find("OnlineStatus")->GetComponent<engine::ui::Text>();
  EXPECT_NE(status->text.find("cannot be reached"), std::string::npos) << status->text;
  EXPECT_TRUE(status->translate) << "a known problem is shown in the player's language";

  menu.Tap("OnlineMenu/BackButton");
  menu.Step(2);
  EXPECT_EQ(OnlineMatch::Instance(), nullptr);
  EXPECT_TRUE(menu.Shown("MainMenu"));
  EXPECT_FALSE(menu.Shown("OnlineMenu"));
}

}  // namespace
