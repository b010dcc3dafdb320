#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/PaintRecorder.h"

namespace engine {

// Keeps the part of a screen-wide drawing that stays the same from frame to frame as one
// picture. Each frame the drawing is recorded and handed over; the commands it shares from its
// start with the kept picture are copied as that picture, the rest are painted as they come.
// When the shared start has held at the same length for two frames in a row and reaches past
// the picture, the picture is painted again up to there.
//
// The picture starts from the colour the screen was cleared to and is copied over everything
// under it, so this is only for a drawing painted straight onto the cleared screen (a menu with
// nothing under its canvas): then every pixel comes out exactly as painted directly.
class StillDrawing {
 public:
  StillDrawing() = default;
  StillDrawing(const StillDrawing&) = delete;
  StillDrawing& operator=(const StillDrawing&) = delete;
  ~StillDrawing() = default;  // the painter may be gone by now: Release() frees the picture

  // `cleared` is the colour the screen was cleared to this frame.
  void Paint(Painter& painter, PaintRecording&& frame, glm::vec3 cleared);
  // Frees the picture (when the drawing is hidden or removed).
  void Release();
  // The commands the kept picture holds (0 without a picture).
  std::size_t KeptCommands() const { return picture_ != 0 ? kept_.size() : 0; }

 private:
  bool PictureFits(const Painter& painter, const PaintRecording& frame, glm::vec3 cleared) const;
  void Keep(Painter& painter, const PaintRecording& frame, std::size_t count, glm::vec3 cleared);

  PaintRecording previous_;
  std::size_t previousShared_ = 0;  // commands the previous frame shared with the one before
  PaintRecording kept_;             // the commands the picture was painted from
  Painter* painter_ = nullptr;      // not owning: the back end's painter outlives its drawings
  TextureId picture_ = 0;
  glm::ivec2 size_{0};
  glm::vec3 cleared_{0.0f};
};

}  // namespace engine
