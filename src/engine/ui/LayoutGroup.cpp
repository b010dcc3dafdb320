/*
 * Measures and places a layout group's children as a row, a column or a grid. In each group,
 * Preferred and Arrange start from Children and share one sizing helper, ChildSize or Grid, so
 * measuring and placing follow the same rules. Arrange reads self.rect(), so that rectangle has to
 * be resolved first. It writes only the children's anchors, sizeDelta and anchoredPosition; their
 * own rectangles follow when they are resolved later.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
Rect Inner(const Rect& r, const Padding& p) {
  return {r.x + p.left, r.y + p.top, r.w - p.left - p.right, r.h - p.top - p.bottom};
}
glm::vec2 PaddingSize(const Padding& p) {
  return {p.left + p.right, p.top + p.bottom};
}
}  // namespace

// Collects direct children only, in transform order, which is also the order of placement.
std::vector<RectTransform*> LayoutGroup::Children(const RectTransform& self) {
  std::vector<RectTransform*> children;
  for (Transform* t : self.transform().Children()) {
    RectTransform* rt = t->gameObject().GetComponent<RectTransform>();
    if (rt != nullptr && TakesPartInLayout(*rt)) children.push_back(rt);
  }
  return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
  // Equal anchors span nothing, so sizeDelta becomes the child's whole size.
  child.anchorMin = child.anchorMax = glm::vec2(0.0f);
  child.sizeDelta = size;
  // anchoredPosition locates the pivot, not the corner: a child 100 wide with pivot 0.5 and its
  // left edge at 10 gets 60.
  child.anchoredPosition = topLeft + child.pivot * size;
}

// ---- rows and columns ------------------------------------------------------------------------

glm::vec2 LinearLayoutGroup::ChildSize(const RectTransform& child, TextMetrics& metrics,
                                       float width) const {
  // The width comes first, so a wrapping text knows it when asked for its height.
  glm::vec2 size = child.sizeDelta;
  if (Controls(0)) {
    // Only a column given a known width can fill here. A negative width means unknown, and the
    // child then falls back to its preferred width.
    const bool fillsCross =
        mainAxis_ == 1 && width >= 0.0f && (Expands(0) || FlexibleWeight(child, 0, 0.0f) > 0.0f);
    size.x = fillsCross ? width : PreferredSize(child, metrics, -1.0f).x;
  }
  // size.x is the width settled above, or the child's own sizeDelta.x when the group does not
  // control widths.
  if (Controls(1)) size.y = PreferredSize(child, metrics, size.x).y;
  return size;
}

glm::vec2 LinearLayoutGroup::Preferred(const RectTransform& self, TextMetrics& metrics,
                                       float width) {
  const std::vector<RectTransform*> children = Children(self);
  // Clamped at 0 because padding wider than the group would give a negative number, which
  // ChildSize reads as no width at all.
  const float innerWidth =
      width >= 0.0f ? std::max(0.0f, width - padding.left - padding.right) : -1.0f;
  glm::vec2 content{0.0f};
  const int cross = 1 - mainAxis_;
  for (const RectTransform* child : children) {
    const glm::vec2 s = ChildSize(*child, metrics, innerWidth);
    // Sizes add up along the main axis, while the largest child decides the cross axis.
    content[mainAxis_] += s[mainAxis_];
    content[cross] = std::max(content[cross], s[cross]);
  }
  // The empty check matters because size() is unsigned, so 0 - 1 would wrap to a huge count.
  if (!children.empty()) content[mainAxis_] += spacing * static_cast<float>(children.size() - 1);
  return content + PaddingSize(padding);
}

void LinearLayoutGroup::Arrange(RectTransform& self, TextMetrics& metrics) {
  const std::vector<RectTransform*> children = Children(self);
  if (children.empty()) return;
  const Rect r = self.rect();
  const Rect inner = Inner(r, padding);
  const glm::vec2 innerSize{inner.w, inner.h};
  const int main = mainAxis_;
  const int cross = 1 - main;

  std::vector<glm::vec2> sizes;
  sizes.reserve(children.size());
  float total = spacing * static_cast<float>(children.size() - 1);
  float weights = 0.0f;
  for (const RectTransform* child : children) {
    // A row passes no width, so each child is measured at its own preferred width before free
    // space is shared.
    glm::vec2 s = ChildSize(*child, metrics, main == 1 ? inner.w : -1.0f);
    if (Controls(cross) && (Expands(cross) || FlexibleWeight(*child, cross, 0.0f) > 0.0f)) {
      s[cross] = innerSize[cross];
    }
    sizes.push_back(s);
    total += s[main];
    // Children on an uncontrolled main axis add no weight. If none has a weight, the free space is
    // left for the alignment below.
    if (Controls(main)) weights += FlexibleWeight(*child, main, Expands(main) ? 1.0f : 0.0f);
  }
  // Example: inner width 300, two children of 80 and spacing 10 leave 130 free. Weights 1 and 3
  // add 32.5 and 97.5. When the children overflow, free is negative and they are not shrunk.
  const float free = innerSize[main] - total;
  if (free > 0.0f && weights > 0.0f) {
    for (std::size_t i = 0; i < children.size(); ++i) {
      const float w = FlexibleWeight(*children[i], main, Expands(main) ? 1.0f : 0.0f);
      sizes[i][main] += free * w / weights;
    }
    // The children now fill the main axis, so the leftover used for alignment becomes zero.
    total = innerSize[main];
  }

  const glm::vec2 factors = AnchorFactors(childAlignment);
  // The leftover is negative when the children overflow, so a positive factor moves the start back
  // before the padding edge.
  float pen = padding.left * static_cast<float>(main == 0) +
              padding.top * static_cast<float>(main == 1) +
              (innerSize[main] - total) * factors[main];
  for (std::size_t i = 0; i < children.size(); ++i) {
    glm::vec2 topLeft;
    topLeft[main] = pen;
    topLeft[cross] = (cross == 0 ? padding.left : padding.top) +
                     (innerSize[cross] - sizes[i][cross]) * factors[cross];
    PlaceChild(*children[i], topLeft, sizes[i]);
    pen += sizes[i][main] + spacing;
  }
}

// ---- grid ------------------------------------------------------------------------------------

glm::ivec2 GridLayoutGroup::Grid(std::size_t count, glm::vec2 inner) const {
  const int n = static_cast<int>(count);
  // N cells have only N - 1 gaps, so one spacing is added before dividing: 320 wide with cells of
  // 100 and spacing 10 gives 330 / 110 = 3. The small term keeps float rounding from losing a cell
  // that fits exactly.
  auto fit = [&](int axis) {
    const float step = cellSize[axis] + spacing[axis];
    return step > 0.0f
               ? std::max(
                     1, static_cast<int>(std::floor((inner[axis] + spacing[axis]) / step + 1e-4f)))
               : 1;
  };
  // Division rounded up, so a partly filled line counts: 7 children by 3 gives 3. The result is at
  // least 1, even with no children.
  auto divide = [n](int by) { return std::max(1, (n + by - 1) / std::max(1, by)); };
  switch (constraint) {
    case Constraint::FixedColumnCount: {
      const int columns = std::max(1, constraintCount);
      return {columns, divide(columns)};
    }
    case Constraint::FixedRowCount: {
      const int rows = std::max(1, constraintCount);
      return {divide(rows), rows};
    }
    case Constraint::Flexible:
      break;
  }
  if (startAxis == Axis::Horizontal) {
    // Capped at the child count, so a short row is not padded with empty columns and the block
    // aligns by the cells it uses.
    const int columns = std::min(fit(0), std::max(1, n));
    return {columns, divide(columns)};
  }
  const int rows = std::min(fit(1), std::max(1, n));
  return {divide(rows), rows};
}

glm::vec2 GridLayoutGroup::Preferred(const RectTransform& self, TextMetrics& metrics, float width) {
  (void)metrics;
  const std::size_t count = Children(self).size();
  // Without a given width, the column count comes from the width of the last layout.
  const float available = width >= 0.0f ? width : self.rect().w;
  const glm::vec2 inner{available - padding.left - padding.right,
                        self.rect().h - padding.top - padding.bottom};
  const glm::ivec2 grid = Grid(count, inner);
  const glm::vec2 cells{static_cast<float>(grid.x), static_cast<float>(grid.y)};
  glm::vec2 content = cells * cellSize + glm::max(cells - 1.0f, glm::vec2(0.0f)) * spacing;
  // Grid reports at least one cell, so an empty group has to be reduced to its padding here.
  if (count == 0) content = glm::vec2(0.0f);
  return content + PaddingSize(padding);
}

void GridLayoutGroup::Arrange(RectTransform& self, TextMetrics& metrics) {
  (void)metrics;
  const std::vector<RectTransform*> children = Children(self);
  if (children.empty()) return;
  const Rect inner = Inner(self.rect(), padding);
  const glm::ivec2 grid = Grid(children.size(), {inner.w, inner.h});
  const glm::vec2 cells{static_cast<float>(grid.x), static_cast<float>(grid.y)};
  const glm::vec2 block = cells * cellSize + (cells - 1.0f) * spacing;
  const glm::vec2 factors = AnchorFactors(childAlignment);
  const glm::vec2 origin =
      glm::vec2(padding.left, padding.top) + (glm::vec2(inner.w, inner.h) - block) * factors;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int index = static_cast<int>(i);
    // With three columns, index 5 lands in column 2, row 1; filling vertically with three rows, it
    // lands in column 1, row 2.
    const glm::ivec2 cell = startAxis == Axis::Horizontal
                                ? glm::ivec2(index % grid.x, index / grid.x)
                                : glm::ivec2(index / grid.y, index % grid.y);
    const glm::vec2 at = origin + glm::vec2(cell) * (cellSize + spacing);
    // Every child takes the cell size, whatever its own or preferred size.
    PlaceChild(*children[i], at, cellSize);
  }
}

}  // namespace engine::ui
