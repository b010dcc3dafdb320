/*
 * Builds translation, rotation and scale matrices and applies them to points or to each other.
 * Each builder starts from the identity and overwrites just the elements it needs. In a product
 * the right-hand matrix acts first: Translate(5, 0, 0) * Scale(2) takes (1, 0, 0) to (7, 0, 0),
 * and the reverse order to (12, 0, 0).
 */
#include "qv/math/QVMatrix.h"

#include <cmath>

namespace qv {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;

// The identity with a rotation written into the four elements of the plane it turns.
QVMatrix Rotation(float degrees, int cos1, int sin1, int minusSin, int cos2) {
  QVMatrix r;
  if (degrees == 0.0f) return r;
  const float c = std::cos(degrees * kDegreesToRadians);
  const float s = std::sin(degrees * kDegreesToRadians);
  const auto at = [&](int i) -> float& { return r.m[static_cast<std::size_t>(i)]; };
  at(cos1) = c;
  at(sin1) = s;
  at(minusSin) = -s;
  at(cos2) = c;
  return r;
}
}  // namespace

QVMatrix QVMatrix::Translate(float X, float Y, float Z) {
  QVMatrix t;
  t.m[12] = X;
  t.m[13] = Y;
  t.m[14] = Z;
  return t;
}

QVMatrix QVMatrix::RotateX(float Degree) {
  return Rotation(Degree, 5, 6, 9, 10);
}
QVMatrix QVMatrix::RotateY(float Degree) {
  // The sine goes to element 8 and its negative to 2, the mirror of the X and Z layouts, so 90
  // degrees turns +z onto +x.
  return Rotation(Degree, 0, 8, 2, 10);
}
QVMatrix QVMatrix::RotateZ(float Degree) {
  return Rotation(Degree, 0, 1, 4, 5);
}

QVMatrix QVMatrix::Scale(float In) {
  return Scale3D(In, In, In);
}

QVMatrix QVMatrix::Scale3D(float X, float Y, float Z) {
  QVMatrix s;
  s.m[0] = X;
  s.m[5] = Y;
  s.m[10] = Z;
  return s;
}

glm::vec3 QVMatrix::TransformVector(glm::vec3 V) const {
  // The point counts as having a fourth component of 1, so the translation is added in full, even
  // to a direction.
  return {m[12] + V.x * m[0] + V.y * m[4] + V.z * m[8],
          m[13] + V.x * m[1] + V.y * m[5] + V.z * m[9],
          m[14] + V.x * m[2] + V.y * m[6] + V.z * m[10]};
}

QVMatrix operator*(const QVMatrix& a, const QVMatrix& b) {
  QVMatrix product;
  for (std::size_t column = 0; column < 4; ++column) {
    for (std::size_t row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (std::size_t k = 0; k < 4; ++k) sum += a.m[4 * k + row] * b.m[4 * column + k];
      product.m[4 * column + row] = sum;
    }
  }
  return product;
}

}  // namespace qv
