#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

class Canvas;
class TextMetrics;

// One pointer event as a widget sees it.
struct PointerEvent {
  glm::vec2 screen{0.0f};         // pixels, origin top-left
  glm::vec2 position{0.0f};       // canvas units
  glm::vec2 pressPosition{0.0f};  // canvas units, where the press began
  glm::vec2 delta{0.0f};          // canvas units moved since the last event
};

// A widget that takes presses: the canvas gives the press to the nearest target at or above
// the topmost graphic under the pointer. A click is a press released over the same target.
class PointerTarget : public Component {
 public:
  virtual void OnPointerDown(const PointerEvent& event) { (void)event; }
  virtual void OnPointerUp(const PointerEvent& event) { (void)event; }
  virtual void OnPointerClick(const PointerEvent& event) { (void)event; }
  // Targets that follow a held pointer (sliders, scroll views) answer true; a press that
  // starts on another target inside one of them becomes its drag once the pointer moves.
  virtual bool HandlesDrag() const { return false; }
  virtual void OnDrag(const PointerEvent& event) { (void)event; }
  // The pointer was released after dragging this target.
  virtual void OnEndDrag(const PointerEvent& event) { (void)event; }
  // Keyboard focus: a press on a target selects it and deselects the one before.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  // Called by the canvas after the widget's rectangle is known and before its children are
  // placed (sliders and scroll bars move their handles here).
  virtual void BeforeChildLayout(TextMetrics& metrics) { (void)metrics; }

  // The target holding keyboard focus in the current world, or nullptr.
  static PointerTarget* Selected();
  static void SetSelected(PointerTarget* target);

  bool IsPressed() const { return pressed_; }

 private:
  friend class Canvas;
  bool pressed_ = false;
};

}  // namespace engine::ui
