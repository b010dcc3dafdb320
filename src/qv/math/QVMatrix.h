#pragma once

#include <array>
#include <glm/vec3.hpp>

namespace qv {

// A 4x4 matrix of 32-bit floats in column-major order (element 4 * column + row; the
// translation in elements 12, 13, 14) for translation, rotation and scale. New ones are the
// identity.
struct QVMatrix {
  std::array<float, 16> m{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                          0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

  void LoadIdentity() { m = QVMatrix{}.m; }

  static QVMatrix Translate(float X, float Y, float Z);
  // Rotations about one axis, angle in degrees.
  static QVMatrix RotateX(float Degree);
  static QVMatrix RotateY(float Degree);
  static QVMatrix RotateZ(float Degree);
  static QVMatrix Scale(float In);
  static QVMatrix Scale3D(float X, float Y, float Z);

  // The point moved by the upper three rows; the fourth row is not used.
  glm::vec3 TransformVector(glm::vec3 V) const;

  friend glm::vec3 operator*(const QVMatrix& a, glm::vec3 v) { return a.TransformVector(v); }
  friend QVMatrix operator*(const QVMatrix& a, const QVMatrix& b);
};

}  // namespace qv
