/*
 * Pins down the matrix conventions with small worked numbers: row-major storage, column vectors,
 * and builders that multiply the new factor in from the left. Rotations are also held to exact
 * float rounding, while transformed points get a small tolerance.
 */
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/Math.h"

namespace {
// Fills row by row from a default matrix, which is the identity. The storage has nine elements, so
// the list must not be longer.
Mat3 Of(std::initializer_list<float> values) {
  Mat3 m;
  int i = 0;
  for (float v : values) m.m[i++] = v;
  return m;
}
// With the default tolerance of zero the elements must match exactly.
void ExpectMat3(const Mat3& actual, const Mat3& expected, float tolerance = 0.0f) {
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
}
float RoundedCos(double a) { return static_cast<float>(std::cos(a)); }
float RoundedSin(double a) { return static_cast<float>(std::sin(a)); }
}  // namespace

TEST(Mat3, TheProductIsRowTimesColumn) {
  struct Case {
    Mat3 a, b, product;
  };
  // The first element of the first case is 1*9 + 2*6 + 3*3 = 30. The next two cases multiply the
  // same pair in both orders: the translation 5 stays 5 when scaling acts first and becomes 2*5 =
  // 10 when it acts last.
  const Case cases[] = {
      {Of({1, 2, 3, 4, 5, 6, 7, 8, 9}), Of({9, 8, 7, 6, 5, 4, 3, 2, 1}),
       Of({30, 24, 18, 84, 69, 54, 138, 114, 90})},
      {Of({1, 0, 5, 0, 1, 6, 0, 0, 1}), Of({2, 0, 0, 0, 3, 0, 0, 0, 1}), Of({2, 0, 5, 0, 3, 6, 0, 0, 1})},
      {Of({2, 0, 0, 0, 3, 0, 0, 0, 1}), Of({1, 0, 5, 0, 1, 6, 0, 0, 1}), Of({2, 0, 10, 0, 3, 18, 0, 0, 1})},
      {Mat3(), Of({1, 2, 3, 4, 5, 6, 7, 8, 9}), Of({1, 2, 3, 4, 5, 6, 7, 8, 9})},
  };
  for (const Case& c : cases) ExpectMat3(c.a * c.b, c.product);
}

TEST(Mat3, BuildersPutTheNewFactorInFront) {
  Mat3 m;
  m.Translate(Vec2(5, 6));
  m.Scale(Vec2(2, 3));  // S * T: the translation is scaled too
  ExpectMat3(m, Of({2, 0, 10, 0, 3, 18, 0, 0, 1}));

  Mat3 r;
  r.Translate(Vec2(1, 0));
  r.Rotate(90.0f);  // R * T: the translation turns with it
  // The origin moves to (1, 0) and then turns to (0, 1). In the opposite order it would stay at
  // (1, 0).
  const Vec2 p = r.TransformPoint(Vec2(0, 0));
  EXPECT_NEAR(p.x, 0.0f, 1e-6);
  EXPECT_NEAR(p.y, 1.0f, 1e-6);
}

TEST(Mat3, RotationWritesOnlyTheUpperLeftBlock) {
  Mat3 m = Of({9, 9, 7, 9, 9, 8, 1, 2, 3});
  // Takes radians, whereas Rotate takes degrees. The four nines are replaced, and the 7, 8 and
  // bottom row must survive.
  m.Rotation(0.5f);
  ExpectMat3(m, Of({RoundedCos(0.5f), -RoundedSin(0.5f), 7, RoundedSin(0.5f), RoundedCos(0.5f), 8, 1, 2, 3}));
}

TEST(Mat3, RotatingTurnsXTowardsY) {
  Mat3 m;
  m.Rotate(90.0f);
  const Vec2 p = m.TransformPoint(Vec2(1, 0));
  EXPECT_NEAR(p.x, 0.0f, 1e-6);
  EXPECT_NEAR(p.y, 1.0f, 1e-6);
  // Sine and cosine in double precision from the float angle, rounded back to float.
  Mat3 thirty;
  thirty.Rotate(30.0f);
  // The product is formed in float and only then widened; multiplying in double could change the
  // last bit and break the exact comparisons.
  const double a = static_cast<double>(30.0f * 0.017453292f);
  EXPECT_EQ(thirty.m[0], RoundedCos(a));
  EXPECT_EQ(thirty.m[3], RoundedSin(a));
  EXPECT_EQ(kDegToRad, 0.017453292f);
}

TEST(Mat4, ProductIdentityAssignAndRotateZ) {
  Mat4 a;
  // Element (r, c) becomes 4r + c + 1, so a swapped row and column changes the products below.
  // square(0, 0), for example, is 1 + 10 + 27 + 52 = 90.
  for (int i = 0; i < 16; ++i) a.m[i] = static_cast<float>(i + 1);
  Mat4 id;
  id.Identity();
  const Mat4 same = a * id;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(same.m[i], a.m[i]);
  const Mat4 square = a * a;
  EXPECT_EQ(square(0, 0), 1 * 1 + 2 * 5 + 3 * 9 + 4 * 13);
  EXPECT_EQ(square(3, 2), 13 * 3 + 14 * 7 + 15 * 11 + 16 * 15);

  Mat4 b;
  b.Assign(a);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(b.m[i], a.m[i]);

  // Rz * M: with a translation in M, the translation turns as well.
  Mat4 t;
  // Index 3 ends the first row and index 7 the second, so the quarter turn carries the 1 from x to
  // y.
  t.m[3] = 1.0f;  // x translation
  t.RotateZ(90.0f);
  EXPECT_NEAR(t.m[3], 0.0f, 1e-6);
  EXPECT_NEAR(t.m[7], 1.0f, 1e-6);
  EXPECT_NEAR(t.m[0], 0.0f, 1e-6);
  EXPECT_NEAR(t.m[1], -1.0f, 1e-6);
  EXPECT_EQ(t.m[10], 1.0f);
}

TEST(Vec2, PrintsItselfOnALine) {
  std::ostringstream out;
  out << Vec2(1.5f, -2.0f);
  // The newline is part of the output, and the stream's default format drops the trailing ".0".
  EXPECT_EQ(out.str(), "Vec2(1.5, -2)\n");
}
