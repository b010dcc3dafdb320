/*
 * Draws small widget trees into a painter that records its calls, then checks their order,
 * geometry and colours instead of pixels. Each draw starts a fresh call list, so indices and
 * counts refer to the latest frame, while the texture and release counters run on through a test.
 * This lets a test tell what is repeated each frame from what is kept between frames, such as
 * uploaded pictures and cached layers. Recorded rectangles are in screen pixels, after the canvas
 * scale.
 */
#include <gtest/gtest.h>

#include "RecordingPainter.h"
#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextureCache.h"

using namespace engine;
using namespace engine::ui;
using Kind = RecordingPainter::Call::Kind;

namespace {

struct PaintScene : UiTestScene {
  Camera& camera = runner.world().CreateGameObject("Camera").AddComponent<Camera>();
  RecordingPainter painter;

  void Draw() {
    // Without this, fixed indices such as calls[0] would still point at the previous frame. Only
    // the calls are cleared, not the painter's other counters.
    painter.calls.clear();
    canvas.Draw(painter, camera);
  }
};

}  // namespace

TEST(PaintTest, ParentsPaintBeforeChildrenAndShadowsUnderTheirShape) {
  PaintScene s;
  // A corner radius of 0 is recorded as Rect and a positive one as RoundedRect, which tells the
  // panel from its child below.
  ui::Image& panel = CreatePanel(s.root(), "Panel", glm::vec4(0.1f, 0.2f, 0.3f, 1.0f), 0.0f);
  panel.GetComponent<RectTransform>()->Place({0, 0}, {10, 10}, {500, 500});
  ui::Image& inner = CreatePanel(panel.gameObject(), "Inner", glm::vec4(1.0f), 20.0f);
  inner.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {100, 100});
  inner.gameObject().AddComponent<Shadow>().offset = {0, 6};
  Text& caption = CreateLabel(s.root(), "Caption", "Hi", 40.0f);
  caption.gameObject().AddComponent<Shadow>();
  s.Draw();
  // Five calls: the panel, the inner shadow, the inner shape, the caption's shadow and the
  // caption.
  ASSERT_EQ(s.painter.calls.size(), 5u);
  EXPECT_EQ(s.painter.calls[0].kind, Kind::Rect);
  EXPECT_EQ(s.painter.calls[0].color, panel.color);
  EXPECT_EQ(s.painter.calls[1].kind, Kind::RoundedRect);  // the shadow, moved down
  // The child sits at the panel's top, y 10, and the shadow's offset adds 6.
  EXPECT_FLOAT_EQ(s.painter.calls[1].rect.y, 16.0f);
  EXPECT_EQ(s.painter.calls[2].kind, Kind::RoundedRect);
  EXPECT_FLOAT_EQ(s.painter.calls[2].rect.y, 10.0f);
  EXPECT_EQ(s.painter.calls[3].kind, Kind::Text);  // text shadow first, in its colour
  EXPECT_EQ(s.painter.calls[3].color.a, 0.35f);
  EXPECT_EQ(s.painter.calls[4].color, caption.color);

  // Switching the panel off hides its child and the child's shadow too. The caption's negative
  // alpha must count as fully transparent, leaving no text and no shadow.
  panel.gameObject().SetActive(false);
  caption.color.a = -0.4f;  // a fade that ran past transparent
  s.Draw();
  EXPECT_TRUE(s.painter.calls.empty());
}

TEST(PaintTest, RichTextPaintsStyledPiecesAtTheCanvasScale) {
  PaintScene s;
  s.runner.world().input().screenSize = {540, 960};  // half the reference: scale 0.5
  // Upper-left alignment puts the first letter at the rectangle's left edge, so its x can be
  // checked without knowing the text's width.
  Text& label = CreateLabel(s.root(), "Label", "a<color=#FF0000><b>b</b></color>", 40.0f,
                            glm::vec4(1.0f, 1.0f, 1.0f, 0.5f), TextAnchor::UpperLeft);
  label.GetComponent<RectTransform>()->Place({0, 0}, {100, 100}, {400, 100});
  s.Draw();
  const auto texts = s.painter.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "a");
  EXPECT_FLOAT_EQ(texts[0].size, 20.0f);
  // Both position and letter size are scaled: 100 * 0.5 = 50 and 40 * 0.5 = 20.
  EXPECT_FLOAT_EQ(texts[0].rect.x, 50.0f);
  EXPECT_EQ(texts[1].text, "b");
  EXPECT_EQ(texts[1].color, glm::vec4(1.0f, 0.0f, 0.0f, 0.5f));  // tag colour, label's alpha
  // The recording painter measures 0.6 of the pixel size per letter: "a" is 12 px wide.
  EXPECT_FLOAT_EQ(texts[1].rect.x, 50.0f + 12.0f);
}

TEST(PaintTest, FillAmountClipsLinearFillsAndRadialFillsDrawAPie) {
  PaintScene s;
  ui::Image& bar = CreatePanel(s.root(), "Bar", glm::vec4(1.0f), 0.0f);
  bar.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {400, 50});
  bar.type = ui::Image::Type::Filled;
  bar.SetFillAmount(0.25f);
  s.Draw();
  ASSERT_EQ(s.painter.calls.size(), 3u);
  EXPECT_EQ(s.painter.calls[0].kind, Kind::PushClip);
  // A linear fill narrows a clip, here to 400 * 0.25 = 100, rather than resizing the shape.
  EXPECT_FLOAT_EQ(s.painter.calls[0].rect.w, 100.0f);
  bar.fillFromEnd = true;
  s.Draw();
  // Filling from the far end keeps the width of 100 and moves the clip to 400 - 100.
  EXPECT_FLOAT_EQ(s.painter.calls[0].rect.x, 300.0f);
  bar.SetFillAmount(0.0f);
  s.Draw();
  // An empty bar skips the clip as well as the shape.
  EXPECT_TRUE(s.painter.calls.empty());
  bar.SetFillAmount(7.0f);
  // SetFillAmount clamps, so a value out of range is stored as 1.
  EXPECT_FLOAT_EQ(bar.fillAmount, 1.0f);
  bar.SetFillAmount(0.5f);
  bar.fillMethod = ui::Image::FillMethod::Radial360;
  s.Draw();
  EXPECT_EQ(s.painter.Of(Kind::Polygon).size(), 1u);
}

TEST(PaintTest, MaskClipsChildren) {
  PaintScene s;
  RectTransform& viewport = s.Box(s.root(), "Viewport", {10, 20}, {300, 200});
  viewport.gameObject().AddComponent<RectMask>();
  CreatePanel(viewport.gameObject(), "Row", glm::vec4(1.0f), 0.0f);
  s.Draw();
  // The child's rectangle must come between the push and the pop; a missing pop would leave the
  // clip on for whatever is painted later.
  ASSERT_EQ(s.painter.calls.size(), 3u);
  EXPECT_EQ(s.painter.calls[0].kind, Kind::PushClip);
  EXPECT_FLOAT_EQ(s.painter.calls[0].rect.x, 10.0f);
  EXPECT_EQ(s.painter.calls[1].kind, Kind::Rect);
  EXPECT_EQ(s.painter.calls[2].kind, Kind::PopClip);
}

TEST(PaintTest, PicturesUploadOnceAndAreReleasedWhenNobodyHoldsThem) {
  PaintScene s;
  ui::Image& a = CreatePanel(s.root(), "A", glm::vec4(1.0f), 0.0f);
  ui::Image& b = CreatePanel(s.root(), "B", glm::vec4(1.0f), 0.0f);
  SpriteRef picture = Sprite::FromPixels("dot", engine::Image(2, 2));
  // Both images and the local variable share one sprite, so there are three holders to let go
  // before its texture can be freed.
  a.sprite = b.sprite = picture;
  s.Draw();
  s.Draw();
  EXPECT_EQ(s.painter.textures, 1u);
  // Two images in the latest frame give two texture calls, although two frames together uploaded
  // just one texture.
  EXPECT_EQ(s.painter.Of(Kind::Texture).size(), 2u);
  // Turning the object a quarter anticlockwise turns the picture on screen the same way.
  a.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  s.Draw();
  // The painter's angle runs clockwise, opposite to the transform's rotation about z, hence the
  // minus sign.
  EXPECT_NEAR(s.painter.Of(Kind::Texture)[0].angle, -90.0f, 1e-3f);
  a.sprite.reset();
  b.sprite.reset();
  picture.reset();
  // The release is checked after another draw, once the last holder has gone.
  s.Draw();
  EXPECT_EQ(s.painter.released, 1);
  EXPECT_EQ(TextureCache::Current().Size(), 0u);
}

TEST(PaintTest, ACachedDrawingIsPaintedOnceIntoALayerUntilItsLookChanges) {
  // Runs once for a painter that offers layers and once for one that doesn't; the second must fall
  // back to direct painting.
  for (const bool layers : {true, false}) {
    PaintScene s;
    s.painter.layers = layers;
    int paints = 0;
    ui::Image& image = CreatePanel(s.root(), "Art", glm::vec4(1.0f), 0.0f);
    image.sprite = Sprite::FromDrawing(
        "art", [&paints](Painter&, const Rect&, glm::vec4) { ++paints; }, {64, 64});
    image.cacheDrawing = true;
    image.GetComponent<RectTransform>()->Place({0, 0}, {10, 10}, {64, 32});
    s.Draw();
    s.Draw();
    s.Draw();
    // The callback counts real paintings: with a layer, the second and third frames reuse the
    // first one's result.
    EXPECT_EQ(paints, layers ? 1 : 3);
    if (!layers) continue;  // a painter without layers paints it every time
    ASSERT_EQ(s.painter.Of(Kind::Texture).size(), 1u);
    EXPECT_FLOAT_EQ(s.painter.Of(Kind::Texture)[0].rect.w, 64.0f);
    image.color = {1.0f, 0.0f, 0.0f, 1.0f};
    s.Draw();
    image.GetComponent<RectTransform>()->sizeDelta = {80, 32};
    s.Draw();
    EXPECT_EQ(paints, 3) << "a new colour and a new size paint it again";
    // The layer is rebuilt for the colour and again for the size, and each rebuild releases the
    // one it replaces.
    EXPECT_EQ(s.painter.released, 2);
    engine::Destroy(&image.gameObject());
    // The step lets the world carry out the destruction before the last release is counted.
    s.runner.Step();
    EXPECT_EQ(s.painter.released, 3) << "the layer goes with the image";
  }
}

// Focusing selects the text: a steady band over it; once the selection ends, a blinking caret.
TEST(PaintTest, FocusedFieldMarksItsSelectionThenShowsABlinkingCaretAfterTheText) {
  PaintScene s;
  InputField& field = CreateInputField(s.root(), "Name", "Name", {.labelSize = 52.0f});
  field.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {600, 120});
  s.runner.Step(1);  // starts the field, which adds its caret
  field.SetText("abc");
  s.Draw();
  // The field's own background isn't recorded as a plain Rect, so in this test such calls can only
  // be the selection band or the caret.
  EXPECT_TRUE(s.painter.Of(Kind::Rect).empty());  // not focused: no caret
  field.ActivateInputField();
  // Text inset 32; "abc" at 52 px measures 3 * 0.6 * 52.
  const float textEnd = 32.0f + 3 * 0.6f * 52.0f;
  // Looks at once and again 40 frames later, the same wait that finds the caret dark at the end of
  // the test.
  for (int frames : {0, 40}) {
    s.runner.Step(frames);
    s.Draw();
    const auto band = s.painter.Of(Kind::Rect);
    ASSERT_EQ(band.size(), 1u) << "the selection does not blink";
    EXPECT_NEAR(band[0].rect.x, 32.0f, 1e-3f);
    EXPECT_NEAR(band[0].rect.x + band[0].rect.w, textEnd, 1e-3f);
  }
  // End drops the selection and puts the caret after the last letter, at 32 + 93.6 = 125.6.
  s.runner.PressKey(Key::End);
  s.runner.Step(1);
  s.Draw();
  const auto carets = s.painter.Of(Kind::Rect);
  ASSERT_EQ(carets.size(), 1u);
  EXPECT_NEAR(carets[0].rect.x, textEnd, 1e-3f);
  // A narrow width tells the caret from the selection band, which was 93.6 wide.
  EXPECT_LT(carets[0].rect.w, 10.0f);
  s.runner.Step(40);  // about 0.67 s later the caret is in its dark half
  s.Draw();
  EXPECT_TRUE(s.painter.Of(Kind::Rect).empty());
}

TEST(PaintTest, DrawnPicturesGetTheirRectangleAndCanKeepTheirShape) {
  PaintScene s;
  // Filled by the drawing callback and not cleared by Draw, so entry 0 is the stretched frame and
  // entry 1 the one that keeps its shape.
  std::vector<Rect> drawnAt;
  ui::Image& icon = CreatePanel(s.root(), "Icon", glm::vec4(0.5f), 0.0f);
  icon.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {400, 400});
  icon.sprite = Sprite::FromDrawing(
      "wide", [&drawnAt](Painter&, const Rect& r, glm::vec4) { drawnAt.push_back(r); }, {100, 50});
  s.Draw();
  icon.preserveAspect = true;
  s.Draw();
  ASSERT_EQ(drawnAt.size(), 2u);
  EXPECT_FLOAT_EQ(drawnAt[0].h, 400.0f);  // stretched over the whole rectangle
  EXPECT_FLOAT_EQ(drawnAt[1].w, 400.0f);  // 2:1, centred
  EXPECT_FLOAT_EQ(drawnAt[1].h, 200.0f);
  // 100 by 50 grows fourfold to 400 by 200 in the square, leaving (400 - 200) / 2 = 100 above it.
  EXPECT_FLOAT_EQ(drawnAt[1].y, 100.0f);
}

TEST(PaintTest, GroupOpacityMultipliesDownTheBranch) {
  PaintScene s;
  RectTransform& outer = s.Box(s.root(), "Outer", {0, 0}, {100, 100});
  outer.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  ui::Image& inner = CreatePanel(outer.gameObject(), "Inner", glm::vec4(1, 1, 1, 0.8f), 0.0f);
  inner.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  CreatePanel(s.root(), "Beside", glm::vec4(1.0f), 0.0f);
  s.Draw();
  const auto rects = s.painter.Of(Kind::Rect);
  ASSERT_EQ(rects.size(), 2u);
  // The image's own alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(rects[0].color.a, 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(rects[1].color.a, 1.0f);  // outside the groups
}
