/*
 * Checks the 4x4 matrix type against glm as the reference. ExpectNear compares every element in
 * storage order, so values built or multiplied by QVMatrix must sit where glm puts them, and AsGlm
 * carries single factors over so that glm can work out a product by itself. The tests at the end
 * use points whose images can be told by hand.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "qv/math/QVMatrix.h"

namespace {

using qv::QVMatrix;

glm::mat4 AsGlm(const QVMatrix& q) {
  return glm::make_mat4(q.m.data());  // both column-major
}

void ExpectNear(const QVMatrix& actual, const glm::mat4& expected) {
  const float* e = glm::value_ptr(expected);
  for (std::size_t i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], e[i], 1e-6f) << "element " << i;
}

TEST(QVMatrix, ANewMatrixIsTheIdentityAndLoadIdentityRestoresIt) {
  QVMatrix m;
  ExpectNear(m, glm::mat4(1.0f));
  // A matrix with both translation and rotation elements set, so LoadIdentity has real values to
  // overwrite.
  m = QVMatrix::Translate(1, 2, 3) * QVMatrix::RotateX(30);
  m.LoadIdentity();
  ExpectNear(m, glm::mat4(1.0f));
}

TEST(QVMatrix, BuildersMatchGlm) {
  const glm::mat4 I(1.0f);
  struct Case {
    const char* name;
    QVMatrix built;
    glm::mat4 expected;
  };
  const Case cases[] = {
      {"translate", QVMatrix::Translate(1, -2, 3), glm::translate(I, {1, -2, 3})},
      {"rotate x", QVMatrix::RotateX(30), glm::rotate(I, glm::radians(30.0f), {1, 0, 0})},
      {"rotate y", QVMatrix::RotateY(-75), glm::rotate(I, glm::radians(-75.0f), {0, 1, 0})},
      {"rotate z", QVMatrix::RotateZ(200), glm::rotate(I, glm::radians(200.0f), {0, 0, 1})},
      {"rotate by 0", QVMatrix::RotateZ(0), I},
      {"scale", QVMatrix::Scale(2.5f), glm::scale(I, {2.5f, 2.5f, 2.5f})},
      {"scale 3d", QVMatrix::Scale3D(1, 2, 3), glm::scale(I, {1, 2, 3})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(c.built, c.expected);
  }
}

TEST(QVMatrix, ProductsAndTransformedPointsMatchGlm) {
  // The rightmost factor acts first: (1, -2, 5) is scaled to (2, -2, 2.5), then turned about y,
  // then moved by (1, 2, 3).
  const QVMatrix a =
      QVMatrix::Translate(1, 2, 3) * QVMatrix::RotateY(40) * QVMatrix::Scale3D(2, 1, 0.5f);
  const glm::mat4 g = AsGlm(QVMatrix::Translate(1, 2, 3)) * AsGlm(QVMatrix::RotateY(40)) *
                      AsGlm(QVMatrix::Scale3D(2, 1, 0.5f));
  ExpectNear(a, g);
  for (const glm::vec3 v : {glm::vec3(0, 0, 0), glm::vec3(1, -2, 5), glm::vec3(-3, 0.5f, 2)}) {
    const glm::vec3 expected = glm::vec3(g * glm::vec4(v, 1.0f));
    const glm::vec3 moved = a * v;
    EXPECT_NEAR(moved.x, expected.x, 1e-5f);
    EXPECT_NEAR(moved.y, expected.y, 1e-5f);
    EXPECT_NEAR(moved.z, expected.z, 1e-5f);
    EXPECT_EQ(a.TransformVector(v), moved);
  }
}

TEST(QVMatrix, TheFourthRowIsIgnoredWhenTransforming) {
  QVMatrix projective;
  // For the point (1, 2, 3) these two elements would give w = 5 * 1 + 2 = 7, and a divide by 7
  // would spoil the result.
  projective.m[3] = 5.0f;  // would divide in a projective transform
  projective.m[15] = 2.0f;
  EXPECT_EQ(projective * glm::vec3(1, 2, 3), glm::vec3(1, 2, 3));
}

TEST(QVMatrix, RotateZTurnsXToYAndTranslateMovesTheOrigin) {
  const glm::vec3 turned = QVMatrix::RotateZ(90) * glm::vec3(1, 0, 0);
  EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
  EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
  EXPECT_EQ(QVMatrix::Translate(1, 2, 3) * glm::vec3(0, 0, 0), glm::vec3(1, 2, 3));
}

}  // namespace
