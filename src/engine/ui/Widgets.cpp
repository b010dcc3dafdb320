/*
 * Builds ready-made widgets as small object trees. Each widget builder starts from CreateRect,
 * adds the images and child rects, then points the control component at the parts it drives and
 * returns that component, so the caller can still change size, place and listeners. Children fill
 * their parent through stretched anchors, while corner radii are fixed numbers taken from the
 * initial size. Decorative images give up raycastTarget, leaving the pointer to the image on the
 * control's own object.
 */
#include "engine/ui/Widgets.h"

#include <glm/vec3.hpp>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

namespace {

Image& Round(GameObject& object, glm::vec4 color, float radius) {
  Image& image = object.AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

// A rect child stretched over its parent with a margin on every side.
RectTransform& Inset(GameObject& parent, std::string name, float margin) {
  // The margin counts twice because sizeDelta covers both sides: a margin of 10 makes the child 20
  // smaller each way. Callers that want a margin only at the left and right pass 0 and set
  // sizeDelta themselves.
  RectTransform& rt = CreateRect(parent, std::move(name));
  rt.Stretch();
  rt.sizeDelta = glm::vec2(-2.0f * margin);
  return rt;
}

}  // namespace

RectTransform& CreateRect(GameObject& parent, std::string name) {
  GameObject& object = parent.world().CreateGameObject(std::move(name), &parent.transform());
  // The child takes the layer its parent has at this moment.
  object.SetLayer(parent.Layer());
  return object.AddComponent<RectTransform>();
}

Canvas& CreateCanvas(World& world, std::string name, int sortingOrder,
                     glm::vec2 referenceResolution) {
  // Created without a parent, so the canvas is a root object of the world.
  GameObject& object = world.CreateGameObject(std::move(name));
  object.AddComponent<RectTransform>();
  CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
  scaler.referenceResolution = referenceResolution;
  // Whatever the screen's shape, a panel designed for the reference area fits on it.
  scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  return canvas;
}

Image& CreatePanel(GameObject& parent, std::string name, glm::vec4 color, float cornerRadius) {
  RectTransform& rt = CreateRect(parent, std::move(name));
  return Round(rt.gameObject(), color, cornerRadius);
}

Text& CreateLabel(GameObject& parent, std::string name, std::string text, float size,
                  glm::vec4 color, TextAnchor alignment) {
  RectTransform& rt = CreateRect(parent, std::move(name));
  // Text turns its own raycastTarget off, so a label laid over a control does not take its
  // presses.
  Text& label = rt.gameObject().AddComponent<Text>();
  // This is the English source, looked up for translation at layout; for a player's name or other
  // typed text the caller has to clear translate.
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  label.alignment = alignment;
  return label;
}

Button& CreateButton(GameObject& parent, std::string name, std::string label,
                     const WidgetStyle& style) {
  RectTransform& rt = CreateRect(parent, std::move(name));
  rt.sizeDelta = {560.0f, style.buttonHeight};
  GameObject& object = rt.gameObject();
  // Half the height makes the ends round: 60 for the default 120. A caller who changes the height
  // afterwards must set cornerRadius again to keep the pill shape.
  Image& face = Round(object, style.accent, style.buttonHeight * 0.5f);
  Shadow& shadow = object.AddComponent<Shadow>();
  shadow.offset = {0.0f, 8.0f};
  Button& button = object.AddComponent<Button>();
  button.targetGraphic = &face;
  Text& text = CreateLabel(object, "Label", std::move(label), style.labelSize, style.text);
  text.bold = true;
  // Keeps the label on one line; a long translation is fitted by shrinking instead, from 48 down
  // to 28.8 units at the default minimumScale of 0.6.
  text.horizontalOverflow = Text::HorizontalOverflow::Overflow;
  text.GetComponent<RectTransform>()->Stretch();
  return button;
}

Toggle& CreateToggle(GameObject& parent, std::string name, bool isOn, const WidgetStyle& style) {
  RectTransform& rt = CreateRect(parent, std::move(name));
  rt.sizeDelta = {176.0f, 96.0f};
  GameObject& object = rt.gameObject();
  Image& track = Round(object, style.track, 48.0f);
  Toggle& toggle = object.AddComponent<Toggle>();
  toggle.targetGraphic = &track;

  // The "on" look covers the off track: a coloured track with the knob on the right.
  RectTransform& offKnob = CreateRect(object, "Knob");
  // A 76 unit knob in a 96 unit track leaves 10 above and below, the same as the offset from the
  // left.
  offKnob.Place({0.0f, 0.5f}, {10.0f, 0.0f}, {76.0f, 76.0f});
  Round(offKnob.gameObject(), style.knob, 38.0f).raycastTarget = false;
  RectTransform& on = Inset(object, "On", 0.0f);
  Image& onLook = on.gameObject().AddComponent<Image>();
  onLook.color = style.on;
  onLook.raycastTarget = false;
  onLook.sprite =
      Sprite::FromDrawing("switch-on",
                          [knob = style.knob](Painter& painter, const Rect& r, glm::vec4 tint) {
                            const float radius = r.h * 0.5f;
                            // Corners just short of meeting, as images draw pills.
                            painter.FillRoundedRect(r, r.h * 0.45f, tint);
                            // At 176 by 96 the radius is 48 and the knob's is 38.4, which leaves
                            // 9.6 to the right edge, close to the off knob's 10.
                            painter.FillCircle({r.x + r.w - radius, r.y + radius}, radius * 0.8f,
                                               glm::vec4(glm::vec3(knob), knob.a * tint.a));
                          },
                          {176.0f, 96.0f});
  toggle.graphic = &onLook;
  // A Toggle starts on, so an off switch needs this call; it comes after graphic is set, so the
  // state has its "on" look to act on.
  toggle.SetIsOnWithoutNotify(isOn);
  return toggle;
}

Slider& CreateSlider(GameObject& parent, std::string name, float minValue, float maxValue,
                     float value, const WidgetStyle& style) {
  RectTransform& rt = CreateRect(parent, std::move(name));
  rt.sizeDelta = {640.0f, 72.0f};
  GameObject& object = rt.gameObject();
  // An invisible hit area a little taller than the track makes the slider easy to grab.
  object.AddComponent<Image>().color = glm::vec4(0.0f);
  RectTransform& track = CreateRect(object, "Background");
  // Anchored across the full width but at one height, so the track grows with the slider's width
  // and stays 24 thick.
  track.anchorMin = {0.0f, 0.5f};
  track.anchorMax = {1.0f, 0.5f};
  track.sizeDelta = {0.0f, 24.0f};
  Round(track.gameObject(), style.track, 12.0f).raycastTarget = false;
  RectTransform& fillArea = Inset(track.gameObject(), "Fill Area", 0.0f);
  RectTransform& fill = CreateRect(fillArea.gameObject(), "Fill");
  fill.sizeDelta = glm::vec2(0.0f);
  Round(fill.gameObject(), style.accent, 12.0f).raycastTarget = false;
  RectTransform& handleArea = Inset(object, "Handle Slide Area", 0.0f);
  // Narrower by one handle width, 32 at each end, so the handle stays inside the slider at both
  // limits: in 640 units its centre runs from 32 to 608.
  handleArea.sizeDelta = {-64.0f, 0.0f};
  RectTransform& handle = CreateRect(handleArea.gameObject(), "Handle");
  // Stretched over the height, 72 less 8 gives 64, which with the width of 64 and a radius of 32
  // makes a circle. A different slider height makes it oval or long.
  handle.sizeDelta = {64.0f, -8.0f};
  Image& knob = Round(handle.gameObject(), style.knob, 32.0f);
  knob.raycastTarget = false;
  handle.gameObject().AddComponent<Shadow>().offset = {0.0f, 4.0f};

  Slider& slider = object.AddComponent<Slider>();
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  slider.targetGraphic = &knob;
  slider.SetMaxValue(maxValue);
  slider.SetMinValue(minValue);
  // The value goes in last, when both ends of its range are in place.
  slider.SetValueWithoutNotify(value);
  return slider;
}

Scrollbar& CreateScrollbar(GameObject& parent, std::string name, SlideDirection direction,
                           const WidgetStyle& style) {
  RectTransform& rt = CreateRect(parent, std::move(name));
  const bool vertical =
      direction == SlideDirection::TopToBottom || direction == SlideDirection::BottomToTop;
  // The bar is 28 thick and 600 long along its direction; the radius of 14 below is half the
  // thickness.
  rt.sizeDelta = vertical ? glm::vec2(28.0f, 600.0f) : glm::vec2(600.0f, 28.0f);
  GameObject& object = rt.gameObject();
  Round(object, style.track, 14.0f);
  RectTransform& area = Inset(object, "Sliding Area", 0.0f);
  RectTransform& handle = CreateRect(area.gameObject(), "Handle");
  // Adds no size of its own, so the handle is exactly as large as the span of its anchors, unlike
  // the slider's handle with its fixed width.
  handle.sizeDelta = glm::vec2(0.0f);
  Image& face = Round(handle.gameObject(), style.handle, 14.0f);
  face.raycastTarget = false;
  Scrollbar& bar = object.AddComponent<Scrollbar>();
  bar.direction = direction;
  bar.handleRect = &handle;
  bar.targetGraphic = &face;
  return bar;
}

InputField& CreateInputField(GameObject& parent, std::string name, std::string placeholder,
                             const WidgetStyle& style) {
  RectTransform& rt = CreateRect(parent, std::move(name));
  rt.sizeDelta = {640.0f, 120.0f};
  GameObject& object = rt.gameObject();
  Image& box = Round(object, style.field, 24.0f);
  InputField& field = object.AddComponent<InputField>();
  field.targetGraphic = &box;
  // The texts sit in an inset area that cuts a long text at its edges (the field scrolls it).
  RectTransform& area = Inset(object, "Text Area", 0.0f);
  // Leaves 32 free at the left and right, 576 of the 640 units, and keeps the full height.
  area.sizeDelta = {-64.0f, 0.0f};
  area.gameObject().AddComponent<RectMask>();
  // The hint keeps translation, wrapping and fitting on, unlike the typed text; both share one
  // area, size and alignment, so they start at the same place.
  Text& hint = CreateLabel(area.gameObject(), "Placeholder", std::move(placeholder),
                           style.labelSize, style.fieldHint, TextAnchor::MiddleLeft);
  hint.GetComponent<RectTransform>()->Stretch();
  Text& text = CreateLabel(area.gameObject(), "Text", "", style.labelSize, style.fieldText,
                           TextAnchor::MiddleLeft);
  // Keeps typed text on one line, so it runs past the mask's edge rather than wrapping.
  text.horizontalOverflow = Text::HorizontalOverflow::Overflow;
  text.GetComponent<RectTransform>()->Stretch();
  // Otherwise a typed word that has a translation would be shown as something the player did not
  // type.
  text.translate = false;
  text.minimumScale = 1.0f;  // the field scrolls a long text instead
  field.textComponent = &text;
  field.placeholder = &hint;
  return field;
}

}  // namespace engine::ui
