#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class RectTransform;
class TextMetrics;

struct Padding {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Places the children of its object; the canvas calls Arrange after the object's own rectangle
// is known and before the children are resolved. Children are pinned to the parent's top-left
// and given a position and size.
class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void Arrange(RectTransform& self, TextMetrics& metrics) = 0;
  // Size of the content with the padding (canvas units), for size fitters and outer groups.
  virtual glm::vec2 Preferred(const RectTransform& self, TextMetrics& metrics, float width) = 0;

 protected:
  static std::vector<RectTransform*> Children(const RectTransform& self);
  // Puts a child's top-left at `topLeft` (relative to the parent's top-left) with the size.
  static void PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
};

// A row (Horizontal) or a column (Vertical) of children with spacing between them.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  // When set, the group sets the children's sizes along that axis from their preferred size
  // (and their share of the free space when expanding); otherwise their own size is kept.
  bool childControlWidth = true;
  bool childControlHeight = true;
  // Controlled children share the free space along the main axis, and fill the cross axis.
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void Arrange(RectTransform& self, TextMetrics& metrics) override;
  glm::vec2 Preferred(const RectTransform& self, TextMetrics& metrics, float width) override;

 protected:
  explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

 private:
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool Expands(int axis) const {
    return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  }
  glm::vec2 ChildSize(const RectTransform& child, TextMetrics& metrics, float width) const;
  int mainAxis_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// Children in cells of one size, filling rows (or columns) in order.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class Axis { Horizontal, Vertical };

  glm::vec2 cellSize{100.0f};
  glm::vec2 spacing{0.0f};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  Axis startAxis = Axis::Horizontal;

  void Arrange(RectTransform& self, TextMetrics& metrics) override;
  glm::vec2 Preferred(const RectTransform& self, TextMetrics& metrics, float width) override;

 private:
  // Columns and rows for `count` children in a content area `innerWidth` wide (or high).
  glm::ivec2 Grid(std::size_t count, glm::vec2 inner) const;
};

}  // namespace engine::ui
