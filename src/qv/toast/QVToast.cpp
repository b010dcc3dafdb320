#include "qv/toast/QVToast.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "qv/util/QVPeriodicFunction.h"
#include "qv/util/QVUtilitysPeriodic.h"

namespace qv {

namespace {

using engine::GameObject;
using engine::Ref;
namespace ui = engine::ui;

constexpr glm::vec4 kBoxColor{0.0f, 0.0f, 0.0f, 0.5019f};
constexpr int kSortingOrder = 100;

// The overlay root: a canvas whose units are the screen's pixels at the moment it is made.
GameObject& MakeOverlay(engine::World& world, glm::ivec2 screen) {
  GameObject& root = world.CreateGameObject("Toast Canvas");
  root.AddComponent<ui::RectTransform>();
  auto& scaler = root.AddComponent<ui::CanvasScaler>();
  scaler.uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = glm::vec2(screen);
  root.AddComponent<ui::Canvas>().SetSortingOrder(kSortingOrder);
  return root;
}

void RemoveFromList(std::vector<Ref<GameObject>>& list, const Ref<GameObject>& overlay) {
  const auto found = std::find(list.begin(), list.end(), overlay);
  if (found != list.end()) list.erase(found);
}

}  // namespace

void QVToast::MakeToast(const std::string& message, bool onlyOneInstance, float fontSize,
                        int maxAllowedToasts, ui::SpriteRef icon) {
  if (onlyOneInstance && ToastCanvas.Get()) return;

  engine::World& world = engine::World::Current();
  const glm::ivec2 screen = engine::Input::ScreenSize();
  GameObject& overlay = MakeOverlay(world, screen);
  ToastCanvas = Ref<GameObject>(overlay);
  canvas.Get().push_back(Ref<GameObject>(overlay));

  // The box, centred at half the screen's width and (256 + step x index) pixels above its
  // bottom edge; each toast stands one text height and a margin above the one before it.
  GameObject& boxObject = world.CreateGameObject("Toast", &overlay.transform());
  auto& box = boxObject.AddComponent<ui::RectTransform>();
  auto& boxImage = boxObject.AddComponent<ui::Image>();
  boxImage.color = kBoxColor;
  if (icon) boxImage.sprite = icon;
  const float y = kBaseHeight + (2.0f * fontSize + 5.0f) * static_cast<float>(index.Get());
  box.anchorMin = box.anchorMax = glm::vec2(0.0f, 1.0f);
  box.anchoredPosition = glm::vec2(static_cast<float>(screen.x / 2), -y);

  GameObject& textObject = world.CreateGameObject("Toast Message", &boxObject.transform());
  textObject.AddComponent<ui::RectTransform>();
  auto& text = textObject.AddComponent<ui::Text>();
  text.text = message;
  text.fontSize = fontSize;
  text.bold = true;
  text.alignment = ui::TextAnchor::MiddleCenter;
  text.horizontalOverflow = ui::Text::HorizontalOverflow::Overflow;
  auto& fitter = textObject.AddComponent<ui::ContentSizeFitter>();
  fitter.horizontalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  fitter.verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  box.sizeDelta = glm::vec2(0.0f);

  // The box follows the text for its first quarter second, while the text settles.
  const Ref<ui::RectTransform> boxRef(box);
  const Ref<ui::Text> textRef(text);
  QVUtilitys::CreatePeriodicFunc(
      [boxRef, textRef, fontSize] {
        ui::RectTransform* boxNow = boxRef.Get();
        ui::Text* textNow = textRef.Get();
        if (boxNow == nullptr || textNow == nullptr) return;
        boxNow->sizeDelta =
            glm::vec2(textNow->preferredWidth() + fontSize, textNow->preferredHeight() + 10.0f);
      },
      0.01f);

  if (!onlyOneInstance) {
    ++index.Get();
    if (index.Get() > maxAllowedToasts) {
      for (const Ref<GameObject>& each : canvas.Get()) world.Destroy(each.Get());
      canvas.Get().clear();
      index = 0;
    }
  }

  // The toast's end: the box goes at 2 s; the overlay with this function 0.25 s later.
  const Ref<GameObject> boxObjectRef(boxObject);
  overlay.AddComponent<QVPeriodicFunction>().CreateTheProgram(
      [boxObjectRef] {
        engine::World::Current().Destroy(boxObjectRef.Get());
        RemoveFromList(canvas.Get(), ToastCanvas.Get());
        if (index.Get() > 0) --index.Get();
      },
      kSeconds);
}

}  // namespace qv
