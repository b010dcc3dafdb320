/*
 * Builds the menu's online play panel and keeps it in step with the current OnlineMatch. The panel
 * has two faces in the same place, the choices and the lobby, with one status line that belongs to
 * neither. Taps on the choices only change fields of OnlinePanelView, which the create and quick
 * match buttons read when pressed. Those two and Join each make a new session, put their request
 * to it and hand it to OpenOnlineMatch. From then on nothing is pushed to the panel: the view's
 * Update reads the match and its session each frame and redraws from them.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/menu/MenuArt.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuPanels.h"
#include "content/online/OnlineStart.h"
#include "content/theme/Theme.h"
#include "engine/backend/Backend.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Widgets.h"
#include "game/keys/PreferenceKeys.h"
#include "game/online/OnlineMatch.h"
#include "game/rules/Variant.h"
#include "qv/save/QVPrefs.h"
#include "qv/toast/QVToast.h"

namespace content::menu {

using namespace engine::ui;
using engine::i18n::N_;
using game::menu::MainMenuManager;
using game::online::OnlineMatch;
using ::online::SessionState;

namespace {

// Sizes the view's seat lines and the lobby rows, and ends the loop that makes the seat count
// chips. Those chips start at 2, so seatChoices needs kMaxSeats - 1 entries and has to grow along
// with this number.
constexpr int kMaxSeats = 4;
// Used both as the field's typing limit and as the exact length Join asks for.
constexpr int kCodeLength = 6;

// The servers of the "OnlineServers" preference.
std::vector<std::string> Servers() {
  // Splits the preference at its commas and keeps the order. Blanks are dropped anywhere in a part
  // and empty parts are skipped, so " a, ,b" gives "a" and "b", and an empty preference gives an
  // empty list.
  std::vector<std::string> servers;
  std::stringstream in(
      qv::QVPrefs::GetString(keys::OnlineServers.text, keys::OnlineServers.readerDefault));
  for (std::string part; std::getline(in, part, ',');) {
    // The lambda takes an unsigned char because std::isspace is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    part.erase(
        std::remove_if(part.begin(), part.end(), [](unsigned char c) { return std::isspace(c); }),
        part.end());
    if (!part.empty()) servers.push_back(part);
  }
  return servers;
}

// Reads the preferences afresh on every call, so a changed server list or name counts from the
// next button press. The name is the one stored for the Red token; when it is empty the session
// settings keep their own default.
std::unique_ptr<::online::OnlineSession> NewSession() {
  ::online::SessionSettings settings;
  settings.servers = Servers();
  const auto nameKey = keys::TokenNameKey("Red");
  const std::string name = qv::QVPrefs::GetString(nameKey.text, nameKey.readerDefault);
  if (!name.empty()) settings.name = name;
  return std::make_unique<::online::OnlineSession>(std::move(settings));
}

// One seat line of the lobby: the seat's colour badge with its initial, and who sits there.
struct SeatLine {
  engine::Ref<engine::GameObject> row;
  engine::Ref<Image> badge;
  engine::Ref<Text> initial;
  engine::Ref<Text> name;
  engine::Ref<Text> state;
};

// Shows the panel's two faces: the choices while in no room, the lobby while in one; and the
// session's progress and problems in plain words.
class OnlinePanelView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> choices;
  engine::Ref<engine::GameObject> lobby;
  engine::Ref<Text> status;
  engine::Ref<Text> code;
  engine::Ref<engine::GameObject> copyButton;
  engine::Ref<Text> variantLabel;
  std::array<engine::Ref<Image>, 3> seatChoices;  // 2, 3, 4 seats
  engine::Ref<Image> computerChoice;              // the computer takes a created room's other seats
  bool computer = false;
  std::array<SeatLine, kMaxSeats> seatLines;
  // The real seat count, 2 to 4, not an index: the matching chip is seatChoices[seats - 2].
  int seats = 2;
  // Position in Variants(), also cast straight to the Variant enum, so the list and the enum
  // values have to run in the same order from 0.
  int variant = 0;

  // Works everything out anew from OnlineMatch::Instance() instead of keeping state of its own, so
  // a match that appears or goes away needs no call to this view. Without a match or a session the
  // state reads as Idle.
  void Update(float) override {
    const OnlineMatch* match = OnlineMatch::Instance();
    const ::online::OnlineSession* session = match != nullptr ? match->Session() : nullptr;
    const SessionState state = session != nullptr ? session->State() : SessionState::Idle;
    // The lobby needs a match with a non-empty seal whose session has neither failed nor ended.
    // Rejoining therefore keeps the lobby up, while a failure brings the choices back with the
    // problem in the status line.
    const bool inRoom = match != nullptr && !match->Seal().empty() &&
                        state != SessionState::Failed && state != SessionState::Ended;
    SetActive(choices, !inRoom);
    SetActive(lobby, inRoom);
    ShowChoices();
    if (Text* line = status.Get()) ShowStatus(*line, match, state);
    if (inRoom) ShowLobby(*match, *session);
  }

 private:
  static void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    // Called every frame, so it touches the object only when its state really changes. An empty
    // reference is passed over.
    if (engine::GameObject* o = object.Get(); o != nullptr && o->ActiveSelf() != on) {
      o->SetActive(on);
    }
  }

  void ShowChoices() {
    for (int i = 0; i < 3; ++i) {
      if (Image* chip = seatChoices[static_cast<std::size_t>(i)].Get()) {
        // Chip i stands for i + 2 seats: with seats at 3, the chip at index 1 is lit.
        chip->color = i + 2 == seats ? theme::kPrimary : colors::kCardLight;
      }
    }
    if (Image* chip = computerChoice.Get()) {
      chip->color = computer ? theme::kPrimary : colors::kCardLight;
    }
    if (Text* label = variantLabel.Get()) {
      const auto& rule = game::rules::RuleOf(static_cast<game::rules::Variant>(variant));
      label->text = std::string(rule.menuName);
    }
  }

  // Picks the status text from the session state. The texts are catalogue keys in English, which
  // is why translate is switched on first.
  static void ShowStatus(Text& line, const OnlineMatch* match, SessionState state) {
    line.translate = true;
    switch (state) {
      // Also the case when there is no match at all, since Update then reports Idle.
      case SessionState::Idle:
      case SessionState::Ended:
        line.text = "";
        break;
      case SessionState::Matchmaking:
      case SessionState::Connecting:
        line.text = "Connecting to the game server...";
        break;
      // One session state covers both waiting and starting, so the match's Started() tells them
      // apart.
      case SessionState::InRoom:
        line.text = match != nullptr && match->Started() ? N_("The match is starting...")
                                                         : N_("Waiting for players...");
        break;
      case SessionState::Rejoining:
        line.text = "Reconnecting...";
        break;
      // Update can only have read this state from the match's own session, so Session() has an
      // object to ask here.
      case SessionState::Failed:
        // The session's and the server's own words, in the player's language where the
        // catalogue has them (a text with a changing detail stays as it came).
        line.text = match != nullptr ? match->Session()->Problem() : std::string();
        break;
    }
  }

  // Fills the lobby from the match's seats and the session's room code. It runs each frame while
  // in a room, so joins, drops and returns show without any event.
  void ShowLobby(const OnlineMatch& match, const ::online::OnlineSession& session) {
    if (Text* label = code.Get()) {
      // An empty room code means a quick match: the label then has no placeholder, the argument
      // goes unused and the Copy button is hidden below.
      label->text = session.RoomCode().empty() ? N_("Quick match") : N_("Room code: {0}");
      label->args = {session.RoomCode()};
    }
    SetActive(copyButton, !session.RoomCode().empty());
    const auto& seatsShown = match.Seats();
    for (std::size_t i = 0; i < seatLines.size(); ++i) {
      SeatLine& line = seatLines[i];
      // The rows are made once for the largest room. A room of two seats shows rows 0 and 1 and
      // hides rows 2 and 3.
      const bool shown = i < seatsShown.size();
      SetActive(line.row, shown);
      if (!shown) continue;
      const game::online::LobbySeat& seat = seatsShown[i];
      const auto colour = static_cast<game::match::GotiColor>(seat.colour);
      if (Image* badge = line.badge.Get()) badge->color = colors::Seat(colour);
      // A computer's seat is treated as nameless, so its badge shows "?" and only the state column
      // says who plays there. An untaken seat with an empty name gets the same "?".
      const std::string who = seat.computer ? std::string() : seat.name;
      if (Text* initial = line.initial.Get()) {
        initial->text = who.empty() ? "?" : who.substr(0, 1);
        initial->translate = false;
      }
      if (Text* name = line.name.Get()) {
        name->text = who;
        // A player's name is not a catalogue key; translating it could turn a name that happens to
        // match a menu word into something else.
        name->translate = false;
      }
      if (Text* state = line.state.Get()) {
        // The order of the tests decides the text. A computer seat is settled before taken is
        // looked at, and the player's own seat says "You" before connected is looked at, so it
        // never says "Reconnecting..." itself.
        if (seat.computer) {
          state->text = "Computer";
        } else if (!seat.taken) {
          state->text = "Waiting for a player...";
        } else if (static_cast<int>(i) == match.LocalSeat()) {
          state->text = "You";
        } else if (!seat.connected) {
          state->text = "Reconnecting...";
        } else {
          state->text = "Ready";
        }
      }
    }
  }
};

// The choices: the variant (a tap moves to the next one), the seat count, then create a room,
// join by code, or a quick match.
void BuildChoices(engine::GameObject& body, const engine::Ref<OnlinePanelView>& view,
                  OnlinePanelView& shown) {
  RectTransform& choices =
      PlaceRect(body, "OnlineChoices", {0.5f, 0.0f}, {-480.0f, 20.0f}, {960.0f, 1200.0f});
  shown.choices = &choices.gameObject();
  engine::GameObject& column = choices.gameObject();

  SectionLabel(column, "VariantCaption", "Game", 70.0f)
      .GetComponent<RectTransform>()
      ->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {960.0f, 70.0f});
  Button& variant = CreateButton(column, "OnlineVariantButton", "", Style(colors::kCardLight));
  variant.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {0.0f, 80.0f}, {960.0f, 110.0f});
  // The caption is reached through the button's child named "Label", so this depends on
  // CreateButton using that name. It starts empty and ShowChoices writes the variant's name into
  // it.
  shown.variantLabel =
      variant.gameObject().transform().Find("Label")->gameObject().GetComponent<Text>();
  // The listeners hold a Ref and check it at the tap, because they can be called long after this
  // function's plain references have gone out of scope.
  variant.onClick.AddListener([view] {
    if (OnlinePanelView* v = view.Get()) {
      // Wraps from the last variant to the first: with three variants the taps go 0, 1, 2, 0.
      v->variant = (v->variant + 1) % static_cast<int>(game::rules::Variants().size());
    }
  });

  SectionLabel(column, "SeatsCaption", "Players", 70.0f)
      .GetComponent<RectTransform>()
      ->Place({0.0f, 0.0f}, {0.0f, 210.0f}, {960.0f, 70.0f});
  for (int count = 2; count <= kMaxSeats; ++count) {
    Button& chip = CreateButton(column, "OnlineSeats" + std::to_string(count),
                                std::to_string(count), Style(colors::kCardLight));
    // The chips start at 0, 200 and 400 and are 180 wide, which leaves gaps of 20 and ends at 580;
    // the computer switch takes the row from 600 to 960.
    chip.GetComponent<RectTransform>()->Place(
        {0.0f, 0.0f}, {static_cast<float>(count - 2) * 200.0f, 290.0f}, {180.0f, 110.0f});
    shown.seatChoices[static_cast<std::size_t>(count - 2)] = chip.GetComponent<Image>();
    chip.onClick.AddListener([view, count] {
      if (OnlinePanelView* v = view.Get()) v->seats = count;
    });
  }

  // A created room's other seats played by the room's computer (a quick match seats people only).
  Button& computer =
      CreateButton(column, "OnlineComputerSeats", "Computer", Style(colors::kCardLight));
  computer.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {600.0f, 290.0f}, {360.0f, 110.0f});
  shown.computerChoice = computer.GetComponent<Image>();
  // Only flips the flag. It is read when a room is created, and ShowChoices recolours the switch.
  computer.onClick.AddListener([view] {
    if (OnlinePanelView* v = view.Get()) v->computer = !v->computer;
  });

  Button& create =
      CardButton(column, "CreateRoomButton", "Create a room", N_("Friends join with its code"),
                 theme::kSuccess, art::FriendsIcon(), {960.0f, 150.0f}, [view] {
                   OnlinePanelView* v = view.Get();
                   if (v == nullptr) return;
                   auto session = NewSession();
                   std::vector<std::string> levels;
                   // Without computers the list stays empty. With them it has one entry per seat
                   // and the first is blanked: three seats give "", "easy", "easy". Since seats is
                   // at least 2, front() exists.
                   if (v->computer) {
                     levels.assign(static_cast<std::size_t>(v->seats), "easy");
                     levels.front().clear();  // the creator's seat
                   }
                   session->CreateRoom(v->variant, v->seats, levels);
                   // The request is made before the session is handed over, because the local
                   // pointer must not be used after the move.
                   content::online::OpenOnlineMatch(engine::World::Current(), std::move(session));
                 });
  create.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {0.0f, 440.0f}, {960.0f, 150.0f});

  Button& quick =
      CardButton(column, "QuickMatchButton", "Quick match", N_("Play people from anywhere"),
                 theme::kPrimary, art::GlobeIcon(), {960.0f, 150.0f}, [view] {
                   OnlinePanelView* v = view.Get();
                   if (v == nullptr) return;
                   auto session = NewSession();
                   // Takes only the variant and the seat count; the computer switch has no effect
                   // here.
                   session->QuickMatch(v->variant, v->seats);
                   content::online::OpenOnlineMatch(engine::World::Current(), std::move(session));
                 });
  quick.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {0.0f, 620.0f}, {960.0f, 150.0f});

  SectionLabel(column, "JoinCaption", "Join a friend's room", 70.0f)
      .GetComponent<RectTransform>()
      ->Place({0.0f, 0.0f}, {0.0f, 800.0f}, {960.0f, 70.0f});
  InputField& field = CreateInputField(column, "RoomCodeField", "Room code", theme::kWidgets);
  field.characterLimit = kCodeLength;
  field.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {0.0f, 880.0f}, {600.0f, 120.0f});
  const engine::Ref<InputField> fieldRef = &field;
  Button& join = CreateButton(column, "JoinRoomButton", "Join", Style(theme::kSuccess));
  join.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {630.0f, 880.0f}, {330.0f, 120.0f});
  // Needs nothing from the view: the variant and seat count chosen above are not passed on when
  // joining by code.
  join.onClick.AddListener([fieldRef] {
    InputField* f = fieldRef.Get();
    if (f == nullptr) return;
    std::string typed = f->text();
    // Upper-cases the typed code, so "ab12cd" is sent as "AB12CD".
    std::transform(typed.begin(), typed.end(), typed.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The field's limit stops longer codes, and this stops shorter ones before any session is
    // made. Only the length is checked, not which characters were typed.
    if (typed.size() != kCodeLength) {
      qv::QVToast::MakeToast("A room code has six letters and digits");
      return;
    }
    auto session = NewSession();
    session->JoinByCode(typed);
    content::online::OpenOnlineMatch(engine::World::Current(), std::move(session));
  });
}

// The lobby: the room's code with Copy, and its seats filling.
void BuildLobby(engine::GameObject& body, OnlinePanelView& shown) {
  // Takes the same place and size as the choices, which works because Update shows only one of the
  // two at a time.
  RectTransform& lobby =
      PlaceRect(body, "OnlineLobby", {0.5f, 0.0f}, {-480.0f, 20.0f}, {960.0f, 1200.0f});
  shown.lobby = &lobby.gameObject();
  engine::GameObject& column = lobby.gameObject();
  Image& card = CreatePanel(column, "CodeCard", colors::kCard, 40.0f);
  card.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {960.0f, 170.0f});
  Text& code =
      CreateLabel(card.gameObject(), "RoomCode", "", 56.0f, colors::kGold, TextAnchor::MiddleLeft);
  code.bold = true;
  code.GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {40.0f, 0.0f}, {600.0f, 110.0f});
  shown.code = &code;
  Button& copy = CreateButton(card.gameObject(), "CopyCodeButton", "Copy", Style(theme::kSuccess));
  copy.GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-40.0f, 0.0f}, {260.0f, 110.0f});
  shown.copyButton = &copy.gameObject();
  // Looks the match up at the tap, as none exists while the menu is being built. The toast appears
  // only when the backend reports that the clipboard took the text.
  copy.onClick.AddListener([] {
    const OnlineMatch* match = OnlineMatch::Instance();
    if (match == nullptr) return;
    const std::string roomCode = match->Session()->RoomCode();
    if (engine::World::Current().backend().SetClipboardText(roomCode)) {
      qv::QVToast::MakeToast("Room code copied");
    }
  });

  for (int i = 0; i < kMaxSeats; ++i) {
    RectTransform& row =
        PlaceRect(column, "SeatLine" + std::to_string(i), {0.0f, 0.0f},
                  {0.0f, 200.0f + static_cast<float>(i) * 150.0f}, {960.0f, 130.0f});
    Image& face = row.gameObject().AddComponent<Image>();
    face.color = colors::kCard;
    face.cornerRadius = 32.0f;
    // The radius of 46 is half the side of 92, which makes the badge round. Its white is a
    // placeholder until ShowLobby paints the seat's colour.
    Image& badge = CreatePanel(row.gameObject(), "Avatar", glm::vec4(1.0f), 46.0f);
    badge.GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {20.0f, 0.0f}, {92.0f, 92.0f});
    Text& initial = CreateLabel(badge.gameObject(), "Initial", "", 48.0f, glm::vec4(1.0f));
    initial.bold = true;
    initial.GetComponent<RectTransform>()->Stretch();
    Text& name =
        CreateLabel(row.gameObject(), "Name", "", 46.0f, theme::kText, TextAnchor::MiddleLeft);
    name.GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {140.0f, 0.0f}, {340.0f, 100.0f});
    Text& state = CreateLabel(row.gameObject(), "State", "", 38.0f, theme::kMutedText,
                              TextAnchor::MiddleRight);
    state.GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-30.0f, 0.0f}, {460.0f, 100.0f});
    // The values follow the field order of SeatLine. The last three are all Text, so swapping two
    // of them would still compile and show texts in the wrong place.
    shown.seatLines[static_cast<std::size_t>(i)] =
        SeatLine{&row.gameObject(), &badge, &initial, &name, &state};
  }
}

}  // namespace

// Builds the panel hidden and returns it; whoever opens it has to activate it.
engine::GameObject* BuildOnlinePanel(MenuContext& context) {
  const engine::Ref<MainMenuManager> menu = context.menu();
  // Back leaves the room (and its object) and returns to the start panel.
  auto back = std::make_shared<engine::Ref<engine::GameObject>>();
  // The callback is needed before the panel exists, so it shares a holder that is filled in once
  // BuildPanel has returned.
  PanelParts parts = BuildPanel(context.root, "OnlineMenu", "Play online", [menu, back] {
    if (OnlineMatch* match = OnlineMatch::Instance()) {
      engine::World::Current().Destroy(&match->gameObject());
    }
    if (engine::GameObject* panel = back->Get()) panel->SetActive(false);
    if (MainMenuManager* m = menu.Get()) m->OpenMainMenu(false);
  });
  *back = parts.panel;
  auto& view = parts.panel->AddComponent<OnlinePanelView>();
  const engine::Ref<OnlinePanelView> viewRef = &view;
  BuildChoices(*parts.body, viewRef, view);
  BuildLobby(*parts.body, view);
  // A child of the body rather than of either face, so problems stay readable after the lobby
  // gives way to the choices.
  Text& status = CreateLabel(*parts.body, "OnlineStatus", "", 40.0f, theme::kMutedText);
  // Under the choices' last row and the lobby's last seat.
  status.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 1040.0f}, {960.0f, 160.0f});
  view.status = &status;
  parts.panel->SetActive(false);
  return parts.panel;
}

}  // namespace content::menu
