#include "content/look/BoardLook.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "content/look/Palette.h"
#include "content/look/SeatMarks.h"
#include "content/match/BoardLayout.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldView.h"
#include "game/presentation/TokaviColor.h"

namespace look {

namespace {

using content::match::GotiColor;
namespace layout = content::match;

constexpr float kPi = std::numbers::pi_v<float>;

// Maps board coordinates (grid columns and rows, fractional allowed) to pixels: the screen's,
// less a shift when the board is painted into its layer.
class BoardMapper {
 public:
  BoardMapper(const engine::WorldView& view, glm::vec2 origin, float scale, glm::vec2 shift)
      : view_(view), origin_(origin), scale_(scale), shift_(shift) {}
  glm::vec2 Point(float col, float row) const {
    const glm::vec3 p = layout::GridToWorld(col, row) * scale_;
    return Screen(origin_ + glm::vec2(p));
  }
  glm::vec2 Screen(glm::vec2 world) const { return view_.ToScreen(world) - shift_; }
  glm::vec2 Point(glm::vec2 grid) const { return Point(grid.x, grid.y); }
  float Pixels(float gridLength) const { return view_.ToPixels(gridLength * scale_); }
  // The screen rectangle of a block of squares from (col, row), w by h squares, inset a little.
  engine::Rect Block(float col, float row, float w, float h, float inset = 0.0f) const {
    const glm::vec2 topLeft = Point(col - 0.5f + inset, row + h - 0.5f - inset);
    const float s = Pixels(1.0f);
    return {topLeft.x, topLeft.y, (w - 2.0f * inset) * s, (h - 2.0f * inset) * s};
  }

 private:
  const engine::WorldView& view_;
  glm::vec2 origin_;
  float scale_;
  glm::vec2 shift_;
};

void Star(engine::Painter& painter, glm::vec2 c, float r, glm::vec4 color) {
  std::array<glm::vec2, 10> points{};
  for (std::size_t k = 0; k < points.size(); ++k) {
    const float a = -kPi / 2.0f + static_cast<float>(k) * kPi / 5.0f;
    const float radius = k % 2 == 0 ? r : r * 0.45f;
    points[k] = c + glm::vec2(std::cos(a), std::sin(a)) * radius;
  }
  painter.FillPolygon(points, color);
}

// An arrow centred on c pointing along the screen direction dir.
void Arrow(engine::Painter& painter, glm::vec2 c, glm::vec2 dir, float size, glm::vec4 color) {
  const glm::vec2 side(-dir.y, dir.x);
  const std::array<glm::vec2, 7> points{
      c + dir * (size * 0.5f),
      c + side * (size * 0.42f),
      c + side * (size * 0.16f),
      c + side * (size * 0.16f) - dir * (size * 0.5f),
      c - side * (size * 0.16f) - dir * (size * 0.5f),
      c - side * (size * 0.16f),
      c - side * (size * 0.42f),
  };
  painter.FillPolygon(points, color);
}

}  // namespace

BoardLook::BoardLook() {
  size = glm::vec2(static_cast<float>(layout::kGridSize) + 2.0f * kFrame);
  color = kFrameColor;
  trackColor = kTrackColor;
  gridLineColor = kGridLineColor;
  cornerRadius = 0.45f;
}

namespace {
// The scene's palette, or the default colours when the scene has none.
const presentation::TokaviColor& Palette() {
  static const presentation::TokaviColor fallback;
  const presentation::TokaviColor* found = presentation::TokaviColor::instance.Get().Get();
  return found != nullptr ? *found : fallback;
}
}  // namespace

void BoardLook::OnDestroy() {
  if (layerPainter_ != nullptr && layer_ != 0) layerPainter_->ReleaseTexture(layer_);
  layer_ = 0;
}

void BoardLook::Draw(engine::Painter& painter, const engine::Camera& camera) {
  const engine::WorldView view(camera);
  const engine::Bounds2D b = bounds();
  const glm::vec2 topLeft = view.ToScreen(b.center + glm::vec2(-b.size.x, b.size.y) * 0.5f);
  const glm::vec2 boardPixels = b.size * view.PixelsPerUnit();
  const presentation::TokaviColor& palette = Palette();
  const CacheKey key{
      glm::ivec2(glm::round(boardPixels * 4.0f)),
      {palette.red, palette.blue, palette.yellow, palette.green, color, trackColor, gridLineColor},
      seatMarksShown.Get()};
  if (layer_ != 0 && layerPainter_ != &painter) layer_ = 0;  // a different back end
  // A board that runs off the screen (the camera still easing in) is painted directly, clipped
  // by the screen; a layer would have to hold all of it.
  const glm::vec2 screen(painter.Size());
  const bool fits = topLeft.x >= -1.0f && topLeft.y >= -1.0f &&
                    topLeft.x + boardPixels.x <= screen.x + 1.0f &&
                    topLeft.y + boardPixels.y <= screen.y + 1.0f;
  if (layerFailed_ || !fits) {
    DrawBoard(painter, camera, glm::vec2(0.0f));
    return;
  }
  // While the board's size only creeps (the camera easing in), the layer is drawn scaled;
  // it is drawn afresh once the size holds still for a frame, or at once after a bigger jump.
  const bool stable = key == lastKey_;
  lastKey_ = key;
  const float drift = cached_.boardPixels.x > 0
                          ? std::abs(static_cast<float>(key.boardPixels.x) /
                                         static_cast<float>(cached_.boardPixels.x) -
                                     1.0f)
                          : 1.0f;
  const bool sameLook =
      std::equal(std::begin(key.colors), std::end(key.colors), std::begin(cached_.colors)) &&
      key.seatMarks == cached_.seatMarks;
  if (layer_ == 0 || (!(key == cached_) && (stable || drift > 0.02f || !sameLook))) {
    // The layer holds the framed board and its shadow, with a small margin for the rims.
    const glm::ivec2 layerSize(
        static_cast<int>(std::ceil(boardPixels.x)) + 2 * kLayerMargin,
        static_cast<int>(std::ceil(boardPixels.y * 1.02f)) + 2 * kLayerMargin);
    if (layer_ != 0) painter.ReleaseTexture(layer_);
    layerPainter_ = &painter;
    layer_ = painter.CreateLayer(layerSize.x, layerSize.y);
    if (layer_ == 0 || !painter.BeginLayer(layer_)) {
      layerFailed_ = true;
      DrawBoard(painter, camera, glm::vec2(0.0f));
      return;
    }
    const glm::vec2 shift = topLeft - glm::vec2(static_cast<float>(kLayerMargin));
    DrawBoard(painter, camera, shift);
    painter.EndLayer();
    cached_ = key;
    layerSize_ = layerSize;
  }
  const float k = cached_.boardPixels.x > 0 ? static_cast<float>(key.boardPixels.x) /
                                                  static_cast<float>(cached_.boardPixels.x)
                                            : 1.0f;
  const float margin = static_cast<float>(kLayerMargin) * k;
  painter.DrawTexture(layer_,
                      {topLeft.x - margin, topLeft.y - margin, static_cast<float>(layerSize_.x) * k,
                       static_cast<float>(layerSize_.y) * k});
}

void BoardLook::DrawBoard(engine::Painter& painter, const engine::Camera& camera, glm::vec2 shift) {
  const presentation::TokaviColor& palette = Palette();
  const engine::WorldView view(camera);
  const glm::vec3 pos = transform().Position();
  const BoardMapper board(view, glm::vec2(pos), transform().LossyScale().x, shift);
  const float unit = board.Pixels(1.0f);

  // Shadow and frame.
  const engine::Bounds2D b = bounds();
  const glm::vec2 frameTopLeft = board.Screen(b.center + glm::vec2(-b.size.x, b.size.y) * 0.5f);
  const engine::Rect frame{frameTopLeft.x, frameTopLeft.y, view.ToPixels(b.size.x),
                           view.ToPixels(b.size.y)};
  const float corner = view.ToPixels(cornerRadius);
  painter.FillRoundedRect({frame.x, frame.y + unit * 0.18f, frame.w, frame.h}, corner,
                          WithAlpha(kShadowColor, 0.35f));
  painter.FillRoundedRect(frame, corner, color);
  // The grid's lines show through the gaps between the squares.
  painter.FillRect(board.Block(0, 0, layout::kGridSize, layout::kGridSize), gridLineColor);

  const float gap = 0.035f;
  for (const layout::BoardCell& cell : layout::BoardCells()) {
    const auto col = static_cast<float>(cell.square.col);
    const auto row = static_cast<float>(cell.square.row);
    if (cell.kind == layout::CellKind::FinalPoint) continue;  // inside the centre triangles
    glm::vec4 fill = trackColor;
    if (cell.kind == layout::CellKind::HomeColumn) fill = palette.ColorOf(cell.owner);
    for (GotiColor c : game::match::kPlayingColors) {
      if (cell.kind == layout::CellKind::Track && cell.number == layout::StartTrackNumber(c)) {
        fill = palette.ColorOf(c);
      }
    }
    painter.FillRect(board.Block(col, row, 1, 1, gap), fill);
    if (cell.kind == layout::CellKind::HomeColumn) {
      PaintSeatMark(painter, board.Point(col, row), unit * 0.2f, cell.owner);
    }
  }

  // Stars on the safe squares that are not start squares; arrows on the start squares.
  for (int number : layout::SafeCellNumbers()) {
    const layout::GridSquare sq = layout::TrackSquare(number);
    const glm::vec2 c = board.Point(static_cast<float>(sq.col), static_cast<float>(sq.row));
    bool isStart = false;
    for (GotiColor seat : game::match::kPlayingColors) {
      isStart = isStart || layout::StartTrackNumber(seat) == number;
    }
    if (isStart) {
      const layout::GridSquare next = layout::TrackSquare(number + 1);
      const glm::vec2 to =
          board.Point(static_cast<float>(next.col), static_cast<float>(next.row)) - c;
      Arrow(painter, c, glm::normalize(to), unit * 0.62f, glm::vec4(1.0f, 1.0f, 1.0f, 0.95f));
    } else {
      Star(painter, c, unit * 0.40f, glm::vec4(0.62f, 0.66f, 0.76f, 1.0f));
      Star(painter, c - glm::vec2(0.0f, unit * 0.02f), unit * 0.30f,
           glm::vec4(0.95f, 0.96f, 1.0f, 1.0f));
    }
  }

  // Yards: the coloured corner, a white court and four token spots.
  for (GotiColor seat : game::match::kPlayingColors) {
    const glm::vec4 base = palette.ColorOf(seat);
    const layout::GridSquare o = layout::YardOrigin(seat);
    const auto col = static_cast<float>(o.col);
    const auto row = static_cast<float>(o.row);
    const auto size6 = static_cast<float>(layout::kYardSize);
    painter.FillRoundedRect(board.Block(col, row, size6, size6, gap), unit * 0.35f, base);
    const engine::Rect court = board.Block(col + 1.0f, row + 1.0f, 4.0f, 4.0f, -0.1f);
    painter.FillRoundedRect({court.x, court.y + unit * 0.08f, court.w, court.h}, unit * 0.5f,
                            WithAlpha(Darker(base, 0.5f), 0.35f));
    painter.FillRoundedRect(court, unit * 0.5f, trackColor);  // a theme tints the courts too
    for (const glm::vec3& spot : layout::YardSpots(seat)) {
      const glm::vec2 c = board.Screen(glm::vec2(pos) + glm::vec2(spot));
      painter.FillCircle(c, unit * 0.56f, Lighter(base, 0.55f));
      painter.FillCircle(c, unit * 0.44f, Lighter(base, 0.82f));
    }
    PaintSeatMark(painter, {court.x + court.w * 0.5f, court.y + court.h * 0.5f}, unit * 0.42f,
                  seat);
  }

  // Centre: one triangle per colour, pointing inward from the side of its home column.
  const auto cx = static_cast<float>(layout::kCenterOrigin.col) - 0.5f;
  const auto cy = static_cast<float>(layout::kCenterOrigin.row) - 0.5f;
  const auto cs = static_cast<float>(layout::kCenterSize);
  const glm::vec2 corners[4] = {board.Point(cx, cy), board.Point(cx + cs, cy),
                                board.Point(cx + cs, cy + cs), board.Point(cx, cy + cs)};
  const glm::vec2 middle = board.Point(cx + cs * 0.5f, cy + cs * 0.5f);
  for (GotiColor seat : game::match::kPlayingColors) {
    // The final point lies on the triangle of its colour: find the side nearest to it.
    const layout::BoardCell* final = layout::FindCell(static_cast<int>(seat) * 100 + 6);
    if (final == nullptr) continue;
    const glm::vec2 f =
        board.Point(static_cast<float>(final->square.col), static_cast<float>(final->square.row));
    std::size_t side = 0;
    float best = 1e30f;
    for (std::size_t s = 0; s < 4; ++s) {
      const glm::vec2 mid = (corners[s] + corners[(s + 1) % 4]) * 0.5f;
      const float d = glm::length(mid - f);
      if (d < best) {
        best = d;
        side = s;
      }
    }
    const glm::vec4 base = palette.ColorOf(seat);
    const glm::vec2 tri[3] = {corners[side], corners[(side + 1) % 4], middle};
    painter.FillPolygon(tri, base);
    const glm::vec2 inner[3] = {
        corners[side] + (middle - corners[side]) * 0.35f,
        corners[(side + 1) % 4] + (middle - corners[(side + 1) % 4]) * 0.35f, middle};
    painter.FillPolygon(inner, Lighter(base, 0.25f));
  }
  painter.FillCircle(middle, unit * 0.32f, glm::vec4(1.0f, 1.0f, 1.0f, 0.9f));
  Star(painter, middle, unit * 0.26f, glm::vec4(1.0f, 0.8f, 0.2f, 1.0f));
}

}  // namespace look
