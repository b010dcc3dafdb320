/*
 * Checks the seat set-up, the name panel and the avatar panel by pressing their real widgets, then
 * reading the stored preferences and what is on show. The seat tests build a bare TwoSeatLayout,
 * whose constructor wires the switchers, options and collector and runs one step, so a test can
 * press at once. The panel tests load the whole menu through MenuWorld instead. Preferences are
 * the state shared between widgets and checks, so a value that start-up should find is set before
 * Load.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Widgets.h"
#include "game/menu/AvatarSelectionSystem.h"
#include "game/menu/Property_PlayerSwitcher.h"
#include "game/menu/Property_Token.h"
#include "game/menu/Property_TokenCollector.h"
#include "game/menu/Property_TokenNameInputField.h"

namespace menutest {
namespace {

using game::match::GotiColor;
using game::menu::Property_PlayerSwitcher;
using game::menu::Property_Token;
using game::menu::Property_TokenCollector;
using namespace engine::ui;

// A small seat layout of its own: two seats, and for seat 1 the options Red (with Yellow for
// seat 2), Blue (with Green) and Yellow (with Red), each a real button with a highlight.
struct TwoSeatLayout {
  // Declared first because canvas and layout are built from its world, and members are initialised
  // in declaration order.
  engine::HeadlessRunner runner{1.0f / 60.0f};
  Canvas& canvas = CreateCanvas(runner.world(), "Canvas", 0);
  engine::GameObject& layout = CreateRect(canvas.gameObject(), "Layout").gameObject();
  // Entry i is the seat with id i + 1, so Option finds seat 2's switcher at index 1.
  std::vector<Property_PlayerSwitcher*> seats;
  std::vector<Property_Token*> first;   // seat 1's options
  std::vector<Property_Token*> second;  // seat 2's options, Yellow, Green, Red
  Property_TokenCollector* collector = nullptr;
  Button* nameButton = nullptr;

  // Takes one flag per seat, true for a computer seat. At least two are needed, since seat 2's
  // options look up seats[1]; a third or fourth seat gets a switcher but no options.
  explicit TwoSeatLayout(std::vector<bool> computer, bool canChange = true) {
    QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
    // The batch stays open until the collector's lists are filled, so that components wake at
    // EndBatch with their references already set.
    runner.world().BeginBatch();
    for (std::size_t s = 0; s < computer.size(); ++s) {
      RectTransform& chip = CreateRect(layout, "Seat" + std::to_string(s + 1));
      // Seats are 200 wide and stand 300 apart, at 100, 400, 700 and 1000 for four of them, so the
      // centre that Tap aims at belongs to one seat.
      chip.Place({0, 0}, {100.0f + 300.0f * static_cast<float>(s), 800}, {200, 100});
      chip.gameObject().AddComponent<Image>();
      auto& seat = chip.gameObject().AddComponent<Property_PlayerSwitcher>();
      seat.isAI = computer[s];
      seat.id = static_cast<int>(s) + 1;
      seat.canChangeType = canChange;
      seat.changingButton = &chip.gameObject().AddComponent<Button>();
      seat.PlayerText = &CreateLabel(chip.gameObject(), "Type", "", 40.0f);
      seats.push_back(&seat);
    }
    const GotiColor mine[] = {GotiColor::Red, GotiColor::Blue, GotiColor::Yellow};
    const GotiColor theirs[] = {GotiColor::Yellow, GotiColor::Green, GotiColor::Red};
    for (int i = 0; i < 3; ++i) {
      // The switchers must exist by now, because Option links each option to its seat. Index i
      // pairs the two arrays: at i = 1, seat 1's Blue carries seat 2's Green as its alternative.
      first.push_back(&Option(1, mine[i], i, true));
      second.push_back(&Option(2, theirs[i], i, false));
      first.back()->alternativeToken.emplace_back(second.back());
    }
    collector = &layout.AddComponent<Property_TokenCollector>();
    // The collector is handed seat 1's options alone; seat 2's hang on them as alternatives.
    for (Property_Token* o : first) collector->playersFramework.emplace_back(o);
    for (Property_PlayerSwitcher* s : seats) collector->playersSwitcher.emplace_back(s);
    nameButton = &CreateButton(canvas.gameObject(), "Names", "Names");
    nameButton->GetComponent<RectTransform>()->Place({0, 0}, {100, 1200}, {300, 100});
    collector->nameChangingMenuButton = nameButton;
    runner.world().EndBatch();
    runner.Step();
  }

  // Builds one option with its image, highlight and seat link. Without pressable the tokenButton
  // stays unset, so that option cannot be chosen directly. Options are 200 square, in columns 250
  // apart and rows 300 apart, so none overlap.
  Property_Token& Option(int seat, GotiColor color, int index, bool pressable) {
    RectTransform& rt = CreateRect(layout, "Option" + std::to_string(seat) + std::to_string(index));
    rt.Place({0, 0},
             {100.0f + 250.0f * static_cast<float>(index),
              100.0f + 300.0f * static_cast<float>(seat - 1)},
             {200, 200});
    rt.gameObject().AddComponent<Image>();
    auto& option = rt.gameObject().AddComponent<Property_Token>();
    option.playerSelectionContainerName = "Player " + std::to_string(seat);
    option.gotiColor = color;
    if (pressable) option.tokenButton = &rt.gameObject().AddComponent<Button>();
    option.tokenSelectionImg = &CreateRect(rt.gameObject(), "Highlight").gameObject();
    option.tokenHolderParent = seats[static_cast<std::size_t>(seat - 1)];
    return option;
  }

  // Presses the middle of a widget through screen input, so hit testing and button wiring are
  // exercised as well. Layout runs first because the rectangle is read straight away, and two
  // steps follow so that the handlers have run before a test checks anything.
  void Tap(engine::Component& widget) {
    canvas.LayoutNow();
    const engine::Rect r = widget.GetComponent<RectTransform>()->ScreenRect();
    runner.TapScreen({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    runner.Step(2);
  }
  static bool Lit(const Property_Token* o) { return o->tokenSelectionImg->ActiveSelf(); }
  std::vector<bool> Types() const {
    std::vector<bool> out;
    for (const auto* s : seats) out.push_back(s->isAI);
    return out;
  }
};

// Each seat's key holds its colour's number, here Red 1, Blue 2, Yellow 3 and Green 4, while a
// colour's own key holds 1 for a computer and 0 for a person. The second option therefore stores 2
// and 4, with BlueToken 0 and GreenToken 1 because seat 2 is the computer.
TEST(SeatLayout, ChoosingAnOptionWritesEverySeatAndTheColoursComputerFlags) {
  TwoSeatLayout t({false, true});
  // On showing, the first option applies: Red for seat 1, Yellow for the computer seat 2.
  EXPECT_EQ(Int("Player 1"), 1);
  EXPECT_EQ(Int("Player 2"), 3);
  EXPECT_EQ(Int("RedToken"), 0);
  EXPECT_EQ(Int("YellowToken"), 1);
  t.Tap(*t.first[1]->tokenButton);
  EXPECT_EQ(Int("Player 1"), 2);
  EXPECT_EQ(Int("Player 2"), 4);
  EXPECT_EQ(Int("BlueToken"), 0);
  EXPECT_EQ(Int("GreenToken"), 1);
  EXPECT_EQ(t.collector->currentSelectedToken, 1);
  EXPECT_TRUE(TwoSeatLayout::Lit(t.first[1]) && TwoSeatLayout::Lit(t.second[1]));
  EXPECT_FALSE(TwoSeatLayout::Lit(t.first[0]) || TwoSeatLayout::Lit(t.second[0]));
  // Seat 2's options are not pressable: only seat 1's buttons are wired.
  EXPECT_EQ(t.second[0]->tokenButton.Get(), nullptr);

  // Switching a seat's type writes both seats again with the chosen option.
  t.Tap(*t.seats[1]->changingButton);
  // The press makes seat 2 a person, which would leave no computer, so seat 1 becomes one. The
  // flags stored for Blue and Green change over with them.
  EXPECT_EQ(t.Types(), (std::vector<bool>{true, false})) << "the only computer seat hands over";
  EXPECT_EQ(Int("BlueToken"), 1);
  EXPECT_EQ(Int("GreenToken"), 0);
  EXPECT_EQ(t.seats[0]->PlayerText->shownText(), "AI");
  EXPECT_EQ(t.seats[1]->PlayerText->shownText(), "P2");
}

// Two states part here: showing the layout again applies option 0 to the stored colours and
// highlights, yet the collector's index stays at 2. The next seat switch writes from that index,
// so Player 1 goes 3, 1, 3 and Player 2 ends at 1, Red.
TEST(SeatLayout, AShownAgainLayoutAppliesItsFirstOptionButKeepsTheChosenIndex) {
  TwoSeatLayout t({false, true});
  t.Tap(*t.first[2]->tokenButton);
  EXPECT_EQ(Int("Player 1"), 3);
  t.layout.SetActive(false);
  t.layout.SetActive(true);
  EXPECT_EQ(Int("Player 1"), 1);
  EXPECT_TRUE(TwoSeatLayout::Lit(t.first[0]));
  EXPECT_FALSE(TwoSeatLayout::Lit(t.first[2]));
  t.Tap(*t.seats[1]->changingButton);
  EXPECT_EQ(Int("Player 1"), 3) << "the switch re-applies the third option";
  EXPECT_EQ(Int("Player 2"), 1);
}

// One press and the seat types around it, true for a computer. The pressed seat counts from 0, so
// the failure message adds 1.
struct SwitchCase {
  std::vector<bool> before;
  int pressed;
  std::vector<bool> after;
};

// A press flips its seat, and if that leaves no computer, the other seats all become computers.
// With four seats and only seat 1 a computer, pressing seat 1 gives {false, true, true, true}.
// With {true, true, false} seat 2 still is one, so seat 1 alone changes.
TEST(SeatSwitch, OneComputerSeatNeverBecomesNone) {
  const SwitchCase cases[] = {
      {{true, false}, 0, {false, true}},
      {{true, false, false, false}, 0, {false, true, true, true}},
      {{true, false, false}, 1, {true, true, false}},
      {{false, false}, 1, {false, true}},
      {{true, true, false}, 0, {false, true, false}},
  };
  for (const SwitchCase& c : cases) {
    TwoSeatLayout t(c.before);
    t.Tap(*t.seats[static_cast<std::size_t>(c.pressed)]->changingButton);
    EXPECT_EQ(t.Types(), c.after) << "pressing seat " << c.pressed + 1;
  }
  TwoSeatLayout fixed({false, true}, false);
  fixed.Tap(*fixed.seats[1]->changingButton);
  EXPECT_EQ(fixed.Types(), (std::vector<bool>{false, true})) << "a fixed seat ignores presses";
}

// The button's state is right after the constructor's single step, before any press.
TEST(SeatLayout, TheNameButtonWorksOnlyWithAHumanSeat) {
  TwoSeatLayout t({true, true});
  EXPECT_FALSE(t.nameButton->interactable);
  TwoSeatLayout mixed({false, true});
  EXPECT_TRUE(mixed.nameButton->interactable);
}

TEST(NamePanel, OneLinePerHumanSeatAndEditsStoreTheColoursName) {
  MenuWorld m;
  m.Load();
  m.Tap("ComputerButton");
  m.Tap("PlayWithComputerMenu/Players3");
  m.Tap("PlayWithComputerMenu/3Seats/Seat2");  // the computer seat 2 joins the people
  m.Tap("PlayWithComputerMenu/NamesButton");
  ASSERT_TRUE(m.Shown("NameSelectionMenu"));
  EXPECT_TRUE(m.Shown("PlayWithComputerMenu")) << "the names open over the set-up";
  m.LayOut();
  std::vector<InputField*> fields;
  for (const auto& o : m.world().Objects()) {
    // Only fields on show count. The indexes used below rely on the world listing seat 1's line
    // before seat 2's.
    if (auto* f = o->GetComponent<InputField>(); f && o->ActiveInHierarchy()) fields.push_back(f);
  }
  ASSERT_EQ(fields.size(), 2u) << "seats 1 and 2 are human, seat 3 is the computer's";
  EXPECT_EQ(fields[0]->text(), "Player 1");
  EXPECT_EQ(fields[1]->text(), "Player 2");
  EXPECT_EQ(QVPrefs::GetString("GreenTokenName", "x"), "") << "the starting text is not stored";
  fields[1]->ActivateInputField();
  // "Player 2" has eight characters, so eight presses empty the field; one left over would show up
  // in the stored name below.
  for (int i = 0; i < 8; ++i) m.runner().PressKey(engine::Key::Backspace);
  m.Step(16);
  m.runner().TypeText("Asha");
  m.Step();
  EXPECT_EQ(QVPrefs::GetString("GreenTokenName", "x"), "Asha") << "seat 2 sits at Green";
  // Text set from code must reach the store as typed text does, with no step in between.
  fields[1]->SetText("");
  EXPECT_EQ(QVPrefs::GetString("GreenTokenName", "x"), "");
  m.Tap("NameSelectionMenu/DoneButton");
  m.Step();
  EXPECT_FALSE(m.Shown("NameSelectionMenu"));
  EXPECT_TRUE(m.Shown("PlayWithComputerMenu/3Seats"));
  // Inactive objects are counted too, so zero means the lines are gone and not merely hidden.
  std::size_t lines = 0;
  for (const auto& o : m.world().Objects())
    lines += o->GetComponent<game::menu::Property_TokenNameInputField>() != nullptr ? 1 : 0;
  EXPECT_EQ(lines, 0u) << "the lines go with the panel";
}

TEST(AvatarPanel, APressShowsTheAvatarEverywhereAndStoresItsIndex) {
  MenuWorld m;
  QVPrefs::SetInt("AvatarIconIndex", 3);
  m.Load();
  auto* avatars = m.world().FindObjectOfType<game::menu::AvatarSelectionSystem>();
  ASSERT_NE(avatars, nullptr);
  ASSERT_GE(avatars->avatarIcon.size(), 8u);
  // Asks for at least two holders, since the loop alone would pass with an empty list.
  const auto shows = [&](std::size_t index) {
    for (const auto& holder : avatars->mainAvatarHolder) {
      if (holder->avatarImage->sprite != avatars->avatarIcon[index]) return false;
    }
    return avatars->mainAvatarHolder.size() >= 2;
  };
  EXPECT_TRUE(shows(3));
  m.Tap("PlayerAvatar");
  ASSERT_TRUE(m.Shown("AvatarSelectionMenu"));
  m.LayOut();
  engine::Transform& grid = m.Find("AvatarSelectionMenu/Avatars")->transform();
  ASSERT_EQ(grid.ChildCount(), avatars->avatarIcon.size());
  // A grid child's position is the index stored for it, so child 5 must store 5.
  m.Tap(grid.GetChild(5).gameObject());
  EXPECT_EQ(Int("AvatarIconIndex"), 5);
  EXPECT_TRUE(shows(5));
}

TEST(AvatarPanel, AStoredIndexThatNamesNoAvatarShowsTheFirst) {
  // These lie below the list, just past its end and far past it. The 8 is out of range only while
  // there are no more than eight avatars; a ninth would make it a valid index.
  for (int stored : {-1, 8, 1000}) {
    MenuWorld m;
    QVPrefs::SetInt("AvatarIconIndex", stored);
    m.Load();
    auto* avatars = m.world().FindObjectOfType<game::menu::AvatarSelectionSystem>();
    EXPECT_EQ(avatars->mainAvatarHolder.front()->avatarImage->sprite, avatars->avatarIcon.front());
    EXPECT_EQ(Int("AvatarIconIndex"), stored) << "nothing is written until a press";
  }
}

}  // namespace
}  // namespace menutest
