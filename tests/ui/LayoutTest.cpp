/*
 * Checks how widgets get their rectangles, from a single anchored rectangle up to groups, grids
 * and content fitting. The first two tests call the arithmetic directly, while most of the others
 * build a small tree under a canvas, run LayoutNow and compare the results in canvas units. A
 * change to a widget or group shows in the rectangles after the next LayoutNow, so tests that
 * alter settings midway lay out again before checking. Expected values are worked out by hand from
 * sizes, padding and spacing.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Compares with gtest's float tolerance of a few units in the last place, so scaled values need
// not match bit for bit.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.w, w);
  EXPECT_FLOAT_EQ(r.h, h);
}

// Adds a child whose wish for space comes from a LayoutElement, not from its own sizeDelta, so a
// group that controls its children has a preferred size to read.
RectTransform& Sized(UiTestScene& s, GameObject& parent, const char* name, glm::vec2 preferred) {
  RectTransform& rt = CreateRect(parent, name);
  LayoutElement& e = rt.gameObject().AddComponent<LayoutElement>();
  e.preferredWidth = preferred.x;
  e.preferredHeight = preferred.y;
  (void)s;
  return rt;
}

}  // namespace

// The anchors pick a point or span in the parent, sizeDelta adds to that span, and the pivot says
// which point of the widget sits there. For the centred case the anchor point is 100 + 500 = 600
// across and 50 + 250 = 300 down; taking off half of 200 by 100 gives 500, 250. When stretched,
// sizeDelta is negative: 1000 - 40 = 960 wide, leaving a margin of 20 on each side.
TEST(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
  };
  const Rect parent{100.0f, 50.0f, 1000.0f, 500.0f};
  const Case cases[] = {
      {"centred fixed size",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {500, 250, 200, 100}},
      {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 100}, {110, 70, 200, 100}},
      {"bottom-right, pivot at its corner",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {200, 100},
       {890, 440, 200, 100}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -20},
       {120, 60, 960, 480}},
      {"bar across the top", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {100, 50, 1000, 80}},
      {"right half", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {600, 50, 500, 500}},
  };
  HeadlessRunner runner;
  GameObject& object = runner.world().CreateGameObject("Widget");
  RectTransform& rt = object.AddComponent<RectTransform>();
  // One RectTransform serves all the cases, so each case must set all five inputs or it would
  // inherit values from the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.size;
    // The second argument is the canvas scale. It leaves rect() in canvas units and doubles both
    // the position and the size of ScreenRect().
    rt.Resolve(parent, 2.0f);
    ExpectRect(rt.rect(), c.expected.x, c.expected.y, c.expected.w, c.expected.h);
    ExpectRect(rt.ScreenRect(), 2 * c.expected.x, 2 * c.expected.y, 2 * c.expected.w,
               2 * c.expected.h);
  }
}

TEST(CanvasScalerTest, ScaleFollowsWidthHeightOrTheirBlend) {
  CanvasScaler scaler;
  scaler.referenceResolution = {1080, 1920};
  scaler.matchWidthOrHeight = 0.0f;
  // With a match of 0 the odd height of 2000 has no say: 540 / 1080 = 0.5.
  EXPECT_FLOAT_EQ(scaler.ScaleFor({540, 2000}), 0.5f);
  scaler.matchWidthOrHeight = 1.0f;
  EXPECT_FLOAT_EQ(scaler.ScaleFor({540, 960}), 0.5f);
  scaler.matchWidthOrHeight = 0.5f;
  // Twice as wide, as high: the blend is the geometric mean of 2 and 1.
  EXPECT_NEAR(scaler.ScaleFor({2160, 1920}), std::sqrt(2.0f), 1e-5f);
  // The ratios here are 2160 / 1080 = 2 and 1920 / 1920 = 1. Expand takes the smaller, so the
  // whole reference area still fits; Shrink takes the larger.
  scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  EXPECT_FLOAT_EQ(scaler.ScaleFor({2160, 1920}), 1.0f);  // the height limits
  scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink;
  EXPECT_FLOAT_EQ(scaler.ScaleFor({2160, 1920}), 2.0f);
  // In this mode neither the screen size nor the reference resolution matters, and scaleFactor is
  // returned as it is.
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 3.0f;
  EXPECT_FLOAT_EQ(scaler.ScaleFor({100, 100}), 3.0f);
}

TEST(CanvasScalerTest, CanvasCoversTheScreenInReferenceUnits) {
  UiTestScene s;
  s.runner.world().input().screenSize = {450, 800};
  CanvasScaler& scaler = *s.canvas.GetComponent<CanvasScaler>();
  scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  scaler.matchWidthOrHeight = 0.0f;
  RectTransform& corner = CreateRect(s.root(), "Corner");
  // Anchored and pivoted at the bottom right, so its far edges must land exactly on the screen's
  // edges once scaled.
  corner.Place({1, 1}, {0, 0}, {108, 192});
  s.canvas.LayoutNow();
  const float scale = 450.0f / 1080.0f;
  EXPECT_FLOAT_EQ(s.canvas.ScaleFactor(), scale);
  // The root is measured in reference units: matching the width fixes 1080, and the height follows
  // as 800 / (450 / 1080) = 1920.
  ExpectRect(s.root().GetComponent<RectTransform>()->rect(), 0, 0, 1080, 800 / scale);
  const Rect onScreen = corner.ScreenRect();
  EXPECT_NEAR(onScreen.x + onScreen.w, 450.0f, 1e-3f);
  EXPECT_NEAR(onScreen.y + onScreen.h, 800.0f, 1e-3f);
  // 108 units times 450 / 1080 is 45 pixels.
  EXPECT_NEAR(onScreen.w, 45.0f, 1e-3f);
}

TEST(LayoutGroupTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
  UiTestScene s;
  RectTransform& column = s.Box(s.root(), "Column", {0, 0}, {500, 1000});
  VerticalLayoutGroup& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
  group.padding = {20, 20, 30, 30};
  group.spacing = 10;
  group.childForceExpandWidth = true;
  RectTransform& a = Sized(s, column.gameObject(), "A", {100, 100});
  RectTransform& b = Sized(s, column.gameObject(), "B", {300, 200});
  RectTransform& hidden = Sized(s, column.gameObject(), "Hidden", {100, 100});
  // An inactive child and one with ignoreLayout take neither a slot nor a spacing gap, so C
  // follows straight after B.
  hidden.gameObject().SetActive(false);
  RectTransform& ignored = Sized(s, column.gameObject(), "Ignored", {100, 100});
  ignored.GetComponent<LayoutElement>()->ignoreLayout = true;
  RectTransform& c = Sized(s, column.gameObject(), "C", {50, 50});
  s.canvas.LayoutNow();
  // Width is 500 less 20 of padding on both sides. Tops run 30, then 30 + 100 + 10 = 140, then 140
  // + 200 + 10 = 350.
  ExpectRect(a.rect(), 20, 30, 460, 100);
  ExpectRect(b.rect(), 20, 140, 460, 200);
  ExpectRect(c.rect(), 20, 350, 460, 50);
  FallbackTextMetrics metrics;
  // The preferred width is the widest child plus padding, 300 + 40; the height adds two gaps of 10
  // for the three children that count.
  EXPECT_EQ(group.Preferred(column, metrics, -1.0f), glm::vec2(340, 60 + 100 + 200 + 50 + 20));
}

TEST(LayoutGroupTest, HorizontalGroupSharesFreeSpaceByFlexibleWeight) {
  UiTestScene s;
  RectTransform& row = s.Box(s.root(), "Row", {0, 0}, {1000, 100});
  HorizontalLayoutGroup& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.spacing = 20;
  // Forced expansion gives a child without a flexible width a weight of 1, which is how A gets a
  // share beside B's weight of 3.
  group.childForceExpandWidth = true;
  group.childForceExpandHeight = true;
  RectTransform& a = Sized(s, row.gameObject(), "A", {100, 40});
  RectTransform& b = Sized(s, row.gameObject(), "B", {200, 40});
  b.GetComponent<LayoutElement>()->flexibleWidth = 3.0f;
  s.canvas.LayoutNow();
  // 680 free units: a takes one quarter, b three quarters.
  ExpectRect(a.rect(), 0, 0, 270, 100);
  // B starts after A and the gap, 270 + 20, and its width is 200 + 510.
  ExpectRect(b.rect(), 290, 0, 710, 100);
}

TEST(LayoutGroupTest, UncontrolledChildrenKeepTheirSizeAndFollowTheAlignment) {
  UiTestScene s;
  RectTransform& row = s.Box(s.root(), "Row", {0, 0}, {1000, 300});
  HorizontalLayoutGroup& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  // With control off the group reads each child's sizeDelta and moves the child without resizing
  // it.
  group.childControlWidth = group.childControlHeight = false;
  group.childAlignment = TextAnchor::MiddleCenter;
  group.spacing = 100;
  RectTransform& a = CreateRect(row.gameObject(), "A");
  a.sizeDelta = {200, 100};
  RectTransform& b = CreateRect(row.gameObject(), "B");
  b.sizeDelta = {300, 200};
  s.canvas.LayoutNow();
  // The content is 200 + 100 + 300 = 600 wide in a row of 1000, so it starts at 200. Each child is
  // centred in height by itself: (300 - 100) / 2 = 100 for A and 50 for B.
  ExpectRect(a.rect(), 200, 100, 200, 100);
  ExpectRect(b.rect(), 500, 50, 300, 200);
}

TEST(LayoutGroupTest, GridFillsRowsOfFixedOrFittingColumns) {
  UiTestScene s;
  RectTransform& area = s.Box(s.root(), "Grid", {0, 0}, {330, 400});
  GridLayoutGroup& grid = area.gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 50};
  grid.spacing = {15, 10};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&CreateRect(area.gameObject(), "Cell"));

  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  s.canvas.LayoutNow();
  ExpectRect(cells[1]->rect(), 115, 0, 100, 50);
  // The fifth cell opens the third row, two steps of 50 + 10 down.
  ExpectRect(cells[4]->rect(), 0, 120, 100, 50);

  // 330 units hold three columns of 100 with 15 between them.
  grid.constraint = GridLayoutGroup::Constraint::Flexible;
  // 3 * 100 + 2 * 15 is exactly 330, so this also checks that a row which just fits keeps its
  // third column.
  s.canvas.LayoutNow();
  ExpectRect(cells[2]->rect(), 230, 0, 100, 50);
  ExpectRect(cells[3]->rect(), 0, 60, 100, 50);

  grid.startAxis = GridLayoutGroup::Axis::Vertical;
  grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
  grid.constraintCount = 2;
  s.canvas.LayoutNow();
  // Filling now runs down first: the second cell goes below the first, and the third starts a new
  // column at 100 + 15.
  ExpectRect(cells[1]->rect(), 0, 60, 100, 50);
  ExpectRect(cells[2]->rect(), 115, 0, 100, 50);
}

TEST(ContentSizeFitterTest, LabelTakesItsTextSizeAndWrapsAtAFixedWidth) {
  UiTestScene s;
  // Fallback metrics: 0.5 of the size per letter, 0.3 per space, lines 1.2 sizes high.
  Text& label = CreateLabel(s.root(), "Label", "Hello", 20.0f);
  RectTransform& rt = *label.GetComponent<RectTransform>();
  rt.Place({0, 0}, {0, 0}, {10, 10});
  ContentSizeFitter& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  s.canvas.LayoutNow();
  // The fitter replaces the 10 by 10 set above with five letters of 10 and one line of 24.
  ExpectRect(rt.rect(), 0, 0, 50, 24);

  label.text = "Hello big world";
  fitter.horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
  // With the horizontal fit off, this width is kept and the height is measured from the text
  // wrapped within it. Keeping "world" on the first line would need 86 + 6 + 50 = 142.
  rt.sizeDelta.x = 110;  // "Hello big" is 86 wide; "world" goes to a second line
  s.canvas.LayoutNow();
  ExpectRect(rt.rect(), 0, 0, 110, 48);
  ASSERT_EQ(label.lastLayout().lineHeights.size(), 2u);
}

TEST(ContentSizeFitterTest, TextReportsItsSizeForFittingByHand) {
  UiTestScene s;
  Text& label = CreateLabel(s.root(), "Toast", "Saved!\nSee you", 20.0f);
  // The widest line decides: "Saved!" is 60, "See you" is 66. No layout pass is needed before
  // asking.
  EXPECT_FLOAT_EQ(label.preferredWidth(), 6 * 10.0f + 6.0f);  // "See you": 6 letters, a space
  EXPECT_FLOAT_EQ(label.preferredHeight(), 2 * 24.0f);
}

TEST(ContentSizeFitterTest, GroupGrowsToItsChildren) {
  UiTestScene s;
  RectTransform& list = s.Box(s.root(), "List", {0, 0}, {400, 10});
  VerticalLayoutGroup& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
  group.spacing = 5;
  group.padding.top = group.padding.bottom = 10;
  list.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 4; ++i) Sized(s, list.gameObject(), "Row", {400, 60});
  s.canvas.LayoutNow();
  // The starting height of 10 is overwritten by padding, four rows and the three gaps between
  // them, 275 in total.
  EXPECT_FLOAT_EQ(list.rect().h, 10 + 4 * 60 + 3 * 5 + 10);
}
