#include <gtest/gtest.h>

#include "RecordingPainter.h"
#include "UiTestScene.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace engine::ui;

TEST(RichTextTest, TagsStyleRunsAndUnknownOrUnbalancedTagsStayAsText) {
  struct Case {
    const char* source;
    std::vector<std::string> texts;
  };
  // Accepted tags vanish and split the text, with no empty runs left between neighbouring tags. A
  // refused opening tag also leaves its closing tag as text, since nothing is open for it to
  // close.
  const Case cases[] = {
      {"plain", {"plain"}},
      {"a <b>bold</b> word", {"a ", "bold", " word"}},
      {"<color=#FF0000>red</color> and <size=20>small</size>", {"red", " and ", "small"}},
      {"<b>outer <color=red>both</color></b>", {"outer ", "both"}},
      {"<u>under</u>", {"<u>under</u>"}},
      {"close </b> alone", {"close </b> alone"}},
      {"<color=#GG0000>bad</color>", {"<color=#GG0000>bad</color>"}},
      {"<size=-3>neg</size> 2 < 3", {"<size=-3>neg</size> 2 < 3"}},
      {"<b>unclosed", {"unclosed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    std::vector<std::string> texts;
    for (const TextRun& run : ParseRichText(c.source, false)) texts.push_back(run.text);
    EXPECT_EQ(texts, c.texts);
  }
}

TEST(RichTextTest, RunsCarryBoldColourSizeAndSourceOffsets) {
  // The y is at offset 4 because offsets count the source with its tags: x is at 0 and the bold
  // tag takes 1 to 3. Nested tags add up, so z is bold, green and size 10 together.
  const std::vector<TextRun> runs =
      ParseRichText("x<b>y<color=#00FF0080><size=10>z</size></color></b>", false);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_FALSE(runs[0].bold);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[1].sourceBegin, 4u);
  EXPECT_TRUE(runs[2].bold);
  ASSERT_TRUE(runs[2].color.has_value());
  EXPECT_NEAR(runs[2].color->g, 1.0f, 1e-6f);
  // The last two hex digits are alpha: 80 is 128 of 255.
  EXPECT_NEAR(runs[2].color->a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(runs[2].size, 10.0f);
  EXPECT_EQ(ParseColor("purple"), glm::vec4(0.5f, 0.0f, 0.5f, 1.0f));
  EXPECT_FALSE(ParseColor("#12345").has_value());
}

TEST(TextLayoutTest, WrapsAtSpacesAlignsLinesAndKeepsLongWordsWhole) {
  FallbackTextMetrics metrics;  // letters 5 wide at size 10, spaces 3, lines 12 high
  TextLayoutOptions options;
  options.size = 10.0f;
  options.anchor = TextAnchor::MiddleCenter;
  // With 20 units of width, "aa bb" would need 10 + 3 + 10 = 23, so bb moves to the second line.
  // The break keeps the space at the end of the earlier piece.
  const auto runs = PlainRuns("aa bb cccccccccc", false);
  const TextLayoutResult r = LayoutText(runs, options, 20.0f, {20.0f, 60.0f}, metrics);
  ASSERT_EQ(r.lineHeights.size(), 3u);
  ASSERT_EQ(r.pieces.size(), 3u);
  EXPECT_EQ(r.pieces[0].text, "aa ");
  EXPECT_EQ(r.pieces[1].text, "bb ");
  EXPECT_EQ(r.pieces[2].text, "cccccccccc");  // 50 wide: overflows alone
  // Lines centred without their trailing space; the block centred vertically.
  EXPECT_FLOAT_EQ(r.pieces[0].position.x, (20.0f - 10.0f) / 2.0f);
  // A line wider than its box is still centred, so it starts at -15 and sticks out equally on both
  // sides.
  EXPECT_FLOAT_EQ(r.pieces[2].position.x, (20.0f - 50.0f) / 2.0f);
  EXPECT_FLOAT_EQ(r.pieces[0].position.y, (60.0f - 36.0f) / 2.0f);
  EXPECT_EQ(r.extent, glm::vec2(50.0f, 36.0f));

  // The empty middle line has a height but no piece, so pieces[1] is "two", on the third line at 2
  // x 12 = 24. Right alignment uses the 100 wide box, not the wrap width of 1000.
  const auto broken = PlainRuns("one\n\ntwo", false);
  options.anchor = TextAnchor::UpperRight;
  const TextLayoutResult b = LayoutText(broken, options, 1000.0f, {100.0f, 100.0f}, metrics);
  ASSERT_EQ(b.lineHeights.size(), 3u);
  EXPECT_FLOAT_EQ(b.pieces[1].position.y, 24.0f);
  EXPECT_FLOAT_EQ(b.pieces[1].position.x, 100.0f - 15.0f);
}

TEST(TextLayoutTest, MixedSizesShareALineAndSmallerTextSitsOnItsBottom) {
  FallbackTextMetrics metrics;
  TextLayoutOptions options;
  options.size = 10.0f;
  const TextLayoutResult r = LayoutText(ParseRichText("ab<size=20>CD</size>", false), options,
                                        1000.0f, {1000.0f, 100.0f}, metrics);
  ASSERT_EQ(r.pieces.size(), 2u);
  EXPECT_FLOAT_EQ(r.pieces[1].position.x, 10.0f);
  EXPECT_FLOAT_EQ(r.lineHeights[0], 24.0f);
  EXPECT_FLOAT_EQ(r.pieces[0].position.y, 12.0f);
  EXPECT_FLOAT_EQ(r.pieces[1].position.y, 0.0f);
}

TEST(TextMetricsTest, CacheRemembersPainterSizesAndFallsBackWithoutAFont) {
  RecordingPainter painter;  // measures 0.6 of the pixel size per byte
  MeasureCache cache;
  cache.Attach(painter, 2.0f);
  // The cache measures at the scaled size and divides back: 3 bytes x 0.6 x 20 pixels is 36, or 18
  // units at scale 2.
  EXPECT_EQ(cache.Measure("abc", 10.0f, false), glm::vec2(18.0f, 10.0f));  // 36 x 20 pixels
  cache.Detach();
  // Between draws the remembered size answers; an unseen string gets the estimate.
  EXPECT_EQ(cache.Measure("abc", 10.0f, false), glm::vec2(18.0f, 10.0f));
  EXPECT_EQ(cache.Measure("abcd", 10.0f, false), glm::vec2(20.0f, 12.0f));
  // A painter whose font is missing measures nothing: the estimate stands in.
  painter.noFont = true;
  cache.Attach(painter, 2.0f);
  // A string not used before is needed here, so that no remembered size can answer in place of the
  // estimate.
  EXPECT_EQ(cache.Measure("xy", 10.0f, false), glm::vec2(10.0f, 12.0f));
}

// A label too big for its box is drawn smaller down to its floor, then cut with an ellipsis
// after as much of it as fits, whether a word is too wide or its lines too many for the box.
TEST(TextFitTest, ShrinksToItsFloorThenEndsWithAnEllipsisInsideItsBox) {
  struct Case {
    const char* what;
    const char* text;
    glm::vec2 box;
    float smallest, largest;  // the size it is drawn at
    const char* shown;        // what is drawn, its lines joined
  };
  // Estimated letters: 0.5 of the size wide, spaces 0.3, lines 1.2 high; size 10, floor 0.6.
  const Case cases[] = {
      {"fits as it is", "abc", {100, 20}, 10, 10, "abc"},
      {"shrinks to fit", "aaaaaaaaaa", {40, 20}, 7.5f, 8, "aaaaaaaaaa"},
      {"a word too wide at the floor",
       "aaaaaaaaaaaaaaaaaaaa",
       {40, 20},
       6,
       6,
       "aaaaaaaaaaaa\u2026"},
      {"cut between letters, never inside one",
       "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
       "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
       {40, 20},
       6,
       6,
       "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u2026"},
      {"more lines than the box holds",
       "aa bb cc dd ee ff",
       {41, 12},
       6,
       6,
       "aa bb cc dd ee\u2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiTestScene s;
    Text& label = CreateLabel(s.root(), "Label", c.text, 10.0f, glm::vec4(1.0f));
    label.translate = false;
    label.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, c.box);
    s.canvas.LayoutNow();
    const TextLayoutResult& layout = label.lastLayout();
    std::string shown;
    for (const PlacedText& piece : layout.pieces) {
      shown += piece.text;
      EXPECT_GE(piece.size, c.smallest);
      EXPECT_LE(piece.size, c.largest);
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(layout.extent.x, c.box.x + 0.5f);
    EXPECT_LE(layout.extent.y, c.box.y + 0.5f);
  }
}
