#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "content/look/SeatMarks.h"
#include "content/styles/DiePainting.h"
#include "content/styles/StyleCarrier.h"
#include "engine/render/Drawable.h"

namespace look {

// A scene object carrying the die's finish (the shop switches these on and off).
using DieStyleCarrier = styles::StyleCarrier<styles::DieStyle>;

// The die as a cube with pips, drawn from its object's rotation and scale: whatever orientation
// the roll gives it, the faces turned toward the viewer are painted, shaded by a light from the
// upper left, in the finish of the active DieStyleCarrier. It serves the seat whose colour the
// object's MeshRenderer material holds (a seat's plain colour becomes the palette's), and
// carries that seat's shape on a badge over the middle of its upper edge.
class DieLook : public engine::Drawable {
 public:
  // How far above the centre the seat's badge sits, and its shape's size: of the half edge.
  static constexpr float kMarkReach = 1.05f;
  static constexpr float kMarkSize = 0.38f;
  // The badge's centre on screen for a die drawn at `centre` with that half edge (pixels): over
  // the upper edge's middle, which points between two yard spots, so it covers no resting token.
  static glm::vec2 BadgeCentre(glm::vec2 centre, float half) {
    return centre - glm::vec2(0.0f, half * kMarkReach);
  }
  // The badge's shape's size for that half edge (pixels), legible on a phone's small die.
  static float MarkSize(float half) { return LegibleMarkSize(half * kMarkSize, half * 0.62f); }

  float edge = 0.9f;  // world units at scale 1
  glm::vec4 color{1.0f};

  // The orientation (Euler angles in degrees, x then y then z) that turns face n toward the
  // viewer, at entry n - 1: the die's `diceRotations`.
  static std::array<glm::vec3, 6> FaceRotations();
  // The face (1 to 6) that the object's rotation turns toward the viewer.
  static int FaceTowardViewer(const glm::quat& rotation);
  // World point at the middle of the face turned toward the viewer, as drawn.
  glm::vec3 FrontFaceCenter() const;

  void Awake() override;
  void Draw(engine::Painter& painter, const engine::Camera& camera) override;
};

}  // namespace look
