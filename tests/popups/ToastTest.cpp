/*
 * Checks how a toast looks, how long it lasts and how several stack or overflow. MakeToast puts an
 * overlay, a box and a text into the running world, and the tests find them by object name. The
 * stack's state is shared through QVToast::index and QVToast::canvas, and each test starts with a
 * new runner and expects an empty stack.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "qv/toast/QVToast.h"

namespace {

using engine::GameObject;
using qv::QVToast;
namespace ui = engine::ui;

// Objects marked for destruction are left out, so a removed toast counts as gone without a frame
// step, as the overflow test needs. The pointers are borrowed from the world.
std::vector<GameObject*> Named(engine::World& world, const std::string& name) {
  std::vector<GameObject*> found;
  for (const auto& object : world.Objects()) {
    if (object->Name() == name && !object->IsDestroyPending()) found.push_back(object.get());
  }
  return found;
}

// Height of a toast box's centre above the screen's bottom edge, in the overlay's pixels.
float HeightOf(const GameObject& box) {
  // The box stores its height with the sign reversed: a y of -256 gives 256.
  return -box.GetComponent<ui::RectTransform>()->anchoredPosition.y;
}

TEST(Toast, DefaultToastIsABoldCentredTextInAHalfBlackBoxAndBlocksTheNext) {
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  QVToast::MakeToast("Saved");
  const auto overlays = Named(world, "Toast Canvas");
  ASSERT_EQ(overlays.size(), 1u);
  EXPECT_EQ(overlays[0]->GetComponent<ui::Canvas>()->sortingOrder(), 100);
  const auto boxes = Named(world, "Toast");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_FLOAT_EQ(HeightOf(*boxes[0]), 256.0f);
  EXPECT_FLOAT_EQ(boxes[0]->GetComponent<ui::RectTransform>()->anchoredPosition.x,
                  static_cast<float>(engine::Input::ScreenSize().x / 2));
  EXPECT_EQ(boxes[0]->GetComponent<ui::Image>()->color, glm::vec4(0.0f, 0.0f, 0.0f, 0.5019f));
  const auto texts = Named(world, "Toast Message");
  ASSERT_EQ(texts.size(), 1u);
  const ui::Text& text = *texts[0]->GetComponent<ui::Text>();
  EXPECT_EQ(text.text, "Saved");
  EXPECT_FLOAT_EQ(text.fontSize, 10.0f);
  EXPECT_TRUE(text.bold);
  EXPECT_EQ(text.alignment, ui::TextAnchor::MiddleCenter);

  runner.Step(30);
  EXPECT_GT(boxes[0]->GetComponent<ui::RectTransform>()->sizeDelta.x, 10.0f)
      << "the box has been fitted to the text";
  QVToast::MakeToast("Again");
  EXPECT_EQ(Named(world, "Toast Canvas").size(), 1u) << "refused while the first one lasts";
}

TEST(Toast, EndsAtTwoSecondsAndItsOverlayGoesAQuarterSecondLater) {
  for (const float dt : {1.0f / 60.0f, 1.0f / 15.0f}) {
    engine::HeadlessRunner runner(dt);
    QVToast::MakeToast("Bye");
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
    engine::Ref<GameObject> box(Named(runner.world(), "Toast")[0]);
    engine::Ref<GameObject> overlay(Named(runner.world(), "Toast Canvas")[0]);
    // At 1/15 s a step this is 28 steps, about 1.87 s. The next 4 end near 2.13 s, between the two
    // removals, and the last 4 near 2.4 s.
    runner.Step(static_cast<int>(1.9f / dt));
    EXPECT_TRUE(box);
    runner.Step(static_cast<int>(0.2f / dt) + 1);
    EXPECT_FALSE(box) << "the box goes at 2 s";
    EXPECT_TRUE(overlay);
    runner.Step(static_cast<int>(0.2f / dt) + 1);
    EXPECT_FALSE(overlay) << "the overlay goes at 2.25 s";
    QVToast::MakeToast("Next");
    EXPECT_EQ(Named(runner.world(), "Toast Canvas").size(), 1u) << "a new toast may come";
  }
}

TEST(Toast, ToastsWithoutTheOneInstanceRuleStackAndOverflow) {
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  // Passing false lifts the refusal of a second toast; each box then sits 25 pixels above the one
  // before.
  for (int i = 0; i < 3; ++i) QVToast::MakeToast("Stacked", false);
  auto boxes = Named(world, "Toast");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_FLOAT_EQ(HeightOf(*boxes[0]), 256.0f);
  EXPECT_FLOAT_EQ(HeightOf(*boxes[1]), 281.0f);
  EXPECT_FLOAT_EQ(HeightOf(*boxes[2]), 306.0f);
  EXPECT_EQ(QVToast::index.Get(), 3);
}

TEST(Toast, PassingTheMostAllowedRemovesEveryToastItselfIncluded) {
  engine::HeadlessRunner second;
  QVToast::MakeToast("a", false, 10.0f, 2);
  QVToast::MakeToast("b", false, 10.0f, 2);
  EXPECT_EQ(QVToast::index.Get(), 2);
  // Two toasts fill a stack limited to 2, so the third call clears it at once.
  QVToast::MakeToast("c", false, 10.0f, 2);
  EXPECT_EQ(QVToast::index.Get(), 0) << "the overflow starts the stack again";
  EXPECT_TRUE(QVToast::canvas.Get().empty());
  EXPECT_TRUE(Named(second.world(), "Toast Canvas").empty()) << "all three removed, itself too";
}

}  // namespace
