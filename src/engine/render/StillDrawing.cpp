/*
 * Splits each recorded frame into a leading run, copied from a layer texture, and a tail replayed
 * command by command. Paint compares the frame with the previous one, has Keep repaint the texture
 * when the shared run calls for it, then stores the frame for the next comparison.
 */
#include "engine/render/StillDrawing.h"

#include <algorithm>
#include <utility>

namespace engine {

bool StillDrawing::PictureFits(const Painter& painter, const PaintRecording& frame,
                               glm::vec3 cleared) const {
  return picture_ != 0 && painter_ == &painter && size_ == painter.Size() && cleared_ == cleared &&
         kept_.size() <= frame.size() && std::equal(kept_.begin(), kept_.end(), frame.begin());
}

void StillDrawing::Keep(Painter& painter, const PaintRecording& frame, std::size_t count,
                        glm::vec3 cleared) {
  // Releasing first means both early returns below leave no picture, and Paint then replays the
  // whole frame.
  Release();
  const glm::ivec2 size = painter.Size();
  const TextureId layer = painter.CreateOpaqueLayer(size.x, size.y);
  if (layer == 0) return;
  if (!painter.BeginLayer(layer)) {
    painter.ReleaseTexture(layer);
    return;
  }
  // The layer starts as the screen does, so blending onto it gives the screen's own pixels.
  painter.FillRect({0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)},
                   glm::vec4(cleared, 1.0f));
  Replay(frame, 0, count, painter);
  painter.EndLayer();
  painter_ = &painter;
  picture_ = layer;
  size_ = size;
  cleared_ = cleared;
  kept_.assign(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(count));
}

void StillDrawing::Paint(Painter& painter, PaintRecording&& frame, glm::vec3 cleared) {
  const std::size_t shared = CommonStart(frame, previous_);
  bool fits = PictureFits(painter, frame, cleared);
  // With 25 commands kept, a shared run of 40 seen twice repaints the picture up to 40. If command
  // 10 then changes, the picture no longer fits and that frame is painted directly; a second run
  // of 10 makes a picture of 10.
  if (shared > 0 && shared == previousShared_ && (!fits || shared > kept_.size())) {
    Keep(painter, frame, shared, cleared);
    fits = picture_ != 0;
  }
  std::size_t from = 0;
  if (fits) {
    painter.DrawTexture(picture_,
                        {0.0f, 0.0f, static_cast<float>(size_.x), static_cast<float>(size_.y)});
    from = kept_.size();
  }
  Replay(frame, from, frame.size(), painter);
  previousShared_ = shared;
  previous_ = std::move(frame);
}

void StillDrawing::Release() {
  if (painter_ != nullptr && picture_ != 0) painter_->ReleaseTexture(picture_);
  painter_ = nullptr;
  picture_ = 0;
  kept_.clear();
}

}  // namespace engine
