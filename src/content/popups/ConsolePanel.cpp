/*
 * Builds the console as one canvas with two lifetimes: the log component sits on the canvas root,
 * while all that is seen hangs on a panel that is switched on and off. Lines are built from a
 * hidden-away template and stack in a column that grows inside a clipped view. The scroll area and
 * the log component are both given the same scrollbar, so the widgets must exist before either is
 * wired.
 */
#include "content/popups/ConsolePanel.h"

#include "content/panels/PanelIntro.h"
#include "content/panels/PanelKit.h"
#include "content/theme/Theme.h"
#include "engine/core/Blueprint.h"
#include "engine/ui/BackKeyButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "qv/console/QVConsoleLogs.h"

namespace content::popups {

using namespace engine::ui;
using engine::GameObject;
using engine::Ref;

namespace {

constexpr glm::vec4 kScreen{0.03f, 0.04f, 0.09f, 1.0f};

// One console line: a monospace-free rich label that wraps to the view's width.
engine::Prefab LineTemplate() {
  // This runs on an object that is handed in bare, so it adds the rect first and then the parts
  // that draw and size the line.
  return [](GameObject& line) {
    line.AddComponent<RectTransform>();
    Text& text = line.AddComponent<Text>();
    text.fontSize = 36.0f;
    text.supportRichText = true;
    text.lineSpacing = 1.1f;
    // The height follows the wrapped text, so a long message takes as many rows as it needs and
    // the column moves the next line down.
    line.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  };
}

}  // namespace

ConsolePanel BuildConsolePanel(engine::World& world) {
  Canvas& canvas = CreateCanvas(world, "ConsoleCanvas", kConsoleCanvasOrder);
  GameObject& root = canvas.gameObject();

  Image& dim = CreatePanel(root, "ConsolePanel", theme::kDim, 0.0f);
  dim.GetComponent<RectTransform>()->Stretch();
  GameObject& panel = dim.gameObject();
  Image& card = CreatePanel(panel, "Card", theme::kPanel, 56.0f);
  card.gameObject().AddComponent<Shadow>().offset = {0.0f, 16.0f};
  RectTransform& cardRect = *card.GetComponent<RectTransform>();
  // Unlike the card of BuildDimCard, this one has a fixed size: the list scrolls inside it and
  // does not stretch it.
  cardRect.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 1500.0f});

  Text& title = CreateLabel(card.gameObject(), "Title", "Console", theme::kTitleSize, theme::kText);
  title.bold = true;
  title.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 56.0f}, {800.0f, 110.0f});

  // The view: a dark screen that clips the lines, with a bar at its right edge.
  Image& screen = CreatePanel(card.gameObject(), "View", kScreen, 28.0f);
  RectTransform& view = *screen.GetComponent<RectTransform>();
  view.anchorMin = {0.0f, 0.0f};
  view.anchorMax = {1.0f, 1.0f};
  view.pivot = {0.5f, 0.5f};
  view.anchoredPosition = {-24.0f, -20.0f};  // 190 below the top, 230 above the bottom
  // On the 960 x 1500 card this leaves a view of 800 x 1080. The shift of -24 turns the even side
  // insets of 80 into 56 at the left and 104 at the right, which makes room for the scrollbar.
  view.sizeDelta = {-160.0f, -420.0f};
  screen.gameObject().AddComponent<RectMask>();
  RectTransform& content = CreateRect(screen.gameObject(), "Content");
  content.anchorMin = {0.0f, 0.0f};
  content.anchorMax = {1.0f, 0.0f};
  // Anchored and pivoted at its top edge, the content grows downward as lines are added.
  content.pivot = {0.5f, 0.0f};
  // In the 800 wide view the content is 728 wide, and the shift below leaves 24 at its left and 48
  // at its right.
  content.sizeDelta = {-72.0f, 0.0f};
  content.anchoredPosition = {-12.0f, 0.0f};
  VerticalLayoutGroup& column = content.gameObject().AddComponent<VerticalLayoutGroup>();
  column.padding = {28.0f, 28.0f, 24.0f, 24.0f};
  column.spacing = 10.0f;
  column.childForceExpandWidth = true;
  content.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  // The template hangs on the card and not on the content, so the column does not lay it out as a
  // line.
  GameObject& line =
      engine::CreateTemplateObject(world, "ConsoleLine", LineTemplate(), &card.transform(), false);

  Scrollbar& bar =
      CreateScrollbar(card.gameObject(), "Scrollbar", SlideDirection::BottomToTop, theme::kWidgets);
  RectTransform& barRect = *bar.GetComponent<RectTransform>();
  barRect.anchorMin = {1.0f, 0.0f};
  barRect.anchorMax = {1.0f, 1.0f};
  barRect.pivot = {1.0f, 0.5f};
  barRect.anchoredPosition = {-40.0f, -20.0f};
  // The same height cut and upward shift as the view's keep the two level. The bar covers 40 to 64
  // from the card's right edge, inside the 104 the view leaves free.
  barRect.sizeDelta = {24.0f, -420.0f};
  ScrollRect& scroll = screen.gameObject().AddComponent<ScrollRect>();
  scroll.content = Ref<RectTransform>(content);
  scroll.verticalScrollbar = Ref<Scrollbar>(bar);

  RectTransform& buttons = CreateRect(card.gameObject(), "Buttons");
  buttons.Place({0.5f, 1.0f}, {0.0f, -64.0f}, {840.0f, theme::kButtonHeight});
  HorizontalLayoutGroup& row = buttons.gameObject().AddComponent<HorizontalLayoutGroup>();
  row.spacing = 32.0f;
  // Two buttons at the 620 that ActionButton gives them would not fit in 840, so the row shares
  // out the width.
  row.childForceExpandWidth = true;
  row.childForceExpandHeight = true;

  // On the root, the component stays active when the panel is switched off; on the panel it would
  // stop with it.
  auto& console = root.AddComponent<qv::QVConsoleLogs>();
  console.consoleLogContainer = Ref<GameObject>(content.gameObject());
  console.consoleLogText = Ref<Text>(*line.GetComponent<Text>());
  console.scrollbar = Ref<Scrollbar>(bar);
  const Ref<qv::QVConsoleLogs> logs(console);
  const Ref<GameObject> panelRef(panel);
  panels::ActionButton(buttons.gameObject(), "ClearButton", "Clear", theme::kNeutral, nullptr,
                       [logs] {
                         if (auto* c = logs.Get()) c->DeleteAllLogs();
                       });
  Button& close = panels::ActionButton(buttons.gameObject(), "CloseButton", "Close",
                                       theme::kPrimary, nullptr, [panelRef] {
                                         if (GameObject* p = panelRef.Get()) p->SetActive(false);
                                       });
  PressOnBackKey(panel, close, engine::BackKeyHandler::kConsole);

  auto& intro = panel.AddComponent<panels::PanelIntro>();
  intro.group = &panel.AddComponent<CanvasGroup>();
  intro.card = &cardRect;
  panel.SetActive(false);
  return {&panel, &console};
}

}  // namespace content::popups
