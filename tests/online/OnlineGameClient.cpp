// A headless copy of the game playing online: the room's object and the real match scene
// under the room's authority, its seat played by taps (content::match::PersonBot), stepped in
// wall time. At the end it checks that the scene presented every roll of the room, finished
// with the room's places, and that every roll verified against the revealed secret.
//
// Usage: online_game_client SERVERS (create VARIANT SEATS | code CODE) [drop|leave|close ROLLS]
// Once ROLLS rolls were shown: drop loses the connection as a failing network would; leave
// taps the pause panel's Leave, as a player going home does; close ends the program while in
// the match, as closing the game's window does (the world torn down).
// Prints "room ID", "seat N" and "code XXXXXX" (when its room has one) after joining,
// "reconnecting" when its connection is lost, "rejoined" when the seat is taken back,
// "forfeited seat N" when a seat's player has left the match, "left" or "closed" after
// leaving, and "verified N rolls" at the end.

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "content/look/MatchLooks.h"
#include "content/match/PersonBot.h"
#include "content/online/OnlineStart.h"
#include "engine/log/Log.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/match/MatchDriver.h"
#include "game/match/WinManager.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace {

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

std::size_t RollsShown(const game::match::MatchDriver& driver) {
  std::size_t count = 0;
  for (const auto& event : driver.Events()) {
    count += event.kind == game::match::MatchEvent::Kind::Rolled ? 1 : 0;
  }
  return count;
}

// A tap on the middle of a widget of the scene, delivered on the next step. The canvases are
// laid out first: with no window nothing draws, which would lay them out.
bool TapWidget(engine::HeadlessRunner& runner, const char* name) {
  for (const auto& object : runner.world().Objects()) {
    auto* canvas = object->GetComponent<engine::ui::Canvas>();
    if (canvas != nullptr && object->ActiveInHierarchy()) canvas->LayoutNow();
  }
  engine::GameObject* widget = runner.world().Find(name);
  const auto* rect =
      widget != nullptr ? widget->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (rect == nullptr) return false;
  const engine::Rect r = rect->ScreenRect();
  runner.TapScreen({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
  return true;
}

// Goes home from the match as a player does: the pause button, then the panel's Leave. The
// panel offers no Restart: the room's match is not this device's to start again.
bool LeaveByThePausePanel(engine::HeadlessRunner& runner) {
  if (!TapWidget(runner, "PauseButton")) return false;
  runner.Step(10);
  if (runner.world().Find("RestartButton") != nullptr) {
    std::cerr << "online_game_client: the pause panel offers a restart of the room's match\n";
    return false;
  }
  if (!TapWidget(runner, "LeaveButton")) return false;
  return runner.StepUntil([] { return game::match::MatchDriver::Instance() == nullptr; }, 30);
}

// Drop, leave or close, the last two ending the program with its exit code.
std::optional<int> Act(const std::string& action, engine::HeadlessRunner& runner,
                       ::online::OnlineSession& session,
                       const engine::Ref<game::online::OnlineMatch>& room) {
  if (action == "drop") {
    session.DropConnection(0.0);
    return std::nullopt;
  }
  if (action == "close") {
    // A message still on its way as the window closes (a tap in the last frame): the room
    // must hear the leave after it all the same.
    session.Send("back");
    std::cout << "closed" << std::endl;
    return 0;  // the runner's world is torn down as the game's is when its window closes
  }
  if (!LeaveByThePausePanel(runner)) {
    std::cerr << "online_game_client: the pause panel did not leave the match\n";
    return 1;
  }
  runner.Step(2);  // the room's object goes in its next update, leaving the room
  if (room.Get() != nullptr) {
    std::cerr << "online_game_client: the room's object outlived the match scene\n";
    return 1;
  }
  std::cout << "left" << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: online_game_client SERVERS (create V S | code CODE) "
                 "[drop|leave|close ROLLS]\n";
    return 2;
  }
  const std::string mode = argv[2];
  ::online::SessionSettings settings;
  settings.servers = Split(argv[1]);
  settings.name = mode == "code" ? "Guest" : "Host";
  auto session = std::make_unique<::online::OnlineSession>(settings);
  int actionArg = 0;
  if (mode == "code") {
    session->JoinByCode(argv[3]);
    actionArg = 4;
  } else if (mode == "create" && argc >= 5) {
    session->CreateRoom(std::stoi(argv[3]), std::stoi(argv[4]));
    actionArg = 5;
  } else {
    std::cerr << "online_game_client: unknown mode " << mode << "\n";
    return 2;
  }
  const std::string action = argc > actionArg + 1 ? argv[actionArg] : "";
  const std::size_t actAfter = action.empty() ? 0 : std::stoul(argv[actionArg + 1]);
  if (!action.empty() && action != "drop" && action != "leave" && action != "close") {
    std::cerr << "online_game_client: unknown action " << action << "\n";
    return 2;
  }

  engine::LogToStandardError();
  engine::HeadlessRunner runner(1.0f / 60.0f, 7);
  qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
  // The match scene as the game shows it, with its pause and result panels.
  look::RegisterDressedMatchScene(runner.world().scenes());
  // Where the pause panel's Leave goes: the menu (build index 0), here an empty scene.
  runner.RegisterScene(0, "Menu", [](engine::World&) {});
  game::online::OnlineMatch& room =
      content::online::OpenOnlineMatch(runner.world(), std::move(session));
  const engine::Ref<game::online::OnlineMatch> roomRef(room);
  content::match::PersonBot person(11);

  const auto start = std::chrono::steady_clock::now();
  bool joined = false;
  bool acted = false;
  bool reconnecting = false;
  std::vector<bool> forfeited;
  for (;;) {
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(150)) {
      std::cerr << "online_game_client: the match did not end in time\n";
      return 1;
    }
    runner.Step();
    game::online::OnlineMatch* live = roomRef.Get();
    ::online::OnlineSession* s = live != nullptr ? live->Session() : nullptr;
    if (s == nullptr) {
      std::cerr << "online_game_client: the room's object is gone\n";
      return 1;
    }
    if (s->State() == ::online::SessionState::Failed) {
      std::cerr << "online_game_client: " << s->Problem() << "\n";
      return 1;
    }
    // Known once the room's welcome has come.
    if (!joined && !live->Seal().empty()) {
      joined = true;
      std::cout << "room " << s->RoomId() << std::endl;
      std::cout << "seat " << s->Seat() << std::endl;
      if (!s->RoomCode().empty()) std::cout << "code " << s->RoomCode() << std::endl;
    }
    if (live->Reconnecting() != reconnecting) {
      reconnecting = live->Reconnecting();
      std::cout << (reconnecting ? "reconnecting" : "rejoined") << std::endl;
    }
    forfeited.resize(live->Seats().size());
    for (std::size_t seat = 0; seat < forfeited.size(); ++seat) {
      if (live->Seats()[seat].forfeited && !forfeited[seat]) {
        forfeited[seat] = true;
        std::cout << "forfeited seat " << seat << std::endl;
      }
    }
    const game::match::MatchDriver* driver = game::match::MatchDriver::Instance();
    if (driver != nullptr && !action.empty() && !acted && RollsShown(*driver) >= actAfter) {
      acted = true;
      if (const std::optional<int> exit = Act(action, runner, *s, roomRef)) return *exit;
    }
    const game::match::WinManager* results = game::match::WinManager::Instance();
    if (driver != nullptr && results != nullptr &&
        results->gameState != game::match::GameState::Playing &&
        live->DiceVerdict() != game::match::MatchAuthority::Verdict::Pending) {
      const auto& played = driver->Played();
      std::vector<int> places(played.places.begin(), played.places.begin() + played.placeCount);
      if (live->DiceVerdict() != game::match::MatchAuthority::Verdict::Verified) {
        std::cerr << "online_game_client: the rolls do not verify against the seal\n";
        return 1;
      }
      if (RollsShown(*driver) != live->Rolls().size()) {
        std::cerr << "online_game_client: the scene showed " << RollsShown(*driver)
                  << " rolls of the room's " << live->Rolls().size() << "\n";
        return 1;
      }
      if (places != live->Places()) {
        std::cerr << "online_game_client: the scene's places differ from the room's\n";
        return 1;
      }
      if (runner.world().Find("PlayAgainButton") != nullptr) {
        std::cerr << "online_game_client: the result panel offers to play the room's match "
                     "again here\n";
        return 1;
      }
      std::cout << "verified " << RollsShown(*driver) << " rolls" << std::endl;
      return 0;
    }
    if (driver != nullptr) person.Act(runner);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
